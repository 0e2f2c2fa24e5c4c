/*
 * One flag holds the state of the light. Each click flips it and passes the new value to the
 * shadows, the darkness, the cat, the lamp's tint and a sound. start() only fetches components and
 * applies nothing, so the scene must be laid out to match the flag's starting value.
 */
#include "rooms/purple/FiolLampa.h"

#include "rooms/purple/FiolKot.h"

namespace raduga {

void FiolLampa::start() {
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
}

// No gate: every click switches, so two quick clicks bring the light straight back.
void FiolLampa::onTap(PointerEvent&) {
    svetVklyuchen = !svetVklyuchen;
    for (const ObjRef& ten : massivTeney)
        if (Node* t = ten.get()) t->setLive(svetVklyuchen);
    if (Node* t = temnota.get()) t->setLive(!svetVklyuchen);
    FiolKot* kot = kotScript.get();
    if (svetVklyuchen) {
        if (kot) kot->GlazaOff();
        // Lighting up sets plain white, not the tint the sprite had when the scene loaded.
        if (sr) sr->color = Color::white();
        if (aus && lampaOn) aus->playOver(lampaOn);
    } else {
        if (kot) kot->GlazaOn();
        if (sr) sr->color = temnayaLampa;
        if (aus && lampaOff) aus->playOver(lampaOff);
    }
}

void FiolLampa::reflect(TypeBuilder<FiolLampa>& t) {
    t.field("temnayaLampa", &FiolLampa::temnayaLampa)
        .field("lampaOn", &FiolLampa::lampaOn)
        .field("lampaOff", &FiolLampa::lampaOff)
        .field("massivTeney", &FiolLampa::massivTeney)
        .field("temnota", &FiolLampa::temnota)
        .field("kotScript", &FiolLampa::kotScript)
        .field("svetVklyuchen", &FiolLampa::svetVklyuchen);
}

}  // namespace raduga
