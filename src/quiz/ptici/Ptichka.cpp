/*
 * Lets a bird slot be dragged until a house takes it: the drag events go to the shared drag helper
 * only while droped is false. Accept sets that flag, so the end of the accepted drag no longer
 * sends the bird home.
 */
#include "quiz/ptici/Ptichka.h"

namespace raduga {

void Ptichka::wake() { sg = node()->get<DrawGroup>(); }

void Ptichka::onDragStart(PointerEvent& e) {
    if (!droped) drag_.begin(*node(), sg.get(), startPos, e);
}

void Ptichka::onDragMove(PointerEvent& e) {
    if (!droped) drag_.follow(*node(), e);
}

void Ptichka::onDragEnd(PointerEvent&) {
    if (!droped) drag_.end(*node(), sg.get(), startPos);
}

void Ptichka::Accept() {
    droped = true;
    drag_.accept(sg.get());
}

void Ptichka::reflect(TypeBuilder<Ptichka>& t) {
    t.field("color", &Ptichka::color)
        .field("droped", &Ptichka::droped)
        .field("startPos", &Ptichka::startPos)
        .field("sg", &Ptichka::sg);
}

}  // namespace raduga
