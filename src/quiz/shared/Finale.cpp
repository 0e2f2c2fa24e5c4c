#include "quiz/shared/Finale.h"

#include "quiz/shared/Shuffle.h"
#include "quiz/shared/Voice.h"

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
    say(f.aus.get(), pohvala);
    co_await wait(pohvala ? pohvala->length : 0.f);

    say(f.aus.get(), f.vsepravilno);
}

}  // namespace raduga::quiz
