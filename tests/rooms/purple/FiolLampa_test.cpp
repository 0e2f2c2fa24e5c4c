// The purple room's lamp and the cat it lights: shadows, darkness, the lamp's tint and sounds, and
// the cat's eyes and gate, through real taps on the lamp and the cat's own clips.
#include "rooms/purple/FiolLampa.h"

#include <random>

#include "rooms/RoomFixture.h"
#include "rooms/purple/FiolKot.h"

using namespace raduga;

namespace {

// Differs from white in each colour channel, so a lamp left untinted cannot pass for a dark one.
const Color kDim{0.5f, 0.45f, 0.6f, 1};

struct PurpleLamp : test::RoomTest {
    FiolLampa* lamp = nullptr;
    FiolKot* cat = nullptr;
    Node *darkness = nullptr, *lampObj = nullptr;
    std::vector<Node*> shadows;
    void SetUp() override {
        RoomTest::SetUp();
        darkness = make("Temnota");
        darkness->setLive(false);
        for (int i = 0; i < 2; ++i) shadows.push_back(make("Ten" + std::to_string(i)));
        Node* k = make("Kot", {3, 0, 0});
        k->add<Animator>()->controller = controller("fioletovi/kot");
        make("Telo", {}, k);
        sprite(make("Glaza", {}, k), "", 211)->color = {1, 1, 1, 0};
        box(k, {2, 2}, true);
        sound(k, "voice/fioletovi/kot");
        cat = k->add<FiolKot>();
        lampObj = make("Lampa", {-3, 0, 0});
        sprite(lampObj, "");
        box(lampObj, {2, 4}, true);
        lampObj->add<SoundPlayer>();
        lamp = lampObj->add<FiolLampa>();
        lamp->temnayaLampa = kDim;
        lamp->lampaOn = rt->assets().get<SoundClip>("sfx/fioletovi/lampa_on");
        lamp->lampaOff = rt->assets().get<SoundClip>("sfx/fioletovi/lampa_off");
        for (Node* s : shadows) lamp->massivTeney.emplace_back(s);
        lamp->temnota = darkness;
        lamp->kotScript = cat;
        frame();
    }
    float eyes() const { return Objects::find("/Kot/Glaza")->get<SpriteView>()->color.a; }
    void clickLamp() { tap({-3, 0}); }
    std::vector<std::string> catTriggers() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "trigger" && e.value("obj", "") == "/Kot") out.push_back(e.value("name", ""));
        return out;
    }
    void expectLight(bool on) {
        for (Node* s : shadows) EXPECT_EQ(s->liveSelf(), on) << s->name();
        EXPECT_EQ(darkness->liveSelf(), !on);
        EXPECT_EQ(lampObj->get<SpriteView>()->color, on ? Color::white() : kDim);
    }
};

TEST_F(PurpleLamp, AClickDarkensTheRoomAndLightsTheCatsEyes) {
    clickLamp();
    expectLight(false);
    EXPECT_EQ(count("overlay", "/Lampa"), 1);
    EXPECT_EQ(events.back().value("clip", ""), "sfx/fioletovi/lampa_off");
    EXPECT_EQ(catTriggers(), (std::vector<std::string>{"glazaon"}));
    run(0.2f);
    EXPECT_FLOAT_EQ(eyes(), 1) << "the eyes glow";
    // In the dark the cat takes no taps, however long the child waits.
    cat->NajaliKota();
    run(5);
    cat->NajaliKota();
    EXPECT_EQ(count("trigger", "/Kot", "mrr"), 0);
    EXPECT_EQ(count("play", "/Kot"), 0);
}

TEST_F(PurpleLamp, TwoQuickClicksBringTheLightBackAndTheCatPurrsAgain) {
    clickLamp();
    clickLamp();
    expectLight(true);
    EXPECT_EQ(count("overlay", "/Lampa"), 2);
    EXPECT_EQ(catTriggers(), (std::vector<std::string>{"glazaon", "glazaoff"}));
    run(0.5f);
    EXPECT_FLOAT_EQ(eyes(), 0) << "and go out with the light";
    cat->NajaliKota();
    EXPECT_EQ(count("trigger", "/Kot", "mrr"), 1);
    EXPECT_EQ(count("play", "/Kot"), 1);
}

TEST_F(PurpleLamp, DarkDuringAPurrEndsItFirst) {
    cat->NajaliKota();
    // Early enough that the purr is still playing; left alone, its clip ends more than a second
    // after the tap.
    run(0.3f);
    clickLamp();
    // "off" has to precede "glazaon", so that the purr is ended before the eyes are lit.
    EXPECT_EQ(catTriggers(), (std::vector<std::string>{"mrr", "off", "glazaon"}));
    EXPECT_TRUE(cat->busy());
    // The purr's clip does not end in the dark: its MojnoNajat is never reached, the cat stays busy.
    run(3);
    EXPECT_EQ(count("call", "/Kot", "MojnoNajat"), 0);
    EXPECT_TRUE(cat->busy());
    clickLamp();
    // The light itself has to free the cat: the purr was cut off, so no clip is left to reach
    // MojnoNajat and open the gate.
    EXPECT_FALSE(cat->busy());
}

TEST_F(PurpleLamp, APurrHoldsTheGateUntilItsClipEnds) {
    cat->NajaliKota();
    cat->NajaliKota();
    run(1.0f);
    cat->NajaliKota();
    EXPECT_EQ(count("trigger", "/Kot", "mrr"), 1);
    // This makes 1.7 s since the first tap. The clip's call falls between 1.0 s, when a tap was
    // still dropped, and now.
    run(0.7f);
    EXPECT_EQ(count("call", "/Kot", "MojnoNajat"), 1);
    EXPECT_FALSE(cat->busy());
    cat->NajaliKota();
    EXPECT_EQ(count("trigger", "/Kot", "mrr"), 2);
}

}  // namespace

namespace {

// Quick lamp and cat taps, in a fixed order and in seeded random ones: once the light is on and
// everything has played out, the cat purrs at a tap and opens its gate again.
TEST_F(PurpleLamp, AfterAnyLampAndCatTapsTheCatPurrsAgainInTheLight) {
    auto settleAndCheck = [&](const std::string& what) {
        if (!lamp->lightOnNow()) clickLamp();
        run(3.0f);
        ASSERT_FALSE(cat->busy()) << what << ": the gate is open in the light";
        const std::size_t before = catTriggers().size();
        cat->NajaliKota();
        run(0.1f);
        EXPECT_EQ(Objects::find("/Kot")->get<Animator>()->currentState(), "mrr") << what;
        EXPECT_GT(catTriggers().size(), before) << what;
        run(2.0f);
        EXPECT_FALSE(cat->busy()) << what << ": open again after the purr";
    };
    // lamp, lamp, cat, lamp, lamp, cat, each a few frames after the last
    for (int step : {0, 0, 1, 0, 0, 1}) {
        if (step) {
            cat->NajaliKota();
        } else {
            clickLamp();
        }
        run(0.1f);
    }
    settleAndCheck("lamp, lamp, cat, lamp, lamp, cat");
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < 24; ++i) {
            if (random() % 2) {
                cat->NajaliKota();
            } else {
                clickLamp();
            }
            run(0.05f + static_cast<float>(random() % 12) * 0.05f);
        }
        settleAndCheck("seed " + std::to_string(seed));
    }
}

}  // namespace
