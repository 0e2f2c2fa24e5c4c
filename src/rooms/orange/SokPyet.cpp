/*
 * A drag swaps the glass's own box for the straw's, so it is the straw that meets the mouth while
 * the glass is carried. Entering the mouth starts or continues the animation and sound, leaving it
 * halts both, and nachaliPit tells the two kinds of entry apart. VipiliVesSok marks the glass
 * empty; after that VernutSortingOrder, at the end of the flight home, schedules PopolnitSok,
 * which clears both flags for a new round.
 */
#include "rooms/orange/SokPyet.h"

#include "conventions/Pointer.h"
#include "rooms/conventions/Contacts.h"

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
    // The first box that is not the straw is taken; with no other box bc2d stays null and carried
    // skips it.
    for (BoxShape* b : node()->getAll<BoxShape>())
        if (b != trubochka.get()) {
            bc2d = b;
            break;
        }
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void SokPyet::carried(bool on) {
    if (bc2d) bc2d->setEnabled(!on);
    if (BoxShape* straw = trubochka.get()) straw->setEnabled(on);
}

void SokPyet::onDragStart(PointerEvent& e) {
    // Caught on its way home: the flight stops, and the glass stays lifted until it is home.
    Tween::cancel(node());
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
    lift.raise(node(), raduga::LiftScope::WithActiveDescendants);
    carried(true);
}

void SokPyet::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void SokPyet::onDragEnd(PointerEvent&) {
    Tween::move(node(), startPos, kHome).then(this, "VernutSortingOrder");
    carried(false);
}

void SokPyet::VernutSortingOrder() {
    lift.lower(node(), raduga::LiftScope::WithActiveDescendants);
    if (vipiliVes) callLater("PopolnitSok", kRefill);
}

void SokPyet::hands(int delta) {
    for (const Ref<SpriteView>& h : {lrukaSR, prukaSR})
        if (SpriteView* r = h.get()) r->drawOrder += delta;
}

void SokPyet::onZoneEnter(BodyShape& other) {
    if (!rooms::touchesTag(other, kMouth)) return;
    if (!vipiliVes) {
        // A later entry must not fire "on" again: the exit only disabled the animator and paused
        // the sound, so both go on from where they stopped.
        if (nachaliPit) {
            if (anim) anim->setEnabled(true);
            if (aus) aus->resume();
        } else {
            if (anim) anim->fire("on");
            nachaliPit = true;
            if (aus) aus->play();
        }
        if (Animator* g = gnomAnim.get()) g->fire("on");
    }
    // Done for an empty glass too, because the exit lowers the hands without looking at vipiliVes.
    hands(raduga::kSortingLift);
}

void SokPyet::onZoneExit(BodyShape& other) {
    if (!rooms::touchesTag(other, kMouth)) return;
    if (anim) anim->setEnabled(false);
    if (Animator* g = gnomAnim.get()) g->fire("off");
    if (aus) aus->pause();
    hands(-raduga::kSortingLift);
}

void SokPyet::VipiliVesSok() {
    vipiliVes = true;
    if (Animator* g = gnomAnim.get()) g->fire("off");
}

void SokPyet::PopolnitSok() {
    if (anim) {
        // The exit from the mouth left the animator disabled, so it is enabled before the trigger
        // is fired.
        anim->setEnabled(true);
        anim->fire("popolnit");
    }
    vipiliVes = false;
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
