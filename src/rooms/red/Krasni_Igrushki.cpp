#include "rooms/red/Krasni_Igrushki.h"

#include "conventions/Pointer.h"
#include "rooms/conventions/DropTarget.h"

namespace raduga {

namespace {
constexpr float kFlyBack = 0.6f;
constexpr float kSettle = 0.2f;
constexpr float kParrotEcho = 0.8f;
}  // namespace

void Krasni_Igrushki::start() {
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
    startPos = transform().position();
    homeParent = node()->parent();
}

void Krasni_Igrushki::onDragStart(PointerEvent& e) {
    if (!movable()) return;
    // A piece caught while it still flies home must not be pulled back by that flight.
    Tween::cancel(node());
    lift.raise(node(), raduga::LiftScope::Own);
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void Krasni_Igrushki::onDragMove(PointerEvent& e) {
    if (!movable()) return;
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void Krasni_Igrushki::onDragEnd(PointerEvent&) {
    if (!movable()) return;  // after a successful drop the target has taken it
    lift.lower(node(), raduga::LiftScope::Own);
    Tween::move(node(), startPos, kFlyBack).curve(Ease::OutBack);
}

void Krasni_Igrushki::sendHome() {
    droped = false;
    // Off the target, back among the room's things where it began.
    node()->setParent(homeParent.get(), true);
    Tween::cancel(node());
    Tween::move(node(), startPos, kFlyBack).curve(Ease::OutBack);
}

void Krasni_Igrushki::onDropHere(PointerEvent& e) {
    // What the gnome wears lies on top of him: a drop on it is a drop on its wearer.
    if (!etoTen) {
        if (!droped || !node()->parent()) return;
        if (auto* wearer = node()->parent()->get<Krasni_Igrushki>(); wearer && wearer->etoTen) wearer->onDropHere(e);
        return;
    }
    Krasni_Igrushki* piece = rooms::droppedPiece(*this, e);
    if (!piece) return;
    const bool hat = piece->tipIgrushki == TipIgrushki::Shlyapa;
    if (hat != etoPopugay) return;  // the hat is the parrot's; everything else is the gnome's

    // What this target wears so far of that kind (never the targets themselves: a target that
    // sent itself home would leave the room's layout).
    std::vector<Krasni_Igrushki*> worn;
    for (Krasni_Igrushki* k : node()->getAllBelow<Krasni_Igrushki>(true))
        if (k != piece && !k->etoTen && k->tipIgrushki == piece->tipIgrushki) worn.push_back(k);

    if (hat) {
        if (Animator* a = popugAnim.get()) a->fire("piastri");
        if (aus) {
            aus->playOver(aus->clip);  // heard at once and again a moment later
            aus->playAfter(kParrotEcho);
        }
    } else if (aus) {
        aus->pitch = Random::range(0.9f, 1.1f);
        aus->play();
    }
    piece->droped = true;
    for (Krasni_Igrushki* k : worn) k->sendHome();

    Node* p = piece->node();
    p->setParent(node(), true);
    Tween::cancel(p);
    Tween::moveInParent(p, piece->posOnGnom, kSettle);
    piece->lift.lower(p, raduga::LiftScope::Own);
}

void Krasni_Igrushki::reflect(TypeBuilder<Krasni_Igrushki>& t) {
    t.field("posOnGnom", &Krasni_Igrushki::posOnGnom)
        .field("etoTen", &Krasni_Igrushki::etoTen)
        .field("etoPopugay", &Krasni_Igrushki::etoPopugay)
        .field("tipIgrushki", &Krasni_Igrushki::tipIgrushki)
        .field("popugAnim", &Krasni_Igrushki::popugAnim)
        .field("droped", &Krasni_Igrushki::droped);
}

}  // namespace raduga
