/*
 * Passes drag events to a shared helper until a house accepts the bird. The house calls Prinyat
 * while handling the drop, so the drag end that follows finds droped set and does not send the
 * bird back.
 */
#include "quiz/ptici/Ptichka.h"

namespace raduga {

void Ptichka::awake() { sg = gameObject()->get<SortingGroup>(); }

void Ptichka::onBeginDrag(PointerEvent& e) {
    if (!droped) drag_.nachalo(*gameObject(), sg.get(), startPos, e);
}

void Ptichka::onDrag(PointerEvent& e) {
    if (!droped) drag_.dvijenie(*gameObject(), e);
}

void Ptichka::onEndDrag(PointerEvent&) {
    if (!droped) drag_.konec(*gameObject(), sg.get(), startPos);
}

void Ptichka::Prinyat() {
    droped = true;
    drag_.prinyat(sg.get());
}

void Ptichka::reflect(TypeBuilder<Ptichka>& t) {
    t.field("color", &Ptichka::color)
        .field("droped", &Ptichka::droped)
        .field("startPos", &Ptichka::startPos)
        .field("sg", &Ptichka::sg);
}

}  // namespace raduga
