/*
 * Picking the toy up raises it, makes it the dog's target and starts the dog's watching; moving
 * keeps it centred on the pointer. Release starts a 0.6 s flight to startPos, and only its end
 * calls VernutSortOrder, so the dog watches the toy all the way home. The flight's id is kept in
 * homeward so that a new press can cancel it.
 */
#include "rooms/pink/rozovi_igrushka.h"

#include "conventions/Pointer.h"
#include "rooms/pink/rozovi_sobachka.h"

namespace raduga {

namespace {
constexpr float kHome = 0.6f;
}  // namespace

void rozovi_igrushka::start() {
    startPos = transform().position();
    sr = node()->get<SpriteView>();
}

void rozovi_igrushka::onDragStart(PointerEvent& e) {
    // Caught on its way home: the flight stops and the lift it still has stays on.
    Tween::cancel(homeward);
    lift.raise(node(), raduga::LiftScope::Own);
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
    if (rozovi_sobachka* dog = sobachka.get()) {
        // Set before the watching starts, so the pupils do not follow the toy held before.
        dog->target = node();
        dog->NacahatSlejku();
    }
}

void rozovi_igrushka::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void rozovi_igrushka::onDragEnd(PointerEvent&) {
    homeward = Tween::move(node(), startPos, kHome).curve(Ease::OutBack).then(this, "VernutSortOrder").id();
}

void rozovi_igrushka::VernutSortOrder() {
    if (rozovi_sobachka* dog = sobachka.get()) dog->VernutGlaza();
    lift.lower(node(), raduga::LiftScope::Own);
}

void rozovi_igrushka::reflect(TypeBuilder<rozovi_igrushka>& t) {
    t.field("sobachka", &rozovi_igrushka::sobachka);
    t.method("VernutSortOrder", &rozovi_igrushka::VernutSortOrder);
}

}  // namespace raduga
