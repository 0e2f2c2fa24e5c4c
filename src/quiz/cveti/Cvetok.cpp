/*
 * Passes drag events to a shared drag helper until the flower is accepted, and sets off its
 * turning animation. Prinyat() and the `droped` flag divide the two states.
 */
#include "quiz/cveti/Cvetok.h"

namespace raduga {

void Cvetok::awake() {
    sg = gameObject()->get<SortingGroup>();
    anim = gameObject()->get<Animator>();
}

void Cvetok::onBeginDrag(PointerEvent& e) {
    if (!droped) drag_.nachalo(*gameObject(), sg.get(), startPos, e);
}

void Cvetok::onDrag(PointerEvent& e) {
    if (!droped) drag_.dvijenie(*gameObject(), e);
}

void Cvetok::onEndDrag(PointerEvent&) {
    if (!droped) drag_.konec(*gameObject(), sg.get(), startPos);
}

void Cvetok::Prinyat() {
    // Once this is set, an end of drag that arrives later no longer reaches konec().
    droped = true;
    drag_.prinyat(sg.get());
}

void Cvetok::RotateCvetok() {
    if (Animator* a = anim.get()) a->setTrigger("rotate");
}

void Cvetok::reflect(TypeBuilder<Cvetok>& t) {
    t.field("color", &Cvetok::color)
        .field("droped", &Cvetok::droped)
        .field("sg", &Cvetok::sg)
        .field("startPos", &Cvetok::startPos)
        .field("anim", &Cvetok::anim);
    t.method("RotateCvetok", &Cvetok::RotateCvetok);
}

}  // namespace raduga
