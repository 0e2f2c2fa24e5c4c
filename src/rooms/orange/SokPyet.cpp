/*
 * Lets the glass be carried to a mouth and drunk from through its straw. Dragging swaps which
 * collider is live, and contacts with the mouth start, pause and resume the drinking. nachaliPit
 * tells a first sip from a resumed one, and vipiliVes marks the glass as empty. Once an empty
 * glass has flown home, a delayed PopolnitSok refills it and clears both flags.
 */
#include "rooms/orange/SokPyet.h"

#include "rooms/conventions/Contacts.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr std::string_view kMouth = "Player";
constexpr float kHome = 0.5f;
constexpr float kRefill = 3;
}  // namespace

// The straw is a box collider of the glass itself, so that its contacts reach this script; the
// glass's own collider is its other box.
void SokPyet::start() {
    startPos = transform().position();
    // The first box that is not the straw is taken as the body, so trubochka must be set for the
    // two to be told apart.
    for (BoxCollider2D* b : gameObject()->getAll<BoxCollider2D>())
        if (b != trubochka.get()) {
            bc2d = b;
            break;
        }
    anim = gameObject()->get<Animator>();
    aus = gameObject()->get<AudioSource>();
}

// Exactly one of the two boxes is on after this call: the straw in the hand, the body at rest.
void SokPyet::carried(bool on) {
    if (bc2d) bc2d->setEnabled(!on);
    if (BoxCollider2D* straw = trubochka.get()) straw->setEnabled(on);
}

void SokPyet::onBeginDrag(PointerEvent& e) {
    // Caught on its way home: the flight stops, and the glass stays lifted until it is home.
    Tween::cancel(gameObject());
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
    lift.raise(gameObject(), rooms::LiftScope::WithActiveDescendants);
    carried(true);
}

void SokPyet::onDrag(PointerEvent& e) { transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset)); }

void SokPyet::onEndDrag(PointerEvent&) {
    Tween::move(gameObject(), startPos, kHome).setOnComplete(this, "VernutSortingOrder");
    carried(false);
}

void SokPyet::VernutSortingOrder() {
    lift.lower(gameObject(), rooms::LiftScope::WithActiveDescendants);
    // The refill is counted from the arrival: 0.5 s of flight and 3 s of waiting make 3.5 s after
    // the release.
    if (vipiliVes) invoke("PopolnitSok", kRefill);
}

void SokPyet::hands(int delta) {
    // The list copies the two Refs, but each still leads to the renderer itself, so the real order
    // changes.
    for (const Ref<SpriteRenderer>& h : {lrukaSR, prukaSR})
        if (SpriteRenderer* r = h.get()) r->sortingOrder += delta;
}

void SokPyet::onTriggerEnter2D(Collider2D& other) {
    if (!rooms::touchesTag(other, kMouth)) return;
    if (!vipiliVes) {
        // A sip broken off left the animator disabled and the sound paused, so both go on from
        // there instead of starting over.
        if (nachaliPit) {
            if (anim) anim->setEnabled(true);
            if (aus) aus->unPause();
        } else {
            if (anim) anim->setTrigger("on");
            nachaliPit = true;
            if (aus) aus->play();
        }
        if (Animator* g = gnomAnim.get()) g->setTrigger("on");
    }
    // This stays outside the check for an empty glass because leaving the mouth lowers the hands
    // every time; the two must balance.
    hands(rooms::kSortingLift);
}

void SokPyet::onTriggerExit2D(Collider2D& other) {
    if (!rooms::touchesTag(other, kMouth)) return;
    if (anim) anim->setEnabled(false);
    if (Animator* g = gnomAnim.get()) g->setTrigger("off");
    if (aus) aus->pause();
    hands(-rooms::kSortingLift);
}

void SokPyet::VipiliVesSok() {
    vipiliVes = true;
    if (Animator* g = gnomAnim.get()) g->setTrigger("off");
}

void SokPyet::PopolnitSok() {
    if (anim) {
        // Leaving the mouth disabled the animator, so it must be enabled again for the refill to
        // play.
        anim->setEnabled(true);
        anim->setTrigger("popolnit");
    }
    vipiliVes = false;
    // With this cleared, the next sip takes the "on" branch and plays the sound from its
    // beginning.
    nachaliPit = false;
    if (aus) aus->stop();
}

void SokPyet::reflect(TypeBuilder<SokPyet>& t) {
    t.field("trubochka", &SokPyet::trubochka)
        .field("gnomAnim", &SokPyet::gnomAnim)
        .field("lrukaSR", &SokPyet::lrukaSR)
        .field("prukaSR", &SokPyet::prukaSR)
        .field("vipiliVes", &SokPyet::vipiliVes)
        .field("nachaliPit", &SokPyet::nachaliPit);
    t.method("VernutSortingOrder", &SokPyet::VernutSortingOrder)
        .method("VipiliVesSok", &SokPyet::VipiliVesSok)
        .method("PopolnitSok", &SokPyet::PopolnitSok);
}

}  // namespace raduga
