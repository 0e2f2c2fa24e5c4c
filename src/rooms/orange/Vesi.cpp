#include "rooms/orange/Vesi.h"

#include "rooms/objects/DragObject.h"

namespace raduga {

void Vesi::start() { anim = node()->get<Animator>(); }

void Vesi::onZoneEnter(BodyShape& other) {
    const auto* fruit = other.node()->get<DragObject>();
    if (!fruit) return;
    if (fruit->dragging) {
        vRuke = Ref<BodyShape>(&other);  // lands when it is let go here
        return;
    }
    press(other);
}

// A fruit carried onto the pan began its contact in hand: its release there is its landing.
void Vesi::onZoneStay(BodyShape& other) {
    if (vRuke.get() != &other) return;
    const auto* fruit = other.node()->get<DragObject>();
    if (!fruit || fruit->dragging) return;
    vRuke = {};
    press(other);
}

void Vesi::press(BodyShape& other) {
    naVesax = Ref<BodyShape>(&other);  // the newest one counts
    if (anim) anim->fire("on");
    najata = true;
}

void Vesi::onZoneExit(BodyShape& other) {
    if (vRuke.get() == &other) vRuke = {};
    if (!najata || naVesax.get() != &other) return;
    najata = false;
    if (anim) anim->fire("off");
    naVesax = {};
}

void Vesi::reflect(TypeBuilder<Vesi>& t) { t.field("najata", &Vesi::najata); }

}  // namespace raduga
