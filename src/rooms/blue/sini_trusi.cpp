#include "rooms/blue/sini_trusi.h"

#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kFlyBack = 0.5f;
constexpr int kPlaceLifted = 200;
constexpr int kPlaceAfterDrop = 0;
}  // namespace

void sini_trusi::start() {
    sr = gameObject()->get<SpriteRenderer>();
    aus = gameObject()->get<AudioSource>();
}

void sini_trusi::onBeginDrag(PointerEvent& e) {
    if (!etoTrusi) {
        if (sr) sr->sortingOrder = kPlaceLifted;
        return;
    }
    vRuke = true;
    droped = false;
    mesto = {};
    // Caught while flying back: the flight ends here and where they are now is the new start.
    Tween::cancel(gameObject());
    startPos = transform().position();
    lift.raise(gameObject(), rooms::LiftScope::Own);
    globalMousePos = rooms::pointerToWorld(e);
    transform().setPosition(rooms::centreOnPointer(globalMousePos));
}

void sini_trusi::onDrag(PointerEvent& e) {
    if (!etoTrusi || !vRuke) return;
    globalMousePos = rooms::pointerToWorld(e);
    transform().setPosition(rooms::centreOnPointer(globalMousePos));
}

void sini_trusi::onEndDrag(PointerEvent&) {
    if (!etoTrusi || !vRuke) return;
    vRuke = false;
    if (droped) return;  // a place has just taken them
    rooms::flyHome(gameObject(), startPos, {kFlyBack, Ease::Linear, false}).setOnComplete(this, "VernutSortingOrder");
    if (aus) aus->play();
}

void sini_trusi::VernutSortingOrder() { lift.lower(gameObject(), rooms::LiftScope::Own); }

void sini_trusi::onDrop(PointerEvent& e) {
    // A pair hanging on a place lies on top of it: a drop on the pair is a drop on its place.
    if (etoTrusi) {
        if (GameObject* m = mesto.get())
            if (auto* place = m->get<sini_trusi>(); place && place != this) place->onDrop(e);
        return;
    }
    if (!e.pointerDrag) return;
    sini_trusi* pair = e.pointerDrag->get<sini_trusi>();
    if (!pair || !pair->etoTrusi || !pair->vRuke) return;
    pair->droped = true;
    pair->mesto = gameObject();
    pair->transform().setPosition(transform().position());
    pair->VernutSortingOrder();
    if (sr) sr->sortingOrder = kPlaceAfterDrop;
    if (aus) aus->play();
}

void sini_trusi::reflect(TypeBuilder<sini_trusi>& t) {
    t.field("etoTrusi", &sini_trusi::etoTrusi).field("droped", &sini_trusi::droped);
    t.method("VernutSortingOrder", &sini_trusi::VernutSortingOrder);
}

}  // namespace raduga
