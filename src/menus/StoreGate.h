#pragma once
// Which gate stands in front of the store links and the more-games page: the three-answer gate
// (ParentControl.h) unless the grown-up turned the corner's switch on, then the keypad gate
// (ParentalControl.h) the corner itself stands behind. Off by default, kept in the preference store.
//
// An asking object answers both gates: "ProshliControl" from the three answers, "ProshliProverku"
// from the keypad. StoreGateSwitch is the corner's switch.
#include <string>

#include "platform/Api.h"

namespace raduga {

class StoreGate {
public:
    static constexpr const char* kPref = "KeypadForStore";
    static bool keypadOn();
    static void setKeypadOn(bool on);
    /// Shows the chosen gate to `asker`. False, logged with `who` and the scene, when the scene holds
    /// no such gate: nothing opens without one.
    static bool ask(Node* asker, const std::string& who);
};

class StoreGateSwitch : public Script {
public:
    // Scene-set.
    Ref<SpriteView> track;  ///< green when on
    ObjRef knob;            ///< right when on, left when off
    Ref<Text> state;        ///< "Включено" / "Выключено"
    Ref<SoundPlayer> sound;
    Color onColor{0.26f, 0.63f, 0.28f, 1};
    Color offColor{0.74f, 0.70f, 0.66f, 1};

    // State.
    bool on = false;

    void start() override;
    void Toggle();
    static void reflect(TypeBuilder<StoreGateSwitch>& t);

private:
    void show();
};

}  // namespace raduga
