/*
 * Drags toys and matches them to shadows in one class, with etoTen telling the two apart. A drag
 * lifts the toy, keeps it under the pointer and ends by leaving it on its shadow or flying it to
 * startPos. The shadow's onDrop sets droped on both objects and the toy's onEndDrag reads it, so
 * the drop must be delivered before the end of the drag. vRuke links the drag calls: a drag
 * refused at its start is ignored to its end.
 */
#include "rooms/brown/KorichneviIgrushki.h"

#include "rooms/brown/korich_gnom.h"
#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/DropTarget.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kFlyBack = 0.6f;
constexpr float kMouseFlight = 5.0f;
constexpr float kSpyTuneDelay = 0.8f;
}  // namespace

void KorichneviIgrushki::start() {
    sr = gameObject()->get<SpriteRenderer>();
    aus = gameObject()->get<AudioSource>();
    // Taken once and not at each drag, so a toy caught in mid-flight still goes back to its first
    // place.
    startPos = transform().position();
}

void KorichneviIgrushki::onBeginDrag(PointerEvent& e) {
    if (etoTen || droped) return;
    vRuke = true;
    // Caught on its way home: that flight stops here.
    Tween::cancel(gameObject());
    lift.raise(gameObject(), rooms::LiftScope::Own);
    transform().setPosition(rooms::centreOnPointer(rooms::pointerToWorld(e)));
    if (etoMorkovka)
        if (Animator* x = xomyakAnim.get()) x->setTrigger("on");
    if (etoSamolet && !ujeBilMish) mouseComes();
}

void KorichneviIgrushki::mouseComes() {
    // Marked before the null check, so the one visit counts as used even when mishSparashutom is
    // empty.
    ujeBilMish = true;
    GameObject* m = mishSparashutom.get();
    if (!m) return;
    m->setActive(true);
    if (Animator* a = m->get<Animator>()) a->setTrigger("on");
    if (GameObject* f = mishFinish.get()) Tween::move(m, f->transform().position(), kMouseFlight);
    if (AudioSource* a = mishAus.get()) a->play();
    if (AudioSource* a = shpionAus.get()) a->playDelayed(kSpyTuneDelay);
}

void KorichneviIgrushki::onDrag(PointerEvent& e) {
    if (etoTen || droped || !vRuke) return;
    transform().setPosition(rooms::centreOnPointer(rooms::pointerToWorld(e)));
}

void KorichneviIgrushki::onEndDrag(PointerEvent&) {
    if (etoTen || !vRuke) return;  // a matched toy ignored this drag, its order included
    vRuke = false;
    lift.lower(gameObject(), rooms::LiftScope::Own);
    if (droped) {  // the shadow has just taken it
        if (etoMorkovka) transform().setLocalRotationZ(0);
        return;
    }
    if (aus) aus->play();
    rooms::flyHome(gameObject(), startPos, {kFlyBack, Ease::OutBack, false});
    // A matched carrot has already returned above, so this trigger is sent only when the carrot
    // flies home.
    if (etoMorkovka)
        if (Animator* x = xomyakAnim.get()) x->setTrigger("off");
}

// Runs on the shadow. Toy 4 let go over shadow 7 changes nothing here, so its own onEndDrag finds
// droped still false and sends it home.
void KorichneviIgrushki::onDrop(PointerEvent& e) {
    if (droped) return;
    KorichneviIgrushki* toy = rooms::droppedPiece(*this, e);
    // A matched toy never leaves its shadow, even if a drag on it reaches here.
    if (!toy || toy->droped || toy->nomerIgrushki != nomerIgrushki) return;

    if (aus) aus->play();
    // Both flags are needed: the shadow's turns away any later toy, and the toy's blocks new drags
    // and keeps onEndDrag from flying it home.
    droped = true;
    toy->droped = true;
    toy->transform().setPosition(transform().position());
    // Only the picture is switched off; the object stays active, with its match sound just
    // started.
    if (sr) sr->setEnabled(false);
    // Reached at most once for each shadow, because droped stops later drops at the top, so the
    // gnome counts matches and not attempts.
    if (korich_gnom* g = gnom_script.get()) g->PostaviliIgrushku();
}

void KorichneviIgrushki::reflect(TypeBuilder<KorichneviIgrushki>& t) {
    t.field("etoTen", &KorichneviIgrushki::etoTen)
        .field("droped", &KorichneviIgrushki::droped)
        .field("nomerIgrushki", &KorichneviIgrushki::nomerIgrushki)
        .field("etoMorkovka", &KorichneviIgrushki::etoMorkovka)
        .field("xomyakAnim", &KorichneviIgrushki::xomyakAnim)
        .field("etoSamolet", &KorichneviIgrushki::etoSamolet)
        .field("mishSparashutom", &KorichneviIgrushki::mishSparashutom)
        .field("mishFinish", &KorichneviIgrushki::mishFinish)
        .field("mishAus", &KorichneviIgrushki::mishAus)
        .field("shpionAus", &KorichneviIgrushki::shpionAus)
        .field("gnom_script", &KorichneviIgrushki::gnom_script)
        .field("ujeBilMish", &KorichneviIgrushki::ujeBilMish);
}

}  // namespace raduga
