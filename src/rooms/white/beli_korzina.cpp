/*
 * Fades musor out on a tap and leaves MojnoNajat, called later by name, to fade it in and reopen
 * the gate.
 */
#include "rooms/white/beli_korzina.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kVanish = 0.5f;
constexpr float kBack = 5;
constexpr float kReappear = 0.1f;
}  // namespace

void beli_korzina::start() { aus = node()->get<SoundPlayer>(); }

void beli_korzina::NajaliNaKarzinu() {
    if (!raduga::passGate(ujeNajali)) return;
    if (aus) aus->play();
    if (Node* m = musor.get()) Tween::alpha(m, 0, kVanish);
    // Counted from the tap, not from the end of the fade: 0.5 seconds fading, then about 4.5
    // unseen.
    callLater("MojnoNajat", kBack);
}

void beli_korzina::MojnoNajat() {
    if (Node* m = musor.get()) Tween::alpha(m, 1, kReappear);
    ujeNajali = false;
}

void beli_korzina::reflect(TypeBuilder<beli_korzina>& t) {
    t.field("musor", &beli_korzina::musor).field("ujeNajali", &beli_korzina::ujeNajali);
    t.method("NajaliNaKarzinu", &beli_korzina::NajaliNaKarzinu).method("MojnoNajat", &beli_korzina::MojnoNajat);
}

}  // namespace raduga
