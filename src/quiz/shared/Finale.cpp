/*
 * Plays the ending as one coroutine: the buttons set off together, and the praise and the closing
 * line follow once the ride is over.
 */
#include "quiz/shared/Finale.h"

#include "quiz/shared/Shuffle.h"
#include "quiz/shared/Voice.h"

namespace raduga::quiz {

namespace {
constexpr float kRideTime = 1.0f;  // the buttons' ride to the centre
constexpr Vec3 kHomeTarget{-1, 0, 0};
constexpr Vec3 kReplayTarget{1, 0, 0};
}  // namespace

Sequence ZakonchitIgru(Finale f) {
    if (Node* replay = f.knopkaObnovit.get()) {
        replay->setLive(true);
        Tween::move(replay, kReplayTarget, kRideTime).curve(Ease::OutBack);
    }
    if (Node* home = f.knopkaDomoy.get()) Tween::move(home, kHomeTarget, kRideTime).curve(Ease::OutBack);

    co_await wait(kRideTime);

    const SoundClip* praise = randomElement(f.massivClipovTiUmnica);
    say(f.aus.get(), praise);
    // Both lines use the same source, where a new line cuts off the old one. With no praise to
    // choose from, the closing line follows without a wait.
    co_await wait(praise ? praise->length : 0.f);

    say(f.aus.get(), f.vsepravilno);
}

}  // namespace raduga::quiz
