/*
 * NacahatSlejku sets sledim and starts the sound and the head's bob; from then on update moves
 * both pupils towards target in each frame. VernutGlaza ends this and puts the pupils back at the
 * local places recorded in start. The flag animPlayed, set through SetAnimPlay and
 * SetAnimPlayFalse, blocks only a new start, not a watch already running. The whimper and the fade
 * share none of this state.
 */
#include "rooms/pink/rozovi_sobachka.h"

#include "rooms/conventions/PupilFollow.h"

namespace raduga {

namespace {
constexpr float kBob = 0.15f;
constexpr float kBobTime = 0.3f;
constexpr float kFadeStep = 0.01f;
// A hundred float steps of 0.01 leave a crumb above 0; below this the sound counts as faded.
constexpr float kSilent = kFadeStep / 2;

// A missing pupil gives a zero vector instead of failing; setLocal and followLocal skip a missing
// node as well.
Vec3 localOf(const ObjRef& o) {
    const Node* g = o.get();
    return g ? g->transform().localPosition() : Vec3{};
}
void setLocal(const ObjRef& o, Vec3 p) {
    if (Node* g = o.get()) g->transform().setLocalPosition(p);
}
}  // namespace

void rozovi_sobachka::start() {
    lZrachokLocalStartPos = localOf(lZrachok);
    pZrachoklocalStartPos = localOf(pZrachok);
    if (Node* h = golova.get()) golovaY = h->transform().position().y;
}

// The target in the pupil's own frame, less its recorded local start: the pupil leans towards it.
void rozovi_sobachka::followLocal(const ObjRef& pupil, Vec3 localStart) const {
    Node* p = pupil.get();
    const Node* t = target.get();
    if (!p || !t) return;
    const Vec3 seen = p->transform().worldToLocal(t->transform().position());
    // Counted from the recorded start, not from the present place, so the shifts do not add up
    // from frame to frame.
    p->transform().setLocalPosition(localStart + rooms::pupilOffset(localStart, seen, factor, limit));
}

void rozovi_sobachka::update() {
    if (!sledim) return;
    followLocal(lZrachok, lZrachokLocalStartPos);
    followLocal(pZrachok, pZrachoklocalStartPos);
}

void rozovi_sobachka::NacahatSlejku() {
    if (animPlayed) return;
    if (Animator* h = xomyakAnim.get()) h->setEnabled(false);
    sledim = true;
    if (SoundPlayer* a = sobachkaAus.get()) a->play();
    if (Node* g = golova.get()) {
        // A second toy picked up while he still bobs must not stack a second bob on the first.
        Tween::cancel(g);
        // The low point is fixed by golovaY: a head that started at 2 goes down to 1.85 every
        // time, however often toys are picked up. The bob runs on until it is cancelled.
        Tween::moveY(g, golovaY - kBob, kBobTime).pingPong(-1);
    }
}

void rozovi_sobachka::VernutGlaza() {
    if (SoundPlayer* a = sobachkaAus.get()) a->pause();
    // If this stayed set, the next update would move the pupils away from their start again.
    sledim = false;
    if (Animator* h = xomyakAnim.get()) h->setEnabled(true);
    setLocal(lZrachok, lZrachokLocalStartPos);
    setLocal(pZrachok, pZrachoklocalStartPos);
    if (Node* g = golova.get()) Tween::cancel(g);
}

void rozovi_sobachka::SetAnimPlay(bool played) { animPlayed = played; }
void rozovi_sobachka::SetAnimPlayFalse() { animPlayed = false; }

void rozovi_sobachka::SobachkaSkulti() {
    if (SoundPlayer* a = skulitAus.get()) a->play();
}

void rozovi_sobachka::PrekratitSkulit() {
    if (SoundPlayer* a = skulitAus.get()) a->stop();
}

Sequence rozovi_sobachka::PriglushitZvuk(SoundPlayer* source) {
    if (!source) co_return;
    const float was = source->volume;
    Ref<SoundPlayer> s(source);  // the source may go with its object between frames
    // One step a frame, so the length depends on the frame rate: from volume 1 it takes 100
    // frames, about 1.7 s at 60 frames a second.
    while (s && s->volume > 0) {
        float v = s->volume - kFadeStep;
        s->setVolume(v < kSilent ? 0 : v);
        co_await frameEnd();
    }
    if (!s) co_return;
    // Stopped first, so the restored volume is not heard.
    s->stop();
    s->setVolume(was);
}

Sequence rozovi_sobachka::muffleSoundOf(Node* holder) {
    // Without a holder, or a sound on it, the source is null and the fade ends at once.
    return PriglushitZvuk(holder ? holder->get<SoundPlayer>() : nullptr);
}

void rozovi_sobachka::reflect(TypeBuilder<rozovi_sobachka>& t) {
    t.field("factor", &rozovi_sobachka::factor)
        .field("limit", &rozovi_sobachka::limit)
        .field("sledim", &rozovi_sobachka::sledim)
        .field("lZrachok", &rozovi_sobachka::lZrachok)
        .field("pZrachok", &rozovi_sobachka::pZrachok)
        .field("target", &rozovi_sobachka::target)
        .field("xomyakAnim", &rozovi_sobachka::xomyakAnim)
        .field("sobachkaAus", &rozovi_sobachka::sobachkaAus)
        .field("skulitAus", &rozovi_sobachka::skulitAus)
        .field("golova", &rozovi_sobachka::golova)
        .field("animPlayed", &rozovi_sobachka::animPlayed);
    t.method("NacahatSlejku", &rozovi_sobachka::NacahatSlejku)
        .method("VernutGlaza", &rozovi_sobachka::VernutGlaza)
        .method("SetAnimPlay", &rozovi_sobachka::SetAnimPlay)
        .method("SetAnimPlayFalse", &rozovi_sobachka::SetAnimPlayFalse)
        .method("SobachkaSkulti", &rozovi_sobachka::SobachkaSkulti)
        .method("PrekratitSkulit", &rozovi_sobachka::PrekratitSkulit);
    // The scene's binding names the object whose audio source fades.
    t.method("PriglushitZvuk", &rozovi_sobachka::muffleSoundOf);
}

}  // namespace raduga
