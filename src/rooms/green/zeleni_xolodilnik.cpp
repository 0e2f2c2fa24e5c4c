/*
 * A tap that passes the gate starts one sequence, which opens or closes the door according to
 * otkrit. Every sound shares one player, so the hum follows the opening clip only after that
 * clip's length has passed. The gate opens again at the very end, so the door never gets a second
 * command halfway.
 */
#include "rooms/green/zeleni_xolodilnik.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kSettle = 1;
}  // namespace

void zeleni_xolodilnik::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void zeleni_xolodilnik::playClip(const SoundClip* c, bool looping) {
    if (!aus) return;
    aus->loop = looping;
    aus->clip = c;
    aus->play();
}

void zeleni_xolodilnik::NajaliNaXolodilnik() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("OtkritXolodilnik");
}

Sequence zeleni_xolodilnik::OtkritXolodilnik() {
    if (!otkrit) {
        playClip(xotkrivaem, false);
        if (anim) anim->fire("otkrit");
        // With no opening clip the wait is 0 and the sequence goes straight on.
        co_await wait(xotkrivaem ? xotkrivaem->length : 0);
        playClip(xrabotaet, true);  // hums while the door is open
    } else {
        if (aus) aus->stop();
        playClip(xzakrivaem, false);
        if (anim) anim->fire("zakrit");
    }
    otkrit = !otkrit;
    // A 2 s opening clip keeps taps out for about 3 s in all, a closing for about 1 s.
    co_await wait(kSettle);
    ujeNajali = false;
}

void zeleni_xolodilnik::reflect(TypeBuilder<zeleni_xolodilnik>& t) {
    t.field("xotkrivaem", &zeleni_xolodilnik::xotkrivaem)
        .field("xzakrivaem", &zeleni_xolodilnik::xzakrivaem)
        .field("xrabotaet", &zeleni_xolodilnik::xrabotaet)
        .field("ujeNajali", &zeleni_xolodilnik::ujeNajali)
        .field("otkrit", &zeleni_xolodilnik::otkrit);
    t.method("NajaliNaXolodilnik", &zeleni_xolodilnik::NajaliNaXolodilnik)
        .method("OtkritXolodilnik", &zeleni_xolodilnik::OtkritXolodilnik);
}

}  // namespace raduga
