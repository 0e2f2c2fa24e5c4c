/*
 * Opens and closes a recipe book. The opening tap shuts the gate, swaps the sprite, grows the
 * recipe and hides the two room buttons; the close button appears only when the growth ends.
 * ZakritRecept() undoes all of this and reopens the gate.
 */
#include "rooms/red/Krasni_Recepti.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kDelay = 0.2f;
constexpr float kOpen = 0.6f;
void show(const ObjRef& o, bool on) {
    if (Node* g = o.get()) g->setLive(on);
}
}  // namespace

void Krasni_Recepti::start() {
    sr = node()->get<SpriteView>();
    // The closed book's picture is kept here, before any tap replaces it.
    kniga = sr ? sr->sprite : nullptr;
}

void Krasni_Recepti::NajaliNarecept() {
    if (!raduga::passGate(ujeNajali)) return;
    if (sr) sr->sprite = otkritayaKniga;
    if (Node* r = Recept.get()) {
        Tween::move(r, {0, 0, 0}, kOpen).after(kDelay);
        // Move and scale run side by side, so one callback is enough: it comes 0.2 + 0.6 = 0.8 s
        // after the tap.
        Tween::scale(r, {1, 1, 1}, kOpen).after(kDelay).then(this, "PokazatKnopkuZakrit");
    }
    show(homeButton, false);
    show(obnovitButton, false);
}

void Krasni_Recepti::PokazatKnopkuZakrit() { show(zakritRecept, true); }

void Krasni_Recepti::ZakritRecept() {
    if (Node* r = Recept.get()) {
        Tween::cancel(r);
        // Back to nothing at once, so the next opening grows from zero again.
        r->transform().setLocalScale({0, 0, 0});
        r->transform().setLocalPosition({0, 0, 0});
    }
    show(homeButton, true);
    show(obnovitButton, true);
    show(zakritRecept, false);
    if (Node* h = homeButton.get())
        if (auto* a = h->get<SoundPlayer>()) a->play();
    if (sr) sr->sprite = kniga;
    ujeNajali = false;
}

void Krasni_Recepti::reflect(TypeBuilder<Krasni_Recepti>& t) {
    t.field("otkritayaKniga", &Krasni_Recepti::otkritayaKniga)
        .field("Recept", &Krasni_Recepti::Recept)
        .field("homeButton", &Krasni_Recepti::homeButton)
        .field("obnovitButton", &Krasni_Recepti::obnovitButton)
        .field("zakritRecept", &Krasni_Recepti::zakritRecept)
        .field("ujeNajali", &Krasni_Recepti::ujeNajali);
    t.method("NajaliNarecept", &Krasni_Recepti::NajaliNarecept)
        .method("PokazatKnopkuZakrit", &Krasni_Recepti::PokazatKnopkuZakrit)
        .method("ZakritRecept", &Krasni_Recepti::ZakritRecept);
}

}  // namespace raduga
