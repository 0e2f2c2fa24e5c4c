#pragma once
// The corner's settings for the grown-up: how loud music, voice and sounds are, and whether a tap
// can pick a piece up. Each row writes the preference store through the platform at once.
//
// VolumeRow is one level row: minus, five steps from quiet to full (none lit: off), plus. The
// level is a master over what the scripts set, so the game's own balance (voice above music) stays.
// TapPickSwitch is the tap-to-pick switch.
#include <string>
#include <vector>

#include "platform/Api.h"

namespace raduga {

class VolumeRow : public Script {
public:
    static constexpr int kSteps = 5;  ///< steps from off to full: a level of 0.2 each

    // Scene-set.
    SoundKind kind = SoundKind::Effects;
    std::vector<Ref<SpriteView>> steps;  ///< the steps, quietest first
    Ref<Text> value;                     ///< "60 %", or "выкл"
    Ref<SoundPlayer> sample;             ///< a short sample at the new level; none for music, heard anyway
    Color onColour{0.26f, 0.63f, 0.28f, 1};
    Color offColour{0.88f, 0.85f, 0.81f, 1};

    // State: the steps lit.
    int level = kSteps;

    void start() override;
    void Quieter();
    void Louder();
    /// "выкл" or the level in per cent.
    static std::string levelText(int level);
    static void reflect(TypeBuilder<VolumeRow>& t);

private:
    void setLevel(int to);
    void show();
};

class TapPickSwitch : public Script {
public:
    // Scene-set.
    Ref<SpriteView> track;  ///< the switch's track, green when on
    ObjRef knob;            ///< the knob: right when on, left when off
    Ref<Text> label;        ///< "Включено" / "Выключено"
    Ref<SoundPlayer> aus;   ///< the tap
    Color onColour{0.26f, 0.63f, 0.28f, 1};
    Color offColour{0.74f, 0.70f, 0.66f, 1};

    // State.
    bool on = true;

    void start() override;
    void Toggle();
    static void reflect(TypeBuilder<TapPickSwitch>& t);

private:
    void show();
};

}  // namespace raduga
