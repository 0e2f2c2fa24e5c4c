/*
 * Switches the black room between day and night. onTap flips svetVklyuchen, moves the switch and
 * starts NajaliNaViklyuchatel, which reads that flag and runs the night or the day branch in timed
 * steps. The gate stays closed until the sequence ends, so the flag cannot flip halfway through.
 */
#include "rooms/black/cherni_lampa.h"

#include "conventions/TapGate.h"
#include "rooms/black/cherni_gnom.h"
#include "rooms/black/cherni_mish.h"
#include "rooms/conventions/Shown.h"

namespace raduga {

namespace {
constexpr float kSwitchTravel = 0.4f;
constexpr float kSwitchHalf = 0.2f;
constexpr float kStep = 0.2f;
constexpr float kFallAsleep = 1.5f;
constexpr float kNightIn = 1;
constexpr float kDayIn = 0.5f;
constexpr float kBlindsUp = 0.3f;

// Keeps the current x and z, so only the height changes.
void scaleY(Node* o, float to, float seconds) {
    const Vec3 s = o->transform().localScale();
    Tween::scale(o, {s.x, to, s.z}, seconds);
}
void stopIfPlaying(SoundPlayer* a) {
    if (a && a->isPlaying()) a->stop();
}
}  // namespace

void cherni_lampa::start() {
    aus = node()->get<SoundPlayer>();
    // The target is worked out once from the resting height, for example 1.0 gives 1.4, so
    // repeated pulls do not drift.
    if (Node* v = viklyuchatel.get()) viklyuchatelY = v->transform().localPosition().y + kSwitchTravel;
}

void cherni_lampa::onTap(PointerEvent&) {
    if (!raduga::passGate(ujeNajali)) return;
    // Must flip before the sequence starts, as the sound and the branch below depend on the new
    // value.
    svetVklyuchen = !svetVklyuchen;
    if (aus) aus->playOver(svetVklyuchen ? lampaOn : lampaOff);
    if (Node* v = viklyuchatel.get()) Tween::moveInParentY(v, viklyuchatelY, kSwitchHalf).pingPong(1);
    startSequence("NajaliNaViklyuchatel");
}

void cherni_lampa::setAsleep(bool asleep) {
    // This is the flag NajaliGnoma tests before it lets him yawn.
    if (cherni_gnom* g = cherniGnom.get()) g->idetSon = asleep;
}

Sequence cherni_lampa::NajaliNaViklyuchatel() {
    co_await wait(kStep);
    for (const ObjRef& o : massivOtklyuchit) rooms::setShown(o, svetVklyuchen);
    co_await wait(kStep);
    if (!svetVklyuchen) {
        // Set ahead of the animation, so a tap can't make him yawn while he is falling asleep.
        setAsleep(true);
        if (Animator* g = gnomAnim.get()) g->fire("spit");
        if (SoundPlayer* a = gnomAus.get()) a->play();
        co_await wait(kFallAsleep);
        if (SoundPlayer* a = nachalaSna.get()) a->play();
        if (Node* s = son.get()) Tween::alpha(s, 1, kNightIn);
        if (Node* j = jalyuzi.get()) scaleY(j, kBlindsUp, kNightIn);
        co_await wait(kNightIn);
        if (cherni_mish* m = MishSPopkornom.get()) m->NachatSon();
        co_await wait(kStep);
    } else {
        Node* s = son.get();
        Node* j = jalyuzi.get();
        // The night tweens act on the same nodes, so they are cancelled before the opposite ones
        // start.
        if (s) Tween::cancel(s);
        if (j) Tween::cancel(j);
        if (s) Tween::alpha(s, 0, kDayIn);
        if (j) scaleY(j, 1, kDayIn);
        if (cherni_mish* m = MishSPopkornom.get()) m->ZakonchitSon();
        co_await wait(kDayIn);
        if (Animator* g = gnomAnim.get()) g->fire("nespit");
        stopIfPlaying(gnomAus.get());
        stopIfPlaying(nachalaSna.get());
        // Comes after his waking animation has been fired and the sleep sounds stopped, so a yawn
        // cannot be cut off by them.
        setAsleep(false);
        co_await wait(kStep);
    }
    // Reached 3.1 s after a tap for night and 1.1 s for day.
    ujeNajali = false;
}

void cherni_lampa::reflect(TypeBuilder<cherni_lampa>& t) {
    t.field("massivOtklyuchit", &cherni_lampa::massivOtklyuchit)
        .field("viklyuchatel", &cherni_lampa::viklyuchatel)
        .field("son", &cherni_lampa::son)
        .field("jalyuzi", &cherni_lampa::jalyuzi)
        .field("lampaOn", &cherni_lampa::lampaOn)
        .field("lampaOff", &cherni_lampa::lampaOff)
        .field("gnomAnim", &cherni_lampa::gnomAnim)
        .field("gnomAus", &cherni_lampa::gnomAus)
        .field("nachalaSna", &cherni_lampa::nachalaSna)
        .field("MishSPopkornom", &cherni_lampa::MishSPopkornom)
        .field("cherniGnom", &cherni_lampa::cherniGnom)
        .field("svetVklyuchen", &cherni_lampa::svetVklyuchen)
        .field("ujeNajali", &cherni_lampa::ujeNajali);
    t.method("NajaliNaViklyuchatel", &cherni_lampa::NajaliNaViklyuchatel);
}

}  // namespace raduga
