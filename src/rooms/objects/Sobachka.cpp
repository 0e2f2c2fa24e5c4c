/*
 * Starts one endless back-and-forth tween towards the place where targetTR stands at start;
 * without a target the dog stays put.
 */
#include "rooms/objects/Sobachka.h"

namespace raduga {

namespace {
constexpr float kWalk = 5;
}

void Sobachka::start() {
    GameObject* t = targetTR.get();
    if (!t) return;
    Tween::move(gameObject(), t->transform().position(), kWalk).setLoopPingPong(-1);
}

void Sobachka::reflect(TypeBuilder<Sobachka>& t) { t.field("targetTR", &Sobachka::targetTR); }

}  // namespace raduga
