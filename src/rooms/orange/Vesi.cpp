/*
 * Trigger callbacks remember one fruit at a time, and the pan's animator is set off when that
 * fruit lands and when it leaves.
 */
#include "rooms/orange/Vesi.h"

#include "rooms/objects/DragObject.h"

namespace raduga {

void Vesi::start() { anim = gameObject()->get<Animator>(); }

void Vesi::onTriggerEnter2D(Collider2D& other) {
    const auto* fruit = other.gameObject()->get<DragObject>();
    if (!fruit || fruit->dragging) return;
    naVesax = Ref<Collider2D>(&other);  // the newest one counts
    if (anim) anim->setTrigger("on");
    najata = true;
}

void Vesi::onTriggerExit2D(Collider2D& other) {
    // With fruit A down and then B, naVesax is B: A leaving changes nothing, and the pan is
    // released when B goes.
    if (!najata || naVesax.get() != &other) return;
    najata = false;
    if (anim) anim->setTrigger("off");
    naVesax = {};
}

void Vesi::reflect(TypeBuilder<Vesi>& t) { t.field("najata", &Vesi::najata); }

}  // namespace raduga
