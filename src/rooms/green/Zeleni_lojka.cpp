/*
 * Drags a spoon whose load is simply whether the m_eda object is active. Touching the porridge
 * activates it, and a full spoon then opens the mouths it meets. Release flies the spoon home, and
 * the delayed VernutSortOrder empties it and undoes the drag's other changes.
 */
#include "rooms/green/Zeleni_lojka.h"

#include "rooms/conventions/Contacts.h"
#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr std::string_view kKasha = "kasha";
constexpr std::string_view kPtichka = "ptichka";
constexpr float kTilt = 20;
constexpr float kTurn = 0.5f;

void fire(Animator* a, std::string_view trigger) {
    if (a) a->setTrigger(trigger);
}
// Callers test the tag first, and touchesTag is false without a game object, so the pointer is not
// null here. The Animator may be missing, which fire accepts.
Animator* birdOf(const Collider2D& c) { return c.gameObject()->get<Animator>(); }
}  // namespace

void Zeleni_lojka::start() {
    startPos = transform().position();
    sr = gameObject()->get<SpriteRenderer>();
}

// A missing food object counts as an empty spoon.
bool Zeleni_lojka::full() const {
    const GameObject* eda = m_eda.get();
    return eda && eda->activeSelf();
}

// The spoon stays where it is until the finger moves.
void Zeleni_lojka::onBeginDrag(PointerEvent&) {
    lift.raise(gameObject(), rooms::LiftScope::Own);
    Tween::rotateZ(gameObject(), kTilt, kTurn);
    // This collider stays off through the drag and the flight home, until VernutSortOrder enables
    // it.
    if (Collider2D* c = col2d.get()) c->setEnabled(false);
}

void Zeleni_lojka::onDrag(PointerEvent& e) {
    transform().setPosition(rooms::centreOnPointer(rooms::pointerToWorld(e)));
}

void Zeleni_lojka::onEndDrag(PointerEvent&) { rooms::returnAndRestore(*this, startPos); }

// Runs 0.5 s after the release, so the spoon still counts as full on its way home.
void Zeleni_lojka::VernutSortOrder() {
    lift.lower(gameObject(), rooms::LiftScope::Own);
    if (GameObject* eda = m_eda.get()) eda->setActive(false);
    if (Collider2D* c = col2d.get()) c->setEnabled(true);
}

void Zeleni_lojka::onTriggerEnter2D(Collider2D& other) {
    if (rooms::touchesTag(other, kKasha)) {
        if (GameObject* eda = m_eda.get(); eda && !eda->activeSelf()) eda->setActive(true);
    } else if (rooms::touchesTag(other, kPtichka)) {
        if (full()) fire(birdOf(other), "otkrit");
    } else if (rooms::touchesTag(other, rooms::kRotGnoma)) {
        // The mouth zone only reports the contact; the animator to fire is the linked gnomAnim,
        // whereas the bird carries its own.
        if (full()) fire(gnomAnim.get(), "otkrit");
    }
}

// Closing needs no porridge: a mouth opened by a full spoon closes when it leaves.
void Zeleni_lojka::onTriggerExit2D(Collider2D& other) {
    if (rooms::touchesTag(other, kPtichka))
        fire(birdOf(other), "zakrit");
    else if (rooms::touchesTag(other, rooms::kRotGnoma))
        fire(gnomAnim.get(), "zakrit");
}

void Zeleni_lojka::reflect(TypeBuilder<Zeleni_lojka>& t) {
    t.field("m_eda", &Zeleni_lojka::m_eda)
        .field("col2d", &Zeleni_lojka::col2d)
        .field("gnomAnim", &Zeleni_lojka::gnomAnim);
    t.method("VernutSortOrder", &Zeleni_lojka::VernutSortOrder);
}

}  // namespace raduga
