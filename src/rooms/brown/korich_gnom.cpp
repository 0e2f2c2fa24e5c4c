/*
 * Does two separate jobs with one audio source: taps alternate between two animations behind a
 * gate, and placed toys are counted up to the applause. The count comes from KorichneviIgrushki,
 * which calls PostaviliIgrushku after each match.
 */
#include "rooms/brown/korich_gnom.h"

#include "rooms/conventions/TapGate.h"

namespace raduga {

namespace {
constexpr int kAllToys = 11;
}

void korich_gnom::start() {
    anim = gameObject()->get<Animator>();
    aus = gameObject()->get<AudioSource>();
}

// The gate is cleared by the end of either clip, through MojnoNajat.
void korich_gnom::NajaliGnomika() {
    if (!rooms::passGate(ujeNajali)) return;
    // cheshet says which turn is due: true gives the sound with its trigger, false gives "kachaet"
    // without sound. It flips after every accepted tap, even with no animator.
    if (cheshet) {
        if (aus) aus->play();
        if (anim) anim->setTrigger("cheshet");
    } else if (anim) {
        anim->setTrigger("kachaet");
    }
    cheshet = !cheshet;
}

void korich_gnom::MojnoNajat() { ujeNajali = false; }

void korich_gnom::PostaviliIgrushku() {
    // The increment stands first in the condition, so toys are counted even without an audio
    // source. Equality lets the applause sound at the eleventh toy and not again at a twelfth.
    if (++kolichestvoIgrushek == kAllToys && aus) aus->playOneShot(aplodismenti);
}

void korich_gnom::reflect(TypeBuilder<korich_gnom>& t) {
    t.field("aplodismenti", &korich_gnom::aplodismenti)
        .field("ujeNajali", &korich_gnom::ujeNajali)
        .field("cheshet", &korich_gnom::cheshet)
        .field("kolichestvoIgrushek", &korich_gnom::kolichestvoIgrushek);
    t.method("NajaliGnomika", &korich_gnom::NajaliGnomika)
        .method("MojnoNajat", &korich_gnom::MojnoNajat)
        .method("PostaviliIgrushku", &korich_gnom::PostaviliIgrushku);
}

}  // namespace raduga
