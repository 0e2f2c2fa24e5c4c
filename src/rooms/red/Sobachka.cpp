/*
 * One endless ping-pong tween does all the walking; with no target the dog stays where it stands.
 */
#include "rooms/red/Sobachka.h"

namespace raduga {

namespace {
constexpr float kWalk = 5;
}

void Sobachka::start() {
    Node* t = targetTR.get();
    if (!t) return;
    Tween::move(node(), t->transform().position(), kWalk).pingPong(-1);
}

void Sobachka::reflect(TypeBuilder<Sobachka>& t) { t.field("targetTR", &Sobachka::targetTR); }

}  // namespace raduga
