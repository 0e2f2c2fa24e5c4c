#include "rooms/grey/Seri_gnomik.h"

#include "conventions/TapGate.h"

namespace raduga {

// The gnome's and the hamster's triggers of one instrument, and the call that ends its tune.
struct Seri_gnomik::Tune {
    const char* gnomStart;
    const char* xomyakStart;
    const char* gnomEnd;
    const char* konec;
};

namespace {
constexpr const char* kXomyakEnd = "off";
}

static constexpr Seri_gnomik::Tune kSkripka{"skripka", "sherlok", "skripkafinish", "OtklyuchitSkripku"};
static constexpr Seri_gnomik::Tune kSaksofon{"saksofon", "koleso", "saksofonfinish", "OtklyuchitSaksofon"};

void Seri_gnomik::fire(const Ref<Animator>& a, const char* trigger) const {
    if (Animator* x = a.get()) x->fire(trigger);
}

void Seri_gnomik::igrat(const ObjRef& instrument, const Tune& tune) {
    if (!raduga::passGate(ujeNajali)) return;
    Node* i = instrument.get();
    SoundPlayer* aus = i ? i->get<SoundPlayer>() : nullptr;
    fire(gnomikAnim, tune.gnomStart);
    if (aus) aus->play();
    fire(xomyakAnim, tune.xomyakStart);
    callLater(tune.konec, raduga::clipLength(aus));
}

void Seri_gnomik::zakonchit(const Tune& tune) {
    fire(gnomikAnim, tune.gnomEnd);
    fire(xomyakAnim, kXomyakEnd);
    ujeNajali = false;
}

void Seri_gnomik::NajaliNaSkripku() { igrat(skripka, kSkripka); }
void Seri_gnomik::NajaliNaSaksofon() { igrat(saksofon, kSaksofon); }
void Seri_gnomik::OtklyuchitSkripku() { zakonchit(kSkripka); }
void Seri_gnomik::OtklyuchitSaksofon() { zakonchit(kSaksofon); }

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
