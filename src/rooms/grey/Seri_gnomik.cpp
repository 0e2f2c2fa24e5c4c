/*
 * Both instruments run through igrat and stopTune and differ only in the Tune they pass. A tap
 * shuts the shared gate, starts the gnome, the sound and the hamster, and schedules the tune's
 * ending by name. That ending, one of the two Otklyuchit methods, fires the closing triggers and
 * opens the gate for either instrument.
 */
#include "rooms/grey/Seri_gnomik.h"

#include "conventions/TapGate.h"

namespace raduga {

// The gnome's and the hamster's triggers of one instrument, and the call that ends its tune.
struct Seri_gnomik::Tune {
    const char* gnomStart;
    const char* hamsterStart;
    const char* gnomEnd;
    // Called by name through callLater, so it has to agree with a method name registered in
    // reflect.
    const char* konec;
};

namespace {
// One trigger ends the hamster's part in both tunes, so it stays out of Tune.
constexpr const char* kHamsterEnd = "off";
}

static constexpr Seri_gnomik::Tune kViolin{"skripka", "sherlok", "skripkafinish", "OtklyuchitSkripku"};
static constexpr Seri_gnomik::Tune kSaxophone{"saksofon", "koleso", "saksofonfinish", "OtklyuchitSaksofon"};

void Seri_gnomik::fire(const Ref<Animator>& a, const char* trigger) const {
    if (Animator* x = a.get()) x->fire(trigger);
}

void Seri_gnomik::igrat(const ObjRef& instrument, const Tune& tune) {
    if (!raduga::passGate(ujeNajali)) return;
    Node* i = instrument.get();
    SoundPlayer* aus = i ? i->get<SoundPlayer>() : nullptr;
    fire(gnomikAnim, tune.gnomStart);
    if (aus) aus->play();
    fire(xomyakAnim, tune.hamsterStart);
    // Scheduled even when the instrument or its player is missing: stopTune is what clears
    // ujeNajali, and without this call both instruments would stay shut.
    callLater(tune.konec, raduga::clipLength(aus));
}

void Seri_gnomik::stopTune(const Tune& tune) {
    fire(gnomikAnim, tune.gnomEnd);
    fire(xomyakAnim, kHamsterEnd);
    ujeNajali = false;
}

void Seri_gnomik::NajaliNaSkripku() { igrat(skripka, kViolin); }
void Seri_gnomik::NajaliNaSaksofon() { igrat(saksofon, kSaxophone); }
void Seri_gnomik::OtklyuchitSkripku() { stopTune(kViolin); }
void Seri_gnomik::OtklyuchitSaksofon() { stopTune(kSaxophone); }

void Seri_gnomik::reflect(TypeBuilder<Seri_gnomik>& t) {
    t.field("saksofon", &Seri_gnomik::saksofon)
        .field("skripka", &Seri_gnomik::skripka)
        .field("xomyakAnim", &Seri_gnomik::xomyakAnim)
        .field("gnomikAnim", &Seri_gnomik::gnomikAnim)
        .field("ujeNajali", &Seri_gnomik::ujeNajali);
    t.method("NajaliNaSkripku", &Seri_gnomik::NajaliNaSkripku)
        .method("NajaliNaSaksofon", &Seri_gnomik::NajaliNaSaksofon)
        .method("OtklyuchitSkripku", &Seri_gnomik::OtklyuchitSkripku)
        .method("OtklyuchitSaksofon", &Seri_gnomik::OtklyuchitSaksofon);
}

}  // namespace raduga
