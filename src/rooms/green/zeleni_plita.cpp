/*
 * Works two independent controls: an oven switched by a timed sequence and a pot toggled at once.
 * An oven tap has to pass the ujeNajali gate, which the sequence reopens as its last step, so two
 * runs do not turn the knobs at the same time. Pot taps have no gate.
 */
#include "rooms/green/zeleni_plita.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kStep = 0.1f;
constexpr float kBubbles = 1.4f;

void turn(const ObjRef& knob, float degrees) {
    if (Node* k = knob.get()) Tween::spinTo(k, degrees, kStep);
}
}  // namespace

void zeleni_plita::start() { aus = node()->get<SoundPlayer>(); }

void zeleni_plita::NajaliDuxovku() {
    if (!raduga::passGate(ujeNajali)) return;
    // Started by name, so this string has to match the one registered in reflect.
    startSequence("VklyuchitDuxovku");
}

// Off is -1, on is 0: the knobs turn to -180, -180, -270 and back to 0.
Sequence zeleni_plita::VklyuchitDuxovku() {
    auto d = [this] { return static_cast<float>(duxovkaVklyuchen); };
    turn(vik1, d() * 180);
    // Each wait equals the length of one turn, so the knobs move one after another: vik1, vik3,
    // vik2.
    co_await wait(kStep);
    turn(vik3, d() * 180);
    co_await wait(kStep);
    turn(vik2, d() * 270);
    co_await wait(kStep);
    // The state still holds its value from before the tap, so -1 means this run is switching the
    // oven on.
    const bool on = duxovkaVklyuchen == -1;
    if (on && aus) aus->play();
    if (SpriteView* glow = duxovka.get()) glow->setEnabled(on);
    duxovkaVklyuchen = on ? 0 : -1;
    co_await wait(kStep);
    // Four waits of 0.1 have passed by now, so the oven ignores taps for about 0.4.
    ujeNajali = false;
}

void zeleni_plita::NajaliNaKashu() {
    // Flipped first, so the branches below act on the new state.
    kashaVklyuchena = !kashaVklyuchena;
    Animator* pot = kashaAnim.get();
    SoundPlayer* bubbles = kashaAus.get();
    if (kashaVklyuchena) {
        if (aus) aus->play();
        if (pot) pot->fire("on");
        if (bubbles) bubbles->playAfter(kBubbles);
    } else {
        if (pot) pot->fire("off");
        if (bubbles) bubbles->stop();
    }
}

void zeleni_plita::reflect(TypeBuilder<zeleni_plita>& t) {
    t.field("vik1", &zeleni_plita::vik1)
        .field("vik2", &zeleni_plita::vik2)
        .field("vik3", &zeleni_plita::vik3)
        .field("duxovka", &zeleni_plita::duxovka)
        .field("kashaAnim", &zeleni_plita::kashaAnim)
        .field("kashaAus", &zeleni_plita::kashaAus)
        .field("ujeNajali", &zeleni_plita::ujeNajali)
        .field("duxovkaVklyuchen", &zeleni_plita::duxovkaVklyuchen)
        .field("kashaVklyuchena", &zeleni_plita::kashaVklyuchena);
    t.method("NajaliDuxovku", &zeleni_plita::NajaliDuxovku)
        .method("NajaliNaKashu", &zeleni_plita::NajaliNaKashu)
        .method("VklyuchitDuxovku", &zeleni_plita::VklyuchitDuxovku);
}

}  // namespace raduga
