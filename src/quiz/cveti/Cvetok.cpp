#include "quiz/cveti/Cvetok.h"

namespace raduga {

void Cvetok::wake() {
    sg = node()->get<DrawGroup>();
    anim = node()->get<Animator>();
}

void Cvetok::onDragStart(PointerEvent& e) {
    if (droped) return;
    drag_.begin(*node(), sg.get(), startPos, e);
    // Caught while it slides in: the slide would pull it out of the finger, and where the finger
    // caught it is no place to go back to.
    Tween::cancel(node());
    startPos = rowPlace;
}

void Cvetok::onDragMove(PointerEvent& e) {
    if (!droped) drag_.follow(*node(), e);
}

void Cvetok::onDragEnd(PointerEvent&) {
    if (!droped) drag_.end(*node(), sg.get(), startPos);
}

void Cvetok::Accept() {
    droped = true;
    drag_.accept(sg.get());
}

void Cvetok::RotateCvetok() {
    if (Animator* a = anim.get()) a->fire("rotate");
}

void Cvetok::reflect(TypeBuilder<Cvetok>& t) {
    t.field("color", &Cvetok::color)
        .field("droped", &Cvetok::droped)
        .field("sg", &Cvetok::sg)
        .field("startPos", &Cvetok::startPos)
        .field("rowPlace", &Cvetok::rowPlace)
        .field("anim", &Cvetok::anim);
    t.method("RotateCvetok", &Cvetok::RotateCvetok);
}

}  // namespace raduga
