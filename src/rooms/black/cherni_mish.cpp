/*
 * Plays the mouse's night scene as one named sequence that can be broken off at any step.
 * NachatSon starts it from the top, and ZakonchitSon puts position, clip and visibility back for
 * the next night.
 */
#include "rooms/black/cherni_mish.h"

#include "conventions/TapGate.h"
#include "rooms/conventions/Shown.h"

namespace raduga {

namespace {
constexpr const char* kScene = "son";
constexpr float kWalk = 0.7f;
constexpr float kSitDown = 1;
constexpr float kMunchVolume = 0.5f;
}  // namespace

void cherni_mish::start() {
    startPos = transform().position();
    aus = node()->get<SoundPlayer>();
}

void cherni_mish::NachatSon() {
    stopSequence(kScene);
    startSequence(sleepScene(), kScene);
}

Sequence cherni_mish::sleepScene() {
    rooms::setShown(telo, true);
    if (aus) aus->play();
    co_await wait(raduga::clipLength(aus));
    Tween::move(node(), finPos, kWalk);
    // The walk takes 0.7 s of this second, so the popcorn appears 0.3 s after she arrives.
    co_await wait(kSitDown);
    rooms::setShown(popkorn, true);
    if (aus) {
        aus->loop = true;
        aus->setVolume(kMunchVolume);
        aus->clip = popkornClip;
        aus->play();
    }
}

void cherni_mish::ZakonchitSon() {
    // Stopped first, or a step still waiting could bring the popcorn back after the reset.
    stopSequence(kScene);
    // A walk still running would overwrite the position set next.
    Tween::cancel(node());
    transform().setPosition(startPos);
    rooms::setShown(popkorn, false);
    if (aus) {
        aus->loop = false;
        // sleepScene plays whatever clip is set, so the popcorn clip must be replaced here.
        aus->clip = wowClip;
        if (aus->isPlaying()) aus->stop();
    }
    rooms::setShown(telo, false);
}

void cherni_mish::reflect(TypeBuilder<cherni_mish>& t) {
    t.field("telo", &cherni_mish::telo)
        .field("finPos", &cherni_mish::finPos)
        .field("popkorn", &cherni_mish::popkorn)
        .field("popkornClip", &cherni_mish::popkornClip)
        .field("wowClip", &cherni_mish::wowClip);
    t.method("NachatSon", &cherni_mish::NachatSon).method("ZakonchitSon", &cherni_mish::ZakonchitSon);
}

}  // namespace raduga
