/*
 * Checks the vase's two-step tap: NajaliVazu plays the sound and makes the vase busy, then
 * PadaetSemechka shows the next seed and frees it. With the clip attached the second step comes
 * from the animation; without it the test makes that call by hand, which shows the busy state on
 * its own. Results are read from recorded events and the seeds' live flags.
 */
#include "rooms/yellow/jelti_vaza.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct VaseTest : test::RoomTest {
    jelti_vaza* vase = nullptr;
    std::vector<Node*> seeds;
    void build(int n, bool withClip) {
        Node* v = RoomTest::make("Vase");
        sound(v, "sfx/yellow/shake");
        if (withClip) v->add<Animator>()->controller = controller("yellow/vaza");
        vase = v->add<jelti_vaza>();
        for (int i = 0; i < n; ++i) {
            Node* s = RoomTest::make("Seed" + std::to_string(i));
            s->setLive(false);
            // Both lists get the seeds in the same order, so index i in shown() is the i-th seed
            // to fall.
            seeds.push_back(s);
            vase->semechki.push_back(s);
        }
        frame();
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (Node* s : seeds) out.push_back(s->liveSelf());
        return out;
    }
};

// Each tap waits for the clip's call before the seed falls; a fourth tap on three seeds does nothing.
TEST_F(VaseTest, ThreeSeedsFallOnThreeTapsAndTheFourthIsIgnored) {
    build(3, true);
    const std::vector<std::vector<bool>> kAfter = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (const auto& want : kAfter) {
        vase->NajaliVazu();
        // The clip's call must come between 0.2 and 0.7 s after the tap: later than the second
        // tap, which is dropped, and before the seeds are compared.
        run(0.2f);
        vase->NajaliVazu();  // the vase still wiggles
        run(0.5f);
        EXPECT_EQ(shown(), want);
    }
    EXPECT_EQ(count("trigger", "/Vase", "on"), 3);
    EXPECT_EQ(count("call", "/Vase", "PadaetSemechka"), 3);
    vase->NajaliVazu();
    run(1);
    EXPECT_EQ(count("trigger", "/Vase", "on"), 3);
    EXPECT_EQ(count("play", "/Vase"), 3);
}

// Without the clip's call the vase stays busy: taps are dropped, not queued.
TEST_F(VaseTest, TapsWaitForTheClipsCall) {
    build(2, false);
    vase->NajaliVazu();
    vase->NajaliVazu();
    EXPECT_EQ(count("play", "/Vase"), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    vase->PadaetSemechka();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
    vase->NajaliVazu();
    EXPECT_EQ(count("play", "/Vase"), 2);
}

TEST_F(VaseTest, AVaseWithoutSeedsNeverReacts) {
    build(0, true);
    vase->NajaliVazu();
    // Called with no seed to drop, this must return without touching the empty list.
    vase->PadaetSemechka();
    run(1);
    EXPECT_EQ(count("trigger", "/Vase", "on"), 0);
    EXPECT_EQ(count("play", "/Vase"), 0);
}

}  // namespace
