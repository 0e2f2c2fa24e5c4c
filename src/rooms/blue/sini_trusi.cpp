#include "rooms/blue/sini_trusi.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kFlyBack = 0.5f;
constexpr int kPlaceAfterDrop = 0;
}  // namespace

void sini_trusi::start() {
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
}

// A place stays as it is under a drag or a tap that starts on it: risen, it would stand above the
// room's darkness, and a tap on it would look like a pair picked up and hold the child's next tap.
void sini_trusi::onDragStart(PointerEvent& e) {
    if (!etoTrusi) return;
    vRuke = true;
    droped = false;
    // The place they hang on is theirs again if they fly back to it; caught in flight, they have none.
    hungOnBeforeDrag = Tween::busy(node()) ? ObjRef{} : hangsOn;
    hangsOn = {};
    // Caught while flying back: the flight ends here and where they are now is the new start.
    Tween::cancel(node());
    startPos = transform().position();
    lift.raise(node(), raduga::LiftScope::Own);
    globalMousePos = raduga::pointerToWorld(e);
    transform().setPosition(raduga::centreOnPointer(globalMousePos));
}

void sini_trusi::onDragMove(PointerEvent& e) {
    if (!etoTrusi || !vRuke) return;
    globalMousePos = raduga::pointerToWorld(e);
    transform().setPosition(raduga::centreOnPointer(globalMousePos));
}

void sini_trusi::onDragEnd(PointerEvent&) {
    if (!etoTrusi || !vRuke) return;
    vRuke = false;
    if (droped) return;          // a place has just taken them
    hangsOn = hungOnBeforeDrag;  // back onto the place they were dragged from, which takes drops on them
    raduga::flyHome(node(), startPos, {kFlyBack, Ease::Linear, false}).then(this, "VernutSortingOrder");
    if (aus) aus->play();
}

void sini_trusi::VernutSortingOrder() { lift.lower(node(), raduga::LiftScope::Own); }

void sini_trusi::onDropHere(PointerEvent& e) {
    // A pair hanging on a place lies on top of it: a drop on the pair is a drop on its place.
    if (etoTrusi) {
        if (Node* m = hangsOn.get())
            if (auto* place = m->get<sini_trusi>(); place && place != this) place->onDropHere(e);
        return;
    }
    if (!e.dragged) return;
    sini_trusi* pair = e.dragged->get<sini_trusi>();
    if (!pair || !pair->etoTrusi || !pair->vRuke) return;
    pair->droped = true;
    pair->hangsOn = node();
    pair->transform().setPosition(transform().position());
    pair->VernutSortingOrder();
    if (sr) sr->drawOrder = kPlaceAfterDrop;
    if (aus) aus->play();
}

void sini_trusi::reflect(TypeBuilder<sini_trusi>& t) {
    t.field("etoTrusi", &sini_trusi::etoTrusi).field("droped", &sini_trusi::droped);
    t.method("VernutSortingOrder", &sini_trusi::VernutSortingOrder);
}

}  // namespace raduga
