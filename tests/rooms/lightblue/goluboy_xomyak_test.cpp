/*
 * Counts the animator triggers that taps and placed tools send to the hamster, and the ones the
 * gnome gets. The first hamster has no animation controller, so the test itself opens the tap
 * gate; the second plays the real clips, where the states show whether a jump really starts. The
 * gnome is checked for having no such gate.
 */
#include "rooms/lightblue/goluboy_xomyak.h"

#include "rooms/RoomFixture.h"
#include "rooms/lightblue/goluboy_gnom.h"

using namespace raduga;

namespace {

struct Hamster : test::RoomTest {
    goluboy_xomyak* hamster = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* h = make("Hamster");
        h->add<Animator>();
        sound(h, "sfx/giggle");
        hamster = h->add<goluboy_xomyak>();
        frame();
    }
};

TEST_F(Hamster, HelmetOnceUntilTheClipSaysSoAndTheVoiceHalfASecondLater) {
    SoundPlayer* aus = hamster->node()->get<SoundPlayer>();
    hamster->NajaliXomyaka();
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 1);
    // This wait and the next bracket the delay: silent at 0.45 s, sounding by 0.55 s.
    run(0.45f);
    EXPECT_EQ(aus->time(), 0) << "not yet";
    run(0.1f);
    EXPECT_GT(aus->time(), 0) << "0.5 s after the tap";
    // Time alone must not open the gate: this animator has no clips that could do it, so the tap
    // after 3 s is still refused.
    run(3);
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 1) << "only MojnoNajat opens the gate";
    hamster->MojnoNajat();
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 2);
}

TEST_F(Hamster, JumpsForEveryTool) {
    // Shuts the tap gate first, to show that jumps are not held back by it.
    hamster->NajaliXomyaka();
    hamster->Prijok();
    hamster->Prijok();
    EXPECT_EQ(count("trigger", "/Hamster", "prigaet"), 2);
}

// With his real clips: a tool placed while the helmet goes on makes him jump at once, each tool its
// own jump, and the helmet tap works again after.
struct HamsterClips : test::RoomTest {
    goluboy_xomyak* hamster = nullptr;
    Animator* anim = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* h = make("Hamster");
        anim = h->add<Animator>();
        anim->controller = controller("lightblue/xomyak");
        sound(h, "sfx/giggle");
        hamster = h->add<goluboy_xomyak>();
        frame();
    }
    // Frames until `seconds` pass, counting the jumps begun (entries into the jump, or restarts).
    int jumpsWithin(float seconds) {
        int jumps = 0;
        std::string last = anim->currentState();
        float lastTime = anim->stateTime();
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            frame();
            // The state name alone would miss a jump restarted during a jump, so a state time that
            // runs backwards, say from 0.4 to 0.02, counts as a new one too.
            if (anim->currentState() == "prigaet" && (last != "prigaet" || anim->stateTime() < lastTime)) ++jumps;
            last = anim->currentState();
            lastTime = anim->stateTime();
        }
        return jumps;
    }
};

TEST_F(HamsterClips, AToolPlacedDuringTheHelmetMakesHimJumpAtOnce) {
    hamster->NajaliXomyaka();
    run(0.5f);
    hamster->Prijok();
    EXPECT_EQ(jumpsWithin(0.1f), 1) << "at once, not after the helmet";
    // The second tool comes about 0.4 s after the first. The count starts from the state seen just
    // after the call, so an earlier jump that is merely still playing adds nothing.
    run(0.3f);
    hamster->Prijok();
    EXPECT_EQ(jumpsWithin(0.1f), 1) << "the second tool its own jump";
    run(2.5f);
    // The test never calls MojnoNajat here, so a second trigger means the gate was reopened in the
    // course of the jumps and clips.
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 2) << "the helmet tap works again";
}

struct Gnome : test::RoomTest {};

TEST_F(Gnome, EveryTapCheersAndTheSceneNamesItsOwnTriggers) {
    Node* g = make("Gnome");
    g->add<Animator>();
    auto* gnome = g->add<goluboy_gnom>();
    frame();
    gnome->NajaliGnoma();
    gnome->NajaliGnoma();
    // Reached by name with a string argument, as a scene would do it; that string becomes the
    // trigger counted below.
    ASSERT_TRUE(gnome->call("ZapustitAnim", std::string("morgaet")));
    EXPECT_EQ(count("trigger", "/Gnome", "najali"), 2) << "no gate";
    EXPECT_EQ(count("trigger", "/Gnome", "morgaet"), 1);
}

}  // namespace
