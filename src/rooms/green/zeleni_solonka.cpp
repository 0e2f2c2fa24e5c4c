/*
 * Picking the shaker up raises it and starts a half-second turn; the end of that turn calls
 * VklyuchitSol, which shows the salt and starts the sound. Letting go hands the way back to
 * returnAndRestore, with the position read in start, then hides the salt and stops the sound.
 */
#include "rooms/green/zeleni_solonka.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kUpsideDown = 110;
constexpr float kTurn = 0.5f;
}  // namespace

void zeleni_solonka::start() {
    // Read once, so a shaker caught halfway home still returns to its first place and not to where
    // it was caught.
    startPos = transform().position();
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
}

void zeleni_solonka::onDragStart(PointerEvent& e) {
    raduga::catchOnTheWay(*this);
    lift.raise(node(), raduga::LiftScope::Own);
    Tween::spinTo(node(), kUpsideDown, kTurn).then(this, "VklyuchitSol");
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void zeleni_solonka::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

// Cancelling the turn cancels its pending salt too.
void zeleni_solonka::onDragEnd(PointerEvent&) {
    raduga::returnAndRestore(*this, startPos);
    if (Node* s = sol.get()) s->setLive(false);
    if (aus) aus->stop();
}

void zeleni_solonka::VklyuchitSol() {
    if (Node* s = sol.get()) s->setLive(true);
    if (aus) aus->play();
}

// The scope has to match the raise in onDragStart.
void zeleni_solonka::VernutSortOrder() { lift.lower(node(), raduga::LiftScope::Own); }

void zeleni_solonka::reflect(TypeBuilder<zeleni_solonka>& t) {
    t.field("sol", &zeleni_solonka::sol).field("offset", &zeleni_solonka::offset);
    t.method("VklyuchitSol", &zeleni_solonka::VklyuchitSol).method("VernutSortOrder", &zeleni_solonka::VernutSortOrder);
}

}  // namespace raduga
