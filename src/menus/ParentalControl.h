#pragma once
// The keypad gate: a two-digit sum typed digit by digit, so random presses pass it about once in a
// hundred tries. It stands in front of the parent's corner; the asking object gives a method
// "ProshliProverku", called by name on success. The object carries a SoundPlayer for the window and
// key sounds. In a scene: {"template": "ParentalControl", "name": "ParentalControl"} (the template is
// written by tools/scenes/make_menus_scenes.py).
#include <vector>

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

class ParentalControl : public Script {
public:
    // Scene-set.
    ObjRef fon;
    ObjRef okno;
    const SoundClip* popClip = nullptr;
    const SoundClip* buttonClip = nullptr;
    Ref<Text> vopros1, vopros2;          ///< the two numbers
    Ref<Text> otvet;                     ///< the answer line
    std::vector<ObjRef> knopki;          ///< ten keys, index = digit
    Color answerColor = Color::white();  ///< the answer line while typing (green right, red wrong)

    // State.
    int verniOtvet = 0;
    int pervayaCifra = -1;  ///< the value typed so far, -1 for none
    ObjRef targetObject;
    Vec3 scale{1.1f, 1.1f, 1.1f};  ///< key press scale
    bool ujeNajali = false;

    static ParentalControl* instance() { return instance_.get(); }

    void wake() override;
    void start() override;
    void onRemoved() override;

    void Pokazat(Node* target);
    void NoviVopros();
    void NajaliKnopku(int cifra);
    void NajaliZakrit();
    void Hide();

    static void reflect(TypeBuilder<ParentalControl>& t);

private:
    Sequence Judge();
    void playClip(const SoundClip* c);
    Ref<SoundPlayer> aus_;
    static inline SingletonRef<ParentalControl> instance_;
};

}  // namespace raduga
