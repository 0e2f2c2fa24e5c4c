#include "rooms/purple/fiol_mish.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kOut = 0.7f;
constexpr float kTrip = 0.5f;
}  // namespace

void fiol_mish::start() {
    aus = node()->get<SoundPlayer>();
    sr = node()->get<SpriteView>();
    startX = transform().position().x;
}

void fiol_mish::NajaliNaMish() {
    if (!raduga::passGate(ujeNajali)) return;
    if (aus) aus->play();
    if (sr) sr->maskRule = MaskRule::None;
    Tween::moveX(node(), transform().position().x - kOut, kTrip);
    // It stays out for the sound and is home when the sound ends; a clip shorter than the trip
    // sends it back at once.
    float stay = raduga::clipLength(aus) - kTrip;
    callLater("VernutMish", stay > 0 ? stay : 0);
}

void fiol_mish::VernutMish() { Tween::moveX(node(), startX, kTrip).then(this, "VklyuchitMasku"); }

void fiol_mish::VklyuchitMasku() {
    if (sr) sr->maskRule = MaskRule::OutsideMask;
    ujeNajali = false;
}

void fiol_mish::reflect(TypeBuilder<fiol_mish>& t) {
    t.field("ujeNajali", &fiol_mish::ujeNajali);
    t.method("NajaliNaMish", &fiol_mish::NajaliNaMish)
        .method("VernutMish", &fiol_mish::VernutMish)
        .method("VklyuchitMasku", &fiol_mish::VklyuchitMasku);
}

}  // namespace raduga
