/*
 * Runs one walk per tap, for mish and xomyak in turn. NajaliNaDirku passes the gate on ujeNajali
 * and starts NachatDvijenie, which brings the animal out, waits for its walk and hands over to
 * PostavitNaMesto; that puts everything back and reopens the gate about 7.5 seconds after the tap.
 * ocheredXomyaka picks the animal, its goal and what the eyes do, so it must not change until the
 * reset is done. Meanwhile update moves the pupils while sledimZaObektom is set.
 */
#include "rooms/white/beli_dirka.h"

#include "conventions/TapGate.h"
#include "rooms/conventions/PupilFollow.h"
#include "rooms/conventions/Shown.h"

namespace raduga {

namespace {
constexpr float kPeek = 0.5f;
constexpr float kTrip = 7;
constexpr float kPupilsBack = 0.3f;

Vec3 worldOf(const ObjRef& o, Vec3 fallback = {}) {
    Node* g = o.get();
    return g ? g->transform().position() : fallback;
}
Vec3 localOf(const ObjRef& o) {
    Node* g = o.get();
    return g ? g->transform().localPosition() : Vec3{};
}
}  // namespace

void beli_dirka::start() {
    // Local, because the walk and the return work in the parent's space; this one position, taken
    // from mish, serves both animals.
    startPos = localOf(mish);
    lZrachokStartPos = worldOf(lZrachok);
    pZrachokStartPos = worldOf(pZrachok);
    aus = node()->get<SoundPlayer>();
}

void beli_dirka::update() {
    if (!sledimZaObektom) return;
    Node* h = xomyak.get();
    if (!h) return;
    const Vec3 target = h->transform().position();
    rooms::placePupil(lZrachok, lZrachokStartPos, target, factor, limit);
    rooms::placePupil(pZrachok, pZrachokStartPos, target, factor, limit);
}

void beli_dirka::NajaliNaDirku() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("NachatDvijenie");
}

Sequence beli_dirka::NachatDvijenie() {
    if (aus) aus->play();
    co_await wait(kPeek);
    if (Node* a = animal()) {
        a->setLive(true);
        const ObjRef& to = ocheredXomyaka ? xomyakfinishPos : finishPos;
        // The marker's local position is used as it is, so marker and animal need parents with the
        // same frame for the walk to end on it.
        Tween::moveInParent(a, localOf(to), kTrip);
    }
    if (ocheredXomyaka) {
        sledimZaObektom = true;
    } else {
        rooms::setShown(lGlaz, true);
        rooms::setShown(pGlaz, true);
    }
    co_await wait(kTrip);
    PostavitNaMesto();
}

void beli_dirka::PostavitNaMesto() {
    if (ocheredXomyaka) {
        // Following stops first, or update would keep placing the pupils against the tweens that
        // bring them back.
        sledimZaObektom = false;
        if (Node* l = lZrachok.get()) Tween::move(l, lZrachokStartPos, kPupilsBack);
        if (Node* p = pZrachok.get()) Tween::move(p, pZrachokStartPos, kPupilsBack);
    } else {
        rooms::setShown(lGlaz, false);
        rooms::setShown(pGlaz, false);
    }
    if (Node* a = animal()) {
        // The walk's tween may still take its last step this frame; it must not undo the return.
        Tween::cancel(a);
        a->setLive(false);
        a->transform().setLocalPosition(startPos);
    }
    ujeNajali = false;
    // Flipped last, since animal() and the branch above read it: a turn of mish (false) ends here
    // as true, and the next tap sends xomyak.
    ocheredXomyaka = !ocheredXomyaka;
}

void beli_dirka::reflect(TypeBuilder<beli_dirka>& t) {
    t.field("factor", &beli_dirka::factor)
        .field("limit", &beli_dirka::limit)
        .field("mish", &beli_dirka::mish)
        .field("xomyak", &beli_dirka::xomyak)
        .field("finishPos", &beli_dirka::finishPos)
        .field("xomyakfinishPos", &beli_dirka::xomyakfinishPos)
        .field("lGlaz", &beli_dirka::lGlaz)
        .field("pGlaz", &beli_dirka::pGlaz)
        .field("lZrachok", &beli_dirka::lZrachok)
        .field("pZrachok", &beli_dirka::pZrachok)
        .field("ujeNajali", &beli_dirka::ujeNajali)
        .field("ocheredXomyaka", &beli_dirka::ocheredXomyaka)
        .field("sledimZaObektom", &beli_dirka::sledimZaObektom);
    t.method("NajaliNaDirku", &beli_dirka::NajaliNaDirku)
        .method("NachatDvijenie", &beli_dirka::NachatDvijenie)
        .method("PostavitNaMesto", &beli_dirka::PostavitNaMesto);
}

}  // namespace raduga
