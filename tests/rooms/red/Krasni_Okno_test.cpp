/*
 * Taps the window and checks that its shutters vanish at once, stay away while the sound plays,
 * ignore further taps, and return after the clip's length, ready for another round.
 */
#include "rooms/red/Krasni_Okno.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct WindowTest : test::RoomTest {
    Node* shutters = nullptr;
    Krasni_Okno* window = nullptr;
    float length = 0;
    void SetUp() override {
        RoomTest::SetUp();
        Node* w = make("Window");
        length = sound(w, "sfx/door_open")->clip->length;
        shutters = make("Shutters", {}, w);
        window = w->add<Krasni_Okno>();
        window->okno = shutters;
        frame();
    }
};

TEST_F(WindowTest, TapsWhileItPlaysDoNothingAndTheShuttersComeBackAfterTheClip) {
    ASSERT_GT(length, 0.2f);
    const float t0 = now();
    window->NajaliNaOkno();
    EXPECT_FALSE(shutters->liveSelf());
    EXPECT_TRUE(window->node()->get<SoundPlayer>()->isPlaying());

    run(length / 2);
    window->NajaliNaOkno();  // while the sound plays
    EXPECT_EQ(count("play", "/Window"), 1);

    // Stops a frame and a half before the end; the two frames after it land half a frame past it,
    // which pins the return to within a frame.
    run(t0 + length - now() - 1.5f / 60);
    EXPECT_FALSE(shutters->liveSelf()) << "just before the clip's length";
    run(2.0f / 60);
    EXPECT_TRUE(shutters->liveSelf()) << "within a frame of the clip's length";

    window->NajaliNaOkno();  // open again: a new round
    EXPECT_FALSE(shutters->liveSelf());
    EXPECT_EQ(count("play", "/Window"), 2);
}

}  // namespace
