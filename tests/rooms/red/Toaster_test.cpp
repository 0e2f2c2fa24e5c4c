/*
 * Taps a toaster repeatedly during its animation, checking that one trigger and one sound result
 * until the clip itself calls ToasterOff, after which a tap works again.
 */
#include "rooms/red/Toaster.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct ToasterTest : test::RoomTest {
    Toaster* toaster = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* t = make("Toaster");
        make("Tost", {}, t);
        sound(t, "sfx/toaster");
        t->add<Animator>()->controller = controller("red/toaster");
        toaster = t->add<Toaster>();
        frame();
    }
};

// The room's own clip calls ToasterOff when the toast is back in: taps until then are dropped.
TEST_F(ToasterTest, TapsBetweenOnAndTheClipsToasterOffAreIgnored) {
    const float t0 = now();
    toaster->NajaliToaster();
    // Times count from the first tap, so each run covers just the gap to the next one.
    for (float t : {0.2f, 0.5f, 1.0f, 1.4f}) {
        run(t0 + t - now());
        toaster->NajaliToaster();
    }
    EXPECT_EQ(count("trigger", "/Toaster", "on"), 1);
    EXPECT_EQ(count("play", "/Toaster"), 1);
    EXPECT_EQ(count("call", "/Toaster", "ToasterOff"), 0);
    // Reaches about 1.8 s, so the clip's call must come between 1.4 and 1.8 s.
    run(0.4f);
    ASSERT_EQ(count("call", "/Toaster", "ToasterOff"), 1) << "the clip says it is done";
    toaster->NajaliToaster();
    EXPECT_EQ(count("trigger", "/Toaster", "on"), 2);
}

}  // namespace
