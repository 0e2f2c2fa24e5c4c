/*
 * Flies the bird for a fixed time per tap and turns two pupils after it. ujeNajali is both the tap
 * gate and the sign that a flight is on: NajaliPtichku passes it, update follows the bird while it
 * is set, and LetiPtichka clears it after 3.5 seconds.
 */
#include "rooms/white/beli_ptichka.h"

#include "conventions/TapGate.h"
#include "rooms/conventions/PupilFollow.h"

namespace raduga {

namespace {
constexpr float kFlight = 3.5f;
constexpr float kPupilsBack = 0.3f;
}  // namespace

void beli_ptichka::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
    // World rest positions, read before a flight has moved the pupils; the return tweens aim at
    // them.
    if (Node* l = lZrachok.get()) lZrachokStartPos = l->transform().position();
    if (Node* p = pZrachok.get()) pZrachokStartPos = p->transform().position();
}

void beli_ptichka::update() {
    if (!ujeNajali) return;
    const Vec3 bird = transform().position();
    rooms::placePupil(lZrachok, lZrachokStartPos, bird, factor, limit);
    rooms::placePupil(pZrachok, pZrachokStartPos, bird, factor, limit);
}

void beli_ptichka::NajaliPtichku() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("LetiPtichka");
}

Sequence beli_ptichka::LetiPtichka() {
    if (anim) anim->setEnabled(true);
    if (aus) aus->play();
    co_await wait(kFlight);
    if (anim) anim->setEnabled(false);
    if (aus) aus->stop();
    if (Node* l = lZrachok.get()) Tween::move(l, lZrachokStartPos, kPupilsBack);
    if (Node* p = pZrachok.get()) Tween::move(p, pZrachokStartPos, kPupilsBack);
    // No wait stands between the tweens and this line, so update cannot run in between and move
    // the pupils again.
    ujeNajali = false;
}

void beli_ptichka::reflect(TypeBuilder<beli_ptichka>& t) {
    t.field("factor", &beli_ptichka::factor)
        .field("limit", &beli_ptichka::limit)
        .field("lZrachok", &beli_ptichka::lZrachok)
        .field("pZrachok", &beli_ptichka::pZrachok)
        .field("ujeNajali", &beli_ptichka::ujeNajali);
    t.method("NajaliPtichku", &beli_ptichka::NajaliPtichku).method("LetiPtichka", &beli_ptichka::LetiPtichka);
}

}  // namespace raduga
