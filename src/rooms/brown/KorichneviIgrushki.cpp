/*
 * Runs both sides of a matching game from one class, with etoTen telling a target from a toy. A
 * toy's drag passes through onDragStart, onDragMove and onDragEnd, and vRuke marks a drag that was
 * accepted. The match itself is made in the target's onDropHere, which sets droped on both
 * objects. onDragEnd reads that flag to choose between staying and flying home, so the drop has to
 * arrive before the drag ends.
 */
#include "rooms/brown/KorichneviIgrushki.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"
#include "rooms/brown/korich_gnom.h"
#include "rooms/conventions/DropTarget.h"

namespace raduga {

namespace {
constexpr float kFlyBack = 0.6f;
constexpr float kMouseFlight = 5.0f;
constexpr float kSpyTuneDelay = 0.8f;
}  // namespace

void KorichneviIgrushki::start() {
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
    // A failed drop returns here and not to where the drag began, so a toy caught in mid-flight
    // still ends up in its own place.
    startPos = transform().position();
}

void KorichneviIgrushki::onDragStart(PointerEvent& e) {
    if (etoTen || droped) return;
    vRuke = true;
    // Caught on its way home: that flight stops here.
    Tween::cancel(node());
    lift.raise(node(), raduga::LiftScope::Own);
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
    if (etoMorkovka)
        if (Animator* x = xomyakAnim.get()) x->fire("on");
    if (etoSamolet && !ujeBilMish) mouseComes();
}

void KorichneviIgrushki::mouseComes() {
    // Marked before the mouse is looked up, so a missing mouse is not tried again on later drags.
    ujeBilMish = true;
    Node* m = mishSparashutom.get();
    if (!m) return;
    m->setLive(true);
    if (Animator* a = m->get<Animator>()) a->fire("on");
    if (Node* f = mishFinish.get()) Tween::move(m, f->transform().position(), kMouseFlight);
    if (SoundPlayer* a = mishAus.get()) a->play();
    if (SoundPlayer* a = shpionAus.get()) a->playAfter(kSpyTuneDelay);
}

void KorichneviIgrushki::onDragMove(PointerEvent& e) {
    if (etoTen || droped || !vRuke) return;
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void KorichneviIgrushki::onDragEnd(PointerEvent&) {
    if (etoTen || !vRuke) return;  // a matched toy ignored this drag, its order included
    vRuke = false;
    // Lowered ahead of the droped test, so a placed toy and a returning one both lose their raise.
    lift.lower(node(), raduga::LiftScope::Own);
    if (droped) {  // the shadow has just taken it
        if (etoMorkovka) transform().setLocalRotationZ(0);
        return;
    }
    if (aus) aus->play();
    raduga::flyHome(node(), startPos, {kFlyBack, Ease::OutBack, false});
    if (etoMorkovka)
        if (Animator* x = xomyakAnim.get()) x->fire("off");
}

void KorichneviIgrushki::onDropHere(PointerEvent& e) {
    // A filled shadow takes no second toy, even one with the same number.
    if (droped) return;
    KorichneviIgrushki* toy = rooms::droppedPiece(*this, e);
    // A matched toy never leaves its shadow, even if a drag on it reaches here.
    if (!toy || toy->droped || toy->nomerIgrushki != nomerIgrushki) return;

    if (aus) aus->play();
    // The shadow's flag turns away later drops; the toy's flag stops onDragEnd from flying it home
    // and onDragStart from picking it up again.
    droped = true;
    toy->droped = true;
    toy->transform().setPosition(transform().position());
    if (sr) sr->setEnabled(false);
    // Comes after droped is set, so one shadow adds to the gnome's count only once.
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
