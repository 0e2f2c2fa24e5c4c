/*
 * A released DragObject in the zone has its physics stopped, is moved to fructPos and fades away
 * while the juice node is scaled up. From then on ujeBilSok is set and further contacts are
 * ignored. StopBlender, handed by name to clearAfterClip, ends the animation and sound and clears
 * the flag for the next fruit.
 */
#include "rooms/orange/Blender.h"

#include "conventions/TapGate.h"
#include "rooms/objects/DragObject.h"

namespace raduga {

namespace {
constexpr float kBlend = 3;
constexpr float kBelow = 0.5f;
constexpr int kInside = 5;
}  // namespace

void Blender::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
    fructPos = transform().position() - Vec3{0, kBelow, 0};
}

void Blender::onZoneStay(BodyShape& other) {
    if (ujeBilSok) return;
    Node* fruit = other.node();
    const auto* drag = fruit->get<DragObject>();
    if (!drag || drag->dragging) return;  // only a fruit that was let go in it
    ujeBilSok = true;

    if (auto* rb = fruit->get<PhysicsBody>()) {
        rb->setBodyType(BodyType::Kinematic);
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
    other.setEnabled(false);
    if (auto* sr = fruit->get<SpriteView>()) sr->drawOrder = kInside;
    Node* juice = sok.get();
    fruit->setParent(juice ? juice->parent() : node(), true);
    // Set after the reparenting, so the fruit ends at this world point whichever parent it got.
    fruit->transform().setPosition(fructPos);

    if (juice) {
        const Vec3 s = juice->transform().localScale();
        // Only the height changes: x and z keep their scale, and y goes to 1 in the same 3 s as
        // the fruit fades.
        Tween::scale(juice, {s.x, 1, s.z}, kBlend);
        juice->setLive(true);
    }
    Tween::alpha(fruit, 0, kBlend).thenDestroy();
    raduga::fireAndPlay(anim, aus, "on");
    raduga::clearAfterClip(*this, aus, "StopBlender");
}

void Blender::StopBlender() {
    if (anim) anim->fire("off");
    ujeBilSok = false;
    if (aus) aus->stop();
}

void Blender::reflect(TypeBuilder<Blender>& t) {
    t.field("sok", &Blender::sok).field("ujeBilSok", &Blender::ujeBilSok);
    t.method("StopBlender", &Blender::StopBlender);
}

}  // namespace raduga
