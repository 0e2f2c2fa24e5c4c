/*
 * A tap shuts the gate, starts the sound and grows the mouse; VernutMish later shrinks it, and
 * MojbnoNajat hides it and opens the gate. With a 2 s sound the shrinking starts at 1.7 s and the
 * gate opens at about 2 s.
 */
#include "rooms/grey/seri_mish.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kGrow = 0.3f;
constexpr Vec3 kOut{1, 1, 0};
constexpr Vec3 kIn{0.5f, 0.5f, 0};
}  // namespace

void seri_mish::start() { aus = node()->get<SoundPlayer>(); }

void seri_mish::NajaliNaNorku() {
    if (!raduga::passGate(ujeNajali)) return;
    if (aus) aus->play();
    if (Node* m = mish.get()) {
        m->setLive(true);
        Tween::scale(m, kOut, kGrow);
    }
    // It shrinks during the sound's last 0.3 s.
    callLater("VernutMish", raduga::clipLength(aus) - kGrow);
}

void seri_mish::VernutMish() {
    Node* m = mish.get();
    // With no mouse there is no tween whose end could open the gate, so it is opened directly.
    if (!m) {
        MojbnoNajat();
        return;
    }
    Tween::scale(m, kIn, kGrow).then(this, "MojbnoNajat");
}

void seri_mish::MojbnoNajat() {
    ujeNajali = false;
    if (Node* m = mish.get()) m->setLive(false);
}

void seri_mish::reflect(TypeBuilder<seri_mish>& t) {
    t.field("mish", &seri_mish::mish).field("ujeNajali", &seri_mish::ujeNajali);
    t.method("NajaliNaNorku", &seri_mish::NajaliNaNorku)
        .method("VernutMish", &seri_mish::VernutMish)
        .method("MojbnoNajat", &seri_mish::MojbnoNajat);
}

}  // namespace raduga
