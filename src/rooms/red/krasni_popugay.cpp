/*
 * A tap that passes the gate starts one timed sequence: trigger and sound at 0 s, the sound again
 * at 3 s, the gate open at 6 s. These are fixed waits, so a longer clip would need them changed
 * too.
 */
#include "rooms/red/krasni_popugay.h"

#include "conventions/TapGate.h"

namespace raduga {

void krasni_popugay::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void krasni_popugay::NajaliPopgaya() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("ObrabotatNajatie");
}

Sequence krasni_popugay::ObrabotatNajatie() {
    raduga::fireAndPlay(anim, aus, "on");
    co_await wait(3.0f);
    if (aus) aus->play();
    co_await wait(3.0f);
    ujeNajali = false;
}

void krasni_popugay::reflect(TypeBuilder<krasni_popugay>& t) {
    t.field("ujeNajali", &krasni_popugay::ujeNajali);
    t.method("NajaliPopgaya", &krasni_popugay::NajaliPopgaya)
        .method("ObrabotatNajatie", &krasni_popugay::ObrabotatNajatie);
}

}  // namespace raduga
