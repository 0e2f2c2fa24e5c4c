/*
 * Sends four heroes out of the book in a timed run. ZapustitGeroyev starts a run after a delay and
 * NajaliNaKnig starts one at once; both use ShowHeroes, which goes through kHeroes in order and
 * sets mojnoNajat at the end. That flag is false by default, so taps are refused until a run has
 * finished.
 */
#include "rooms/yellow/jelti_kreslo.h"

namespace raduga {

namespace {
constexpr float kFirstLine = 0.8f;
constexpr float kFirstRunDelay = 2;
constexpr float kGrow = 1;
constexpr float kOut = 1.2f;
constexpr float kWalk = 20;

struct Hero {
    // A pointer to member, so the constant table can name a prefab that is read from the instance
    // at spawn time.
    const Template* jelti_kreslo::*prefab;
    float rise;
    float walkSeconds;
    float pauseAfter;
};
constexpr Hero kHeroes[] = {
    {&jelti_kreslo::princesaPrefab, 1.8f, 5, 1},
    {&jelti_kreslo::princPrefab, 1, 5, 1},
    {&jelti_kreslo::drakonPrefab, 2.5f, 5, 1},
    {&jelti_kreslo::xomyakPrefab, 0.8f, 7, 3},
};
constexpr float kReady = 2;
}  // namespace

void jelti_kreslo::wake() { aus = node()->get<SoundPlayer>(); }

void jelti_kreslo::ZapustitGeroyev() {
    if (aus) aus->playAfter(kFirstLine);
    startSequence("ShowHeroes", kFirstRunDelay);
}

void jelti_kreslo::NajaliNaKnig() {
    if (!mojnoNajat) return;
    mojnoNajat = false;
    startSequence("ShowHeroes", 0.0f);
}

Sequence jelti_kreslo::ShowHeroes(float startDelay) {
    if (startDelay > 0) co_await wait(startDelay);  // a tap starts the heroes in the same frame
    if (aus) {
        aus->clip = vixodGeroev;
        aus->loop = true;
        aus->play();
    }
    for (const Hero& h : kHeroes) {
        const Node* book = kniga.get();
        const Vec3 from = book ? Vec3{book->transform().position().x, book->transform().position().y, 0} : Vec3{};
        Node* hero = Objects::spawn(this->*h.prefab, from);
        // The raw pointer is not used after the wait, as the hero may be gone by then; this
        // reference is asked again.
        const ObjRef keep(hero);
        if (hero) {
            Tween::move(hero, {from.x + 2, from.y + h.rise, 0}, kGrow);
            Tween::scale(hero, {1, 1, 1}, kGrow);
        }
        co_await wait(kOut);
        // Out of the book: it comes alive and walks off, and is gone when its walk ends.
        if (Node* out = keep.get()) {
            if (auto* a = out->get<Animator>()) a->setEnabled(true);
            // 20 units in 5 seconds is 4 a second. pauseAfter is shorter than the walk, so the run
            // goes on while this hero is still walking.
            Tween::moveX(out, out->transform().position().x + kWalk, h.walkSeconds).thenDestroy();
        }
        co_await wait(h.pauseAfter);
    }
    if (aus) aus->stop();
    // The last hero walks for 7 seconds, but only 3 of pause and these 2 pass before taps are
    // taken, so a new run can overlap his walk.
    co_await wait(kReady);
    mojnoNajat = true;
}

void jelti_kreslo::reflect(TypeBuilder<jelti_kreslo>& t) {
    t.field("vixodGeroev", &jelti_kreslo::vixodGeroev)
        .field("princesaPrefab", &jelti_kreslo::princesaPrefab)
        .field("princPrefab", &jelti_kreslo::princPrefab)
        .field("drakonPrefab", &jelti_kreslo::drakonPrefab)
        .field("xomyakPrefab", &jelti_kreslo::xomyakPrefab)
        .field("kniga", &jelti_kreslo::kniga)
        .field("mojnoNajat", &jelti_kreslo::mojnoNajat);
    t.method("ZapustitGeroyev", &jelti_kreslo::ZapustitGeroyev)
        .method("NajaliNaKnig", &jelti_kreslo::NajaliNaKnig)
        .method("ShowHeroes", &jelti_kreslo::ShowHeroes);
}

}  // namespace raduga
