#pragma once
// The dog who watches the toys: while a toy is carried his pupils follow it, his head bobs and the
// hamster stops in its wheel. His own animation calls the handlers below it (whimpering, fading a
// sound, marking that it plays); while it plays he pays the toys no attention.
#include "platform/Api.h"

namespace raduga {

class rozovi_sobachka : public Script {
public:
    float factor = 0.25f;
    float limit = 0.08f;
    bool sledim = false;
    ObjRef lZrachok, pZrachok;
    ObjRef target;
    Ref<Animator> xomyakAnim;
    Ref<SoundPlayer> sobachkaAus;
    Ref<SoundPlayer> skulitAus;
    ObjRef golova;

    void start() override;
    void update() override;
    void NacahatSlejku();
    void VernutGlaza();

    void SetAnimPlay(bool played);
    void SetAnimPlayFalse();
    void SobachkaSkulti();
    void PrekratitSkulit();
    /// Fades the source out by 0.01 a frame, stops it and gives it its volume back.
    Sequence PriglushitZvuk(SoundPlayer* source);

    static void reflect(TypeBuilder<rozovi_sobachka>& t);

private:
    Sequence muffleSoundOf(Node* holder);
    void followLocal(const ObjRef& pupil, Vec3 localStart) const;
    Vec3 lZrachokLocalStartPos, pZrachoklocalStartPos;
    bool animPlayed = false;
    float golovaY = 0;
};

}  // namespace raduga
