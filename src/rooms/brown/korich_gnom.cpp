/*
 * Answers taps with two animations in turn, and separately counts calls to PostaviliIgrushku until
 * the applause is due. The two paths share only the sound player.
 */
#include "rooms/brown/korich_gnom.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr int kAllToys = 11;
}

void korich_gnom::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

// The gate is cleared by the end of either clip, through MojnoNajat.
void korich_gnom::NajaliGnomika() {
    if (!raduga::passGate(ujeNajali)) return;
    if (cheshet) {
        if (aus) aus->play();
        if (anim) anim->fire("cheshet");
    } else if (anim) {
        anim->fire("kachaet");
    }
    // Flipped only by taps that passed the gate: from false, the first fires kachaet and the
    // second cheshet with its sound.
    cheshet = !cheshet;
}

void korich_gnom::MojnoNajat() { ujeNajali = false; }

void korich_gnom::PostaviliIgrushku() {
    // The increment stands first so that it counts even without a player; equality keeps a twelfth
    // call silent.
    if (++kolichestvoIgrushek == kAllToys && aus) aus->playOver(aplodismenti);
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
