#include "quiz/shared/Finale.h"

#include "quiz/shared/Shuffle.h"

namespace raduga::quiz {

namespace {
constexpr float kPoezdka = 1.0f;  // the buttons' ride to the centre
constexpr Vec3 kDomoyCel{-1, 0, 0};
constexpr Vec3 kObnovitCel{1, 0, 0};
}  // namespace

Sequence ZakonchitIgru(Finale f) {
    if (Node* obnovit = f.knopkaObnovit.get()) {
        obnovit->setLive(true);
        Tween::move(obnovit, kObnovitCel, kPoezdka).curve(Ease::OutBack);
    }
    if (Node* domoy = f.knopkaDomoy.get()) Tween::move(domoy, kDomoyCel, kPoezdka).curve(Ease::OutBack);

    co_await wait(kPoezdka);

    const SoundClip* pohvala = SluchainiElement(f.massivClipovTiUmnica);
    if (SoundPlayer* aus = f.aus.get()) {
        aus->clip = pohvala;
        aus->play();
    }
    co_await wait(pohvala ? pohvala->length : 0.f);

    if (SoundPlayer* aus = f.aus.get()) {
        aus->clip = f.vsepravilno;
        aus->play();
    }
}

}  // namespace raduga::quiz
