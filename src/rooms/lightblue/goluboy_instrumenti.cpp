/*
 * The same script plays two roles: a piece handles the drag, and the shadow under it handles the
 * drop. A match marks both as droped and puts the piece on the shadow; the piece's own drag end
 * then only lowers its sorting. Without a match the piece flies home, and its lift and the snail's
 * eyes are released on landing. The shadow's ulitka flag chooses who celebrates: the snail and the
 * gnome, or the hamster and the gnome.
 */
#include "rooms/lightblue/goluboy_instrumenti.h"

#include <cmath>

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"
#include "rooms/conventions/DropTarget.h"
#include "rooms/lightblue/goluboy_gnom.h"
#include "rooms/lightblue/goluboy_ulitka.h"
#include "rooms/lightblue/goluboy_xomyak.h"

namespace raduga {

namespace {
constexpr float kTurn = 0.2f;
constexpr float kFlyBack = 0.6f;

// fmod keeps the sign of its argument, so a negative angle gets a full turn added: -30 becomes
// 330, while 390 becomes 30.
float degrees0to360(float a) {
    float d = std::fmod(a, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void goluboy_instrumenti::start() {
    sr = node()->get<SpriteView>();
    startPos = transform().position();
    startUgol = degrees0to360(transform().rotationZ());
}

void goluboy_instrumenti::onDragStart(PointerEvent& e) {
    if (etoTen || droped) return;
    // Move and end act only on a drag that set this, so a drag refused here has no effect later on
    // either.
    vRuke = true;
    // Caught on its way home: that flight stops here, and the lift it still holds stays up.
    Tween::cancel(node());
    lift.raise(node(), raduga::LiftScope::Own);
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
    if (nadoPerevernut) Tween::spinTo(node(), ugolPovorota, kTurn);
    if (goluboy_ulitka* u = ulitka_script.get()) u->NacahatSlejku(node());
}

void goluboy_instrumenti::onDragMove(PointerEvent& e) {
    if (etoTen || droped || !vRuke) return;
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

void goluboy_instrumenti::onDragEnd(PointerEvent&) {
    if (etoTen || !vRuke) return;  // a matched piece ignored this drag, its order included
    vRuke = false;
    // Relies on the drop being handled before the drag end; otherwise a matched piece would be
    // sent flying home.
    if (droped) {  // the shadow has just taken it; it keeps its turned angle
        lift.lower(node(), raduga::LiftScope::Own);
        return;
    }
    if (SoundPlayer* a = aus.get()) a->play();
    // The lift stays up during the flight, so the piece passes over the others until
    // VernuliNaMesto lowers it.
    raduga::flyHome(node(), startPos, {kFlyBack, Ease::OutBack, false}).then(this, "VernuliNaMesto");
    if (nadoPerevernut) Tween::spinTo(node(), startUgol, kTurn);
}

void goluboy_instrumenti::VernuliNaMesto() {
    lift.lower(node(), raduga::LiftScope::Own);
    // Names this piece, so if another was picked up during the 0.6 s flight, the eyes stay on that
    // one.
    if (goluboy_ulitka* u = ulitka_script.get()) u->VernutGlazaOt(node());
}

// Runs on the shadow: this is the target, piece is what was let go over it.
void goluboy_instrumenti::onDropHere(PointerEvent& e) {
    if (droped) return;
    goluboy_instrumenti* piece = rooms::droppedPiece(*this, e);
    // A matched piece never leaves its shadow, even if a drag on it reaches here.
    if (!piece || piece->droped || piece->nomerIgrushki != nomerIgrushki) return;

    if (SoundPlayer* a = aus.get()) a->play();
    droped = true;
    piece->droped = true;
    piece->transform().setPosition(transform().position());
    // The piece now lies exactly here, so the shadow's own picture goes.
    if (sr) sr->setEnabled(false);

    // The snail is reached through the piece, but the gnome, the hamster and the ulitka flag are
    // the shadow's own, so both objects need their references set in the scene.
    goluboy_ulitka* u = piece->ulitka_script.get();
    if (u) u->VernutGlazaOt(piece->node());
    if (ulitka) {
        if (u) u->PostaviliFiguru();
        if (goluboy_gnom* g = gnom_script.get()) g->trigger("figura");
    } else {
        if (goluboy_xomyak* x = xomyak_script.get()) x->Prijok();
        if (goluboy_gnom* g = gnom_script.get()) g->trigger("instrument");
    }
}

void goluboy_instrumenti::reflect(TypeBuilder<goluboy_instrumenti>& t) {
    t.field("etoTen", &goluboy_instrumenti::etoTen)
        .field("droped", &goluboy_instrumenti::droped)
        .field("nomerIgrushki", &goluboy_instrumenti::nomerIgrushki)
        .field("nadoPerevernut", &goluboy_instrumenti::nadoPerevernut)
        .field("ugolPovorota", &goluboy_instrumenti::ugolPovorota)
        .field("ulitka", &goluboy_instrumenti::ulitka)
        .field("ulitka_script", &goluboy_instrumenti::ulitka_script)
        .field("aus", &goluboy_instrumenti::aus)
        .field("xomyak_script", &goluboy_instrumenti::xomyak_script)
        .field("gnom_script", &goluboy_instrumenti::gnom_script);
    t.method("VernuliNaMesto", &goluboy_instrumenti::VernuliNaMesto);
}

}  // namespace raduga
