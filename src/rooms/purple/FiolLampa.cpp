/*
 * Each click flips svetVklyuchen and then sets everything else from it: shadows and darkness get
 * opposite states, the cat is told, the lamp is tinted and its sound played. An unset object is
 * skipped without holding up the others.
 */
#include "rooms/purple/FiolLampa.h"

#include "rooms/purple/FiolKot.h"

namespace raduga {

void FiolLampa::start() {
    sr = gameObject()->get<SpriteRenderer>();
    aus = gameObject()->get<AudioSource>();
}

// No gate: every click switches, so two quick clicks bring the light straight back.
void FiolLampa::onPointerClick(PointerEvent&) {
    // From true a click gives false: the shadows are hidden, the darkness is shown and the cat
    // gets GlazaOn.
    svetVklyuchen = !svetVklyuchen;
    for (const ObjRef& ten : massivTeney)
        if (GameObject* t = ten.get()) t->setActive(svetVklyuchen);
    if (GameObject* t = temnota.get()) t->setActive(!svetVklyuchen);
    FiolKot* kot = kotScript.get();
    if (svetVklyuchen) {
        if (kot) kot->GlazaOff();
        // White is the tint that leaves the sprite's own colours as they are.
        if (sr) sr->color = Color::white();
        if (aus && lampaOn) aus->playOneShot(lampaOn);
    } else {
        if (kot) kot->GlazaOn();
        if (sr) sr->color = temnayaLampa;
        if (aus && lampaOff) aus->playOneShot(lampaOff);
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
