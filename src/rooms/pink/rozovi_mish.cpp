/*
 * A tap starts a chain: NajaliNaMish sends her out and times VernutMish by the clip, VernutMish
 * runs her back, and the end of that run calls VklyuchitMasku. Each run takes 0.5 s. The gate
 * stays closed until the chain ends, so a tap on the way is dropped.
 */
#include "rooms/pink/rozovi_mish.h"

#include <algorithm>

#include "conventions/TapGate.h"
#include "rooms/conventions/Shown.h"

namespace raduga {

namespace {
constexpr float kRun = 0.5f;
}  // namespace

void rozovi_mish::start() {
    aus = node()->get<SoundPlayer>();
    startPos = transform().position().xy();
}

// With a 3 s clip she leaves at 0, turns at 2.5 s and is home at 3 s, as the sound ends.
void rozovi_mish::NajaliNaMish() {
    if (!raduga::passGate(ujeNajali)) return;
    if (aus) aus->play();
    rooms::setShown(plash, true);
    if (Node* t = targetPos.get()) Tween::move(node(), t->transform().position(), kRun);
    // A clip shorter than the run turns her round at once.
    callLater("VernutMish", std::max(0.f, raduga::clipLength(aus) - kRun));
}

void rozovi_mish::VernutMish() {
    // The recorded place has no z, so the depth she has now is kept.
    const Vec3 home{startPos.x, startPos.y, transform().position().z};
    Tween::move(node(), home, kRun).then(this, "VklyuchitMasku");
}

void rozovi_mish::VklyuchitMasku() {
    rooms::setShown(plash, false);
    ujeNajali = false;
}

void rozovi_mish::reflect(TypeBuilder<rozovi_mish>& t) {
    t.field("plash", &rozovi_mish::plash).field("targetPos", &rozovi_mish::targetPos);
    t.field("ujeNajali", &rozovi_mish::ujeNajali);
    t.method("NajaliNaMish", &rozovi_mish::NajaliNaMish)
        .method("VernutMish", &rozovi_mish::VernutMish)
        .method("VklyuchitMasku", &rozovi_mish::VklyuchitMasku);
}

}  // namespace raduga
