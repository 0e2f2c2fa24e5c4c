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
    aus = node()->get<SoundPlayer>();
    sr = node()->get<SpriteView>();
}

void leyka::onDragStart(PointerEvent& e) {
    lift.raise(node(), rooms::LiftScope::Own);
    Tween::spinTo(node(), kTip, kTurn);
    if (Sparks* water = ps.get()) water->play();
    if (aus) aus->play();
    offset = rooms::gripOffset(transform().position(), rooms::pointerToWorld(e));
}

void leyka::onDragMove(PointerEvent& e) { transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset)); }

void leyka::onDragEnd(PointerEvent&) {
    rooms::returnAndRestore(*this, startPos);
    if (Sparks* water = ps.get()) water->stop();
    if (aus) aus->stop();
}

void leyka::VernutSortOrder() { lift.lower(node(), rooms::LiftScope::Own); }

void leyka::reflect(TypeBuilder<leyka>& t) {
    t.field("ps", &leyka::ps).field("offset", &leyka::offset);
    t.method("VernutSortOrder", &leyka::VernutSortOrder);
}

}  // namespace raduga
