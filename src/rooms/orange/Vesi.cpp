#include "rooms/orange/Vesi.h"

#include "rooms/objects/DragObject.h"

namespace raduga {

void Vesi::start() { anim = node()->get<Animator>(); }

void Vesi::onZoneEnter(BodyShape& other) {
    const auto* fruit = other.node()->get<DragObject>();
    if (!fruit || fruit->dragging) return;
    naVesax = Ref<BodyShape>(&other);  // the newest one counts
    if (anim) anim->fire("on");
    najata = true;
}

void Vesi::onZoneExit(BodyShape& other) {
    if (!najata || naVesax.get() != &other) return;
    najata = false;
    if (anim) anim->fire("off");
    naVesax = {};
}

void Vesi::reflect(TypeBuilder<Vesi>& t) { t.field("najata", &Vesi::najata); }

}  // namespace raduga
