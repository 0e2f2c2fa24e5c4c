/*
 * Turns a drag into pouring: the start raises the drawing order, tips the can and starts water and
 * sound, each move keeps the grip, and the release begins the return and ends water and sound.
 * VernutSortOrder, exposed by name through reflect, gives the raised order back.
 */
#include "rooms/orange/leyka.h"

#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kTip = -30;
constexpr float kTurn = 0.5f;
}  // namespace

void leyka::start() {
    startPos = transform().position();
    aus = gameObject()->get<AudioSource>();
    sr = gameObject()->get<SpriteRenderer>();
}

void leyka::onBeginDrag(PointerEvent& e) {
    lift.raise(gameObject(), rooms::LiftScope::Own);
    Tween::rotateZ(gameObject(), kTip, kTurn);
    if (ParticleSystem* water = ps.get()) water->play();
    if (aus) aus->play();
    // Taken once per drag, so onDrag keeps the picked-up point under the pointer instead of
    // snapping the can's centre to it.
    offset = rooms::gripOffset(transform().position(), rooms::pointerToWorld(e));
}

void leyka::onDrag(PointerEvent& e) { transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset)); }

void leyka::onEndDrag(PointerEvent&) {
    rooms::returnAndRestore(*this, startPos);
    if (ParticleSystem* water = ps.get()) water->stop();
    if (aus) aus->stop();
}

void leyka::VernutSortOrder() { lift.lower(gameObject(), rooms::LiftScope::Own); }

void leyka::reflect(TypeBuilder<leyka>& t) {
    t.field("ps", &leyka::ps).field("offset", &leyka::offset);
    t.method("VernutSortOrder", &leyka::VernutSortOrder);
}

}  // namespace raduga
