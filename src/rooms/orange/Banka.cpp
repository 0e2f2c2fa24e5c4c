/*
 * Two tap handlers share the flag ujeNajali but read it differently. NajaliNaBanku closes it on
 * this jar and both neighbours and starts PeremeshatBanki, which reopens all three when the swap
 * is over. BankaUOranjevo reads it as the side the jar stands on and has mojnoNajat as its gate,
 * which MojnoNajat opens again.
 */
#include "rooms/orange/Banka.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kLift = 1.6f;
constexpr float kStep = 0.6f;
constexpr float kAside = -2.8f;
constexpr float kSlide = 1;
constexpr float kSpinAfter = 0.3f;
constexpr float kRollAfter = 0.6f;

Banka* jarOf(const ObjRef& o) {
    Node* g = o.get();
    return g ? g->get<Banka>() : nullptr;
}
void lock(const ObjRef& o, bool on) {
    if (Banka* b = jarOf(o)) b->ujeNajali = on;
}
}  // namespace

void Banka::start() {
    startX = transform().localPosition().x;
    aus = node()->get<SoundPlayer>();
}

void Banka::NajaliNaBanku() {
    if (ujeNajali) return;
    ujeNajali = true;
    lock(sosedBanka, true);
    lock(sosedBanka2, true);
    startSequence("PeremeshatBanki");
}

// Three steps of 0.6 s, 1.8 s in all: up by 1.6, across, down. The waits match the tween lengths,
// so one move is over when the next begins.
Sequence Banka::PeremeshatBanki() {
    Node* self = node();
    Tween::moveInParentY(self, transform().localPosition().y + kLift, kStep);
    co_await wait(kStep);
    if (Node* n = sosedBanka.get()) {
        // Both places are read before either jar moves: with x at 1 and 3, this jar goes to 3 and
        // the neighbour to 1.
        const float mine = transform().localPosition().x, theirs = n->transform().localPosition().x;
        Tween::moveInParentX(self, theirs, kStep);
        Tween::moveInParentX(n, mine, kStep);
    }
    co_await wait(kStep);
    if (Node* n = sosedBanka.get()) Tween::moveInParentY(self, n->transform().localPosition().y, kStep);
    co_await wait(kStep);
    ujeNajali = false;
    lock(sosedBanka, false);
    lock(sosedBanka2, false);
}

void Banka::BankaUOranjevo() {
    if (!mojnoNajat) return;
    mojnoNajat = false;
    const bool home = !ujeNajali;
    const float target = home ? kAside : startX;
    Tween::moveInParentX(node(), target, kSlide).curve(Ease::OutBack);
    // Counted from the tap, the jar slides from 0 to 1 s, the mouse spins from 0.3 to 1.3 s and
    // moves from 0.6 to 1.6 s.
    if (Node* m = mish.get()) {
        // It rolls the way it goes: clockwise to the left, back the other way.
        Tween::orbit(m, {0, 0, home ? -1.0f : 1.0f}, 360, kSlide).after(kSpinAfter);
        Tween::moveX(m, target, kSlide).after(kRollAfter);
    }
    if (aus) aus->play();
    raduga::clearAfterClip(*this, aus);
    ujeNajali = !ujeNajali;
}

void Banka::MojnoNajat() { mojnoNajat = true; }

void Banka::reflect(TypeBuilder<Banka>& t) {
    t.field("sosedBanka", &Banka::sosedBanka)
        .field("sosedBanka2", &Banka::sosedBanka2)
        .field("mish", &Banka::mish)
        .field("ujeNajali", &Banka::ujeNajali)
        .field("mojnoNajat", &Banka::mojnoNajat);
    t.method("NajaliNaBanku", &Banka::NajaliNaBanku)
        .method("BankaUOranjevo", &Banka::BankaUOranjevo)
        .method("PeremeshatBanki", &Banka::PeremeshatBanki)
        .method("MojnoNajat", &Banka::MojnoNajat);
}

}  // namespace raduga
