/*
 * The eyes have one target at a time: NacahatSlejku sets it, update moves both pupils towards it
 * every frame, and VernutGlaza lets go and glides them back. Callers that finish with an object
 * use VernutGlazaOt, which checks that the eyes are still on it. Placed figures are counted, and
 * the sixth shows the mouse, which becomes the target itself until it has faded.
 */
#include "rooms/lightblue/goluboy_ulitka.h"

#include "conventions/TapGate.h"
#include "rooms/conventions/PupilFollow.h"

namespace raduga {

namespace {
constexpr float kEyesBack = 0.2f;
constexpr float kMouseFade = 0.5f;
constexpr int kFiguresForTheMouse = 6;

Vec3 worldPos(const ObjRef& o) {
    Node* g = o.get();
    return g ? g->transform().position() : Vec3{};
}

// The offset is added to the resting position and not to the current one, so it doesn't build up
// from frame to frame.
void follow(const ObjRef& pupil, Vec3 start, Vec3 target, float factor, float limit) {
    if (Node* p = pupil.get()) p->transform().setPosition(start + rooms::pupilOffset(start, target, factor, limit));
}
}  // namespace

void goluboy_ulitka::start() {
    // Both pupils must be at rest here, since following and returning are both measured from these
    // points.
    lZrachokStartPos = worldPos(lZrachok);
    pZrachokStartPos = worldPos(pZrachok);
}

void goluboy_ulitka::update() {
    Node* t = target.get();
    // A target that no longer resolves leaves the pupils where they are.
    if (!sledim || !t) return;
    const Vec3 at = t->transform().position();
    follow(lZrachok, lZrachokStartPos, at, factor, limit);
    follow(pZrachok, pZrachokStartPos, at, factor, limit);
}

void goluboy_ulitka::NacahatSlejku(Node* t) {
    target = t;
    sledim = true;
}

void goluboy_ulitka::VernutGlaza() {
    // Cleared so that update stops placing the pupils; otherwise it would overwrite the two tweens
    // each frame.
    sledim = false;
    if (Node* p = lZrachok.get()) Tween::move(p, lZrachokStartPos, kEyesBack);
    if (Node* p = pZrachok.get()) Tween::move(p, pZrachokStartPos, kEyesBack);
}

// Only the thing the eyes follow sends them home: a piece landing home or the mouse fading must not
// take them off another piece in hand meanwhile.
void goluboy_ulitka::VernutGlazaOt(Node* watched) {
    if (!sledim || target.get() == watched) VernutGlaza();
}

void goluboy_ulitka::MouseGone() { VernutGlazaOt(mish.get()); }

void goluboy_ulitka::PostaviliFiguru() {
    // Equality, not a minimum: calls one to five only count, the sixth brings the mouse, and later
    // ones can't bring it again.
    if (++postavili != kFiguresForTheMouse) return;
    Node* m = mish.get();
    if (!m) return;
    m->setLive(true);
    // Takes the eyes from whatever they followed; a piece picked up while the mouse is out takes
    // them back, and MouseGone then leaves them alone.
    NacahatSlejku(m);
    // The mouse stays while it speaks, then fades, and the eyes come home.
    Tween::alpha(m, 0, kMouseFade).after(raduga::clipLength(m->get<SoundPlayer>())).then(this, "MouseGone");
}

void goluboy_ulitka::reflect(TypeBuilder<goluboy_ulitka>& t) {
    t.field("factor", &goluboy_ulitka::factor)
        .field("limit", &goluboy_ulitka::limit)
        .field("lZrachok", &goluboy_ulitka::lZrachok)
        .field("pZrachok", &goluboy_ulitka::pZrachok)
        .field("mish", &goluboy_ulitka::mish)
        .field("sledim", &goluboy_ulitka::sledim)
        .field("target", &goluboy_ulitka::target)
        .field("postavili", &goluboy_ulitka::postavili);
    t.method("NacahatSlejku", &goluboy_ulitka::NacahatSlejku)
        .method("VernutGlaza", &goluboy_ulitka::VernutGlaza)
        .method("MouseGone", &goluboy_ulitka::MouseGone)
        .method("PostaviliFiguru", &goluboy_ulitka::PostaviliFiguru);
}

}  // namespace raduga
