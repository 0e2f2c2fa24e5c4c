/*
 * Carries a spoon whose fullness is nothing more than whether the m_eda node is live. Touching
 * porridge makes it live, and touching the bird or the gnome's mouth then fires their opening
 * trigger. VernutSortOrder ends the cycle: it lowers the spoon, empties it and enables col2d,
 * which onDragStart had disabled.
 */
#include "rooms/green/Zeleni_lojka.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"
#include "rooms/conventions/Contacts.h"

namespace raduga {

namespace {
constexpr std::string_view kPorridgeTag = "kasha";
constexpr std::string_view kBirdTag = "ptichka";
constexpr float kTilt = 20;
constexpr float kTurn = 0.5f;

void fire(Animator* a, std::string_view trigger) {
    if (a) a->fire(trigger);
}
// Uses the node unchecked, so call it only after touchesTag has returned true, which rules out a
// null node.
Animator* birdOf(const BodyShape& c) { return c.node()->get<Animator>(); }
}  // namespace

void Zeleni_lojka::start() {
    startPos = transform().position();
    sr = node()->get<SpriteView>();
}

// A missing m_eda counts as empty, so no mouth opens.
bool Zeleni_lojka::full() const {
    const Node* eda = m_eda.get();
    return eda && eda->liveSelf();
}

// The spoon stays where it is until the finger moves.
void Zeleni_lojka::onDragStart(PointerEvent&) {
    lift.raise(node(), raduga::LiftScope::Own);
    Tween::spinTo(node(), kTilt, kTurn);
    if (BodyShape* c = col2d.get()) c->setEnabled(false);
}

void Zeleni_lojka::onDragMove(PointerEvent& e) {
    // No grip offset is kept, so the first move brings the spoon's centre to the finger.
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void Zeleni_lojka::onDragEnd(PointerEvent&) { raduga::returnAndRestore(*this, startPos); }

void Zeleni_lojka::VernutSortOrder() {
    lift.lower(node(), raduga::LiftScope::Own);
    // Emptied whether or not anyone was fed, so the next feeding needs a new dip.
    if (Node* eda = m_eda.get()) eda->setLive(false);
    if (BodyShape* c = col2d.get()) c->setEnabled(true);
}

void Zeleni_lojka::onZoneEnter(BodyShape& other) {
    if (rooms::touchesTag(other, kPorridgeTag)) {
        if (Node* eda = m_eda.get(); eda && !eda->liveSelf()) eda->setLive(true);
    } else if (rooms::touchesTag(other, kBirdTag)) {
        if (full()) fire(birdOf(other), "otkrit");
    } else if (rooms::touchesTag(other, rooms::kGnomeMouthTag)) {
        // The bird's animator is taken from the touched object, but the gnome's comes from
        // gnomAnim, as the mouth zone only reports the contact.
        if (full()) fire(gnomAnim.get(), "otkrit");
    }
}

// Closing needs no porridge: a mouth opened by a full spoon closes when it leaves.
void Zeleni_lojka::onZoneExit(BodyShape& other) {
    if (rooms::touchesTag(other, kBirdTag))
        fire(birdOf(other), "zakrit");
    else if (rooms::touchesTag(other, rooms::kGnomeMouthTag))
        fire(gnomAnim.get(), "zakrit");
}

void Zeleni_lojka::reflect(TypeBuilder<Zeleni_lojka>& t) {
    t.field("m_eda", &Zeleni_lojka::m_eda)
        .field("col2d", &Zeleni_lojka::col2d)
        .field("gnomAnim", &Zeleni_lojka::gnomAnim);
    t.method("VernutSortOrder", &Zeleni_lojka::VernutSortOrder);
}

}  // namespace raduga
