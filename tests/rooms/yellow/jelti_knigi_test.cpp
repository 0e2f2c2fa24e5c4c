#include "rooms/yellow/jelti_knigi.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct BooksTest : test::RoomTest {
    jelti_knigi* books = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* b = make("Books");
        make("Shpion", {}, b);
        sound(b, "sfx/yellow/spy");
        b->add<Animator>()->controller = controller("yellow/knigi");
        books = b->add<jelti_knigi>();
        frame();
    }
};

// The room's clip: the spy's tune starts when he shows himself, and the books are free at its end.
TEST_F(BooksTest, TheClipPlaysTheTuneAndFreesTheBooks) {
    const float t0 = now();
    books->NajaliKnigi();
    frame();
    EXPECT_EQ(count("trigger", "/Books", "on"), 1);
    EXPECT_EQ(count("play", "/Books"), 0) << "no sound at the tap";

    run(1);
    std::vector<float> tune = times("call", "/Books", "PlayShpion");
    ASSERT_EQ(tune.size(), 1u);
    EXPECT_NEAR(tune[0] - t0, 0.4f, 2.0f / 60);
    EXPECT_EQ(count("play", "/Books"), 1);

    books->NajaliKnigi();  // the spy is still out
    run(2);
    EXPECT_EQ(count("trigger", "/Books", "on"), 1);

    run(t0 + 3.7f - now());
    ASSERT_EQ(count("call", "/Books", "MojnoNajat"), 1);
    books->NajaliKnigi();
    EXPECT_EQ(count("trigger", "/Books", "on"), 2);
}

}  // namespace
