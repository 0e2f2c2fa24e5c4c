#include "rooms/objects/TapWobble.h"

#include <cmath>

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kHop = 0.3f;      // units up at the top of a hop
constexpr float kTilt = 9.f;      // degrees of the first swing of a wobble
constexpr float kSqueeze = 0.1f;  // share of the height a squeeze takes
}  // namespace

void TapWobble::Tapped() {
    if (!raduga::passGate(busy)) return;
    basePos_ = transform().localPosition();
    baseScale_ = transform().localScale();
    baseRot_ = transform().localRotationZ();
    if (auto* sr = node()->get<SpriteView>()) baseColor_ = sr->color;
    if (SoundPlayer* a = node()->get<SoundPlayer>(); a && sound) a->playOver(sound);
    Tween::value(node(), 0, 1, kSeconds, [this](float t) { show(t); }).then(this, "Done");
}

void TapWobble::show(float t) {
    const float arc = std::sin(kPi * t);  // 0 at both ends
    if (motion == "wobble") {
        transform().setLocalRotationZ(baseRot_ + kTilt * std::sin(4 * kPi * t) * (1 - t));
    } else if (motion == "squeeze") {
        transform().setLocalScale(
            {baseScale_.x * (1 + kSqueeze * 0.5f * arc), baseScale_.y * (1 - kSqueeze * arc), baseScale_.z});
    } else if (motion == "blush") {
        if (auto* sr = node()->get<SpriteView>()) {
            Color c = baseColor_;
            auto up = [&](float v) { return v + (1 - v) * 0.45f * arc; };
            sr->color = Color(up(c.r), up(c.g) * (1 - 0.25f * arc), up(c.b) * (1 - 0.15f * arc), c.a);
        }
    } else {
        transform().setLocalPosition({basePos_.x, basePos_.y + kHop * arc, basePos_.z});
    }
}

void TapWobble::Done() {
    show(0);  // exactly at rest, whatever the last frame's step was
    busy = false;
}

void TapWobble::reflect(TypeBuilder<TapWobble>& t) {
    t.field("motion", &TapWobble::motion).field("sound", &TapWobble::sound).field("busy", &TapWobble::busy);
    t.method("Tapped", &TapWobble::Tapped).method("Done", &TapWobble::Done);
}

}  // namespace raduga
