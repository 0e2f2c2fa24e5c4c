/*
 * Plays the end of a game as one coroutine in timed steps, looking each object up through its
 * reference when its step comes, so one that has gone is passed over.
 */
#include "quiz/shared/FinalIgri.h"

#include "quiz/shared/Shuffle.h"

namespace raduga::quiz {

namespace {
constexpr float kPoezdka = 1.0f;  // the buttons' ride to the centre
constexpr Vec3 kDomoyCel{-1, 0, 0};
constexpr Vec3 kObnovitCel{1, 0, 0};
}  // namespace

Sequence ZakonchitIgru(FinalIgri f) {
    if (GameObject* obnovit = f.knopkaObnovit.get()) {
        obnovit->setActive(true);
        Tween::move(obnovit, kObnovitCel, kPoezdka).setEase(Ease::OutBack);
    }
    if (GameObject* domoy = f.knopkaDomoy.get()) Tween::move(domoy, kDomoyCel, kPoezdka).setEase(Ease::OutBack);

    co_await wait(kPoezdka);

    // An empty list gives a null pohvala, and the wait below is then 0 s.
    const AudioClip* pohvala = SluchainiElement(f.massivClipovTiUmnica);
    if (AudioSource* aus = f.aus.get()) {
        aus->clip = pohvala;
        aus->play();
    }
    co_await wait(pohvala ? pohvala->length : 0.f);

    // Looked up again because the source may have gone while the praise was playing.
    if (AudioSource* aus = f.aus.get()) {
        aus->clip = f.vsepravilno;
        aus->play();
    }
}

}  // namespace raduga::quiz
