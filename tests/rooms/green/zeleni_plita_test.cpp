/*
 * Drives a stove component on a small hand-built node tree and checks its two switches: one lights
 * the oven glow after three knobs have turned, the other toggles the porridge animation with a
 * delayed bubbling sound. The fixture wires the component's references before the first frame.
 * Tests call the handlers directly, let simulated time pass and read angles, flags and the running
 * counts of plays and triggers.
 */
#include "rooms/green/zeleni_plita.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct StoveTest : test::RoomTest {
    zeleni_plita* stove = nullptr;
    Node *k1 = nullptr, *k2 = nullptr, *k3 = nullptr, *pot = nullptr;
    SpriteView* glow = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* s = make("Stove");
        sound(s, "sfx/green/klik");
        k1 = make("K1", {}, s);
        k2 = make("K2", {}, s);
        k3 = make("K3", {}, s);
        Node* oven = make("Oven", {}, s);
        glow = sprite(oven, "");
        glow->setEnabled(false);
        pot = make("Pot", {}, s);
        pot->add<Animator>()->controller = controller("green/kastrulya");
        sound(pot, "sfx/green/bulki");
        stove = s->add<zeleni_plita>();
        stove->vik1 = k1;
        stove->vik2 = k2;
        stove->vik3 = k3;
        stove->duxovka = Ref<SpriteView>(glow);
        stove->kashaAnim = Ref<Animator>(pot->get<Animator>());
        stove->kashaAus = Ref<SoundPlayer>(pot->get<SoundPlayer>());
        frame();
    }
    std::vector<float> knobs() const {
        return {k1->transform().rotationZ(), k2->transform().rotationZ(), k3->transform().rotationZ()};
    }
};

// Four taps, each after the 0.4 s sequence, turn it on, off, on, off; taps in between are dropped;
// only turning on clicks.
TEST_F(StoveTest, TheOvenTurnsOnAndOffAndDropsTapsWhileTheKnobsTurn) {
    // State once a turn has finished. Angles are for knobs 1, 2 and 3, and "off" brings them back
    // to 0.
    struct Step {
        bool lit;
        std::vector<float> angles;
    };
    const Step kSteps[] = {
        {true, {-180, -270, -180}}, {false, {0, 0, 0}}, {true, {-180, -270, -180}}, {false, {0, 0, 0}}};
    int clicks = 0;
    for (const Step& s : kSteps) {
        stove->NajaliDuxovku();
        run(0.15f);
        // This tap comes 0.15 s into the 0.4 s sequence. Were it accepted, the oven would end in
        // the opposite state to the one expected 0.3 s later.
        stove->NajaliDuxovku();  // the knobs are still turning
        run(0.3f);
        EXPECT_EQ(glow->enabled(), s.lit);
        std::vector<float> a = knobs();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(a[i], s.angles[i], 0.5f) << "knob " << i + 1;
        // The play count adds up over the whole test, so the expected total grows only on lit
        // steps: 1, 1, 2, 2.
        if (s.lit) ++clicks;
        EXPECT_EQ(count("play", "/Stove"), clicks);
    }
}

// Each knob turns in 0.1 s, the next starting when the one before has turned.
TEST_F(StoveTest, TheKnobsTurnOneAfterAnother) {
    struct At {
        float t;
        std::vector<float> angles;  // knobs 1, 2, 3
        float tol;
    };
    // The order is knob 1, knob 3, knob 2. The wide tolerances allow for a frame of lag: 180
    // degrees in 0.1 s is 30 degrees per 1/60 s, and knob 2's 270 degrees make it 45.
    const At kAt[] = {{0.05f, {-90, 0, 0}, 40},
                      {0.15f, {-180, 0, -90}, 40},
                      {0.25f, {-180, -135, -180}, 60},
                      {0.35f, {-180, -270, -180}, 0.5f}};
    const float t0 = now();
    stove->NajaliDuxovku();
    for (const At& a : kAt) {
        // Waits are reckoned from t0, so rounding in one wait does not add up over the later ones.
        run(t0 + a.t - now());
        std::vector<float> got = knobs();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], a.angles[i], a.tol) << "knob " << i + 1 << " at " << a.t;
    }
    EXPECT_TRUE(glow->enabled());
}

// Two taps within 1.4 s: the bubbling planned for 1.4 s after the first never starts.
TEST_F(StoveTest, ThePorridgeStartsAndStopsAndItsLateSoundIsStopped) {
    SoundPlayer* bubbles = pot->get<SoundPlayer>();
    stove->NajaliNaKashu();
    EXPECT_EQ(count("trigger", "/Stove/Pot", "on"), 1);
    EXPECT_EQ(count("play", "/Stove"), 1) << "the switch clicks";
    EXPECT_TRUE(bubbles->isPlaying()) << "scheduled";
    run(0.7f);
    stove->NajaliNaKashu();
    EXPECT_EQ(count("trigger", "/Stove/Pot", "off"), 1);
    // This ends 2.2 s after the first tap, well past the planned 1.4 s start.
    run(1.5f);
    EXPECT_FALSE(bubbles->isPlaying());

    stove->NajaliNaKashu();
    run(1.4f + 2.0f / 60);
    EXPECT_TRUE(bubbles->isPlaying());
    // A merely scheduled sound already counts as playing, so only a time above 0 shows that it has
    // begun.
    EXPECT_GT(bubbles->time(), 0) << "bubbling 1.4 s after the tap";
}

}  // namespace
