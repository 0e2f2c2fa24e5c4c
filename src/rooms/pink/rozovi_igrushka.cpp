/*
 * Drags a toy by its centre and ties the dog's attention to it: the start of a drag hands the dog
 * this object and asks him to watch, and the release flies the toy home. Both the watching and the
 * raised drawing order last until that flight completes, when VernutSortOrder ends them.
 */
#include "rooms/pink/rozovi_igrushka.h"

#include "rooms/conventions/Pointer.h"
#include "rooms/pink/rozovi_sobachka.h"

namespace raduga {

namespace {
constexpr float kHome = 0.6f;
}  // namespace

void rozovi_igrushka::start() {
    startPos = transform().position();
    sr = gameObject()->get<SpriteRenderer>();
}

void rozovi_igrushka::onBeginDrag(PointerEvent& e) {
    // Caught on its way home: the flight stops and the lift it still has stays on.
    Tween::cancel(homeward);
    lift.raise(gameObject(), rooms::LiftScope::Own);
    transform().setPosition(rooms::centreOnPointer(rooms::pointerToWorld(e)));
    if (rozovi_sobachka* dog = sobachka.get()) {
        // Set before NacahatSlejku turns the following on, since the dog's pupils are steered by
        // target.
        dog->target = gameObject();
        dog->NacahatSlejku();
    }
}

void rozovi_igrushka::onDrag(PointerEvent& e) {
    transform().setPosition(rooms::centreOnPointer(rooms::pointerToWorld(e)));
}

void rozovi_igrushka::onEndDrag(PointerEvent&) {
    // The id lets the next drag cancel just this flight.
    homeward =
        Tween::move(gameObject(), startPos, kHome).setEase(Ease::OutBack).setOnComplete(this, "VernutSortOrder").id();
}

void rozovi_igrushka::VernutSortOrder() {
    if (rozovi_sobachka* dog = sobachka.get()) dog->VernutGlaza();
    lift.lower(gameObject(), rooms::LiftScope::Own);
}

void rozovi_igrushka::reflect(TypeBuilder<rozovi_igrushka>& t) {
    t.field("sobachka", &rozovi_igrushka::sobachka);
    t.method("VernutSortOrder", &rozovi_igrushka::VernutSortOrder);
}

}  // namespace raduga
