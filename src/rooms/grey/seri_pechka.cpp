/*
 * Each tap flips vklyuchen, and the fire follows it at once. Lighting only schedules the kettle,
 * while putting out stops it immediately, so the steam lags behind the fire in one direction only.
 */
#include "rooms/grey/seri_pechka.h"

namespace raduga {

namespace {
constexpr float kKettleAfter = 2;

void show(const ObjRef& o, bool on) {
    if (Node* g = o.get()) g->setLive(on);
}
}  // namespace

void seri_pechka::NajaliNaPechku() {
    vklyuchen = !vklyuchen;
    if (vklyuchen) {
        callLater("VklyuchitChaynik", kKettleAfter);
    } else {
        // A stove put out 1 s after lighting still has the kettle's call pending; left alone, it
        // would steam over a dead fire a second later.
        cancelCalls("VklyuchitChaynik");
        OtklyuchitChaynik();
    }
    show(ogonPechki, vklyuchen);
}

void seri_pechka::VklyuchitChaynik() {
    show(dimChaynika, true);
    if (Animator* a = animChaynika.get()) a->setEnabled(true);
}

void seri_pechka::OtklyuchitChaynik() {
    show(dimChaynika, false);
    if (Animator* a = animChaynika.get()) a->setEnabled(false);
}

void seri_pechka::reflect(TypeBuilder<seri_pechka>& t) {
    t.field("ogonPechki", &seri_pechka::ogonPechki)
        .field("dimChaynika", &seri_pechka::dimChaynika)
        .field("animChaynika", &seri_pechka::animChaynika)
        .field("vklyuchen", &seri_pechka::vklyuchen);
    t.method("NajaliNaPechku", &seri_pechka::NajaliNaPechku)
        .method("VklyuchitChaynik", &seri_pechka::VklyuchitChaynik)
        .method("OtklyuchitChaynik", &seri_pechka::OtklyuchitChaynik);
}

}  // namespace raduga
