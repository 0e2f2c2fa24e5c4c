/*
 * Turns a dragged shaker over and starts the salt when that turn completes. Release cancels the
 * turn, stops salt and sound, and flies the shaker home; the sorting order is lowered 0.5 s later.
 */
#include "rooms/green/zeleni_solonka.h"

#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kUpsideDown = 110;
constexpr float kTurn = 0.5f;
}  // namespace

void zeleni_solonka::start() {
    startPos = transform().position();
    sr = gameObject()->get<SpriteRenderer>();
    aus = gameObject()->get<AudioSource>();
}

void zeleni_solonka::onBeginDrag(PointerEvent& e) {
    lift.raise(gameObject(), rooms::LiftScope::Own);
    Tween::rotateZ(gameObject(), kUpsideDown, kTurn).setOnComplete(this, "VklyuchitSol");
    // Here offset is a reflected field, not a grip measured at the press, so the shaker moves at
    // once to the pointer plus offset, at depth offset.z.
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

void zeleni_solonka::onDrag(PointerEvent& e) {
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

// Cancelling the turn cancels its pending salt too.
void zeleni_solonka::onEndDrag(PointerEvent&) {
    rooms::returnAndRestore(*this, startPos);
    // If the turn had already finished, the salt is on and cancelling the tween does not hide it,
    // so it is switched off here.
    if (GameObject* s = sol.get()) s->setActive(false);
    if (aus) aus->stop();
}

void zeleni_solonka::VklyuchitSol() {
    if (GameObject* s = sol.get()) s->setActive(true);
    if (aus) aus->play();
}

void zeleni_solonka::VernutSortOrder() { lift.lower(gameObject(), rooms::LiftScope::Own); }

void zeleni_solonka::reflect(TypeBuilder<zeleni_solonka>& t) {
    t.field("sol", &zeleni_solonka::sol).field("offset", &zeleni_solonka::offset);
    t.method("VklyuchitSol", &zeleni_solonka::VklyuchitSol).method("VernutSortOrder", &zeleni_solonka::VernutSortOrder);
}

}  // namespace raduga
