/*
 * Lets the cupboard's animation run by itself and reads from the trace which clips its single
 * sound player started, and in what order.
 */
#include "rooms/red/krasni_shkaf.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct CupboardTest : test::RoomTest {};

// The door clip of the scene calls the three handlers; each one cuts off the sound before it.
TEST_F(CupboardTest, TheDoorClipPlaysOpenMunchAndCloseInTurn) {
    Node* c = make("Cupboard");
    auto* aus = c->add<SoundPlayer>();
    auto* anim = c->add<Animator>();
    anim->controller = controller("red/shkaf");
    ASSERT_NE(anim->controller, nullptr);
    auto* s = c->add<krasni_shkaf>();
    s->doorOpenClip = rt->assets().get<SoundClip>("sfx/door_open");
    s->doorCloseClip = rt->assets().get<SoundClip>("sfx/door_close");
    s->chavkanieClip = rt->assets().get<SoundClip>("sfx/munch");
    run(12);
    std::vector<std::string> clips;
    // Keeps the clip names of this cupboard's plays in the order they were traced.
    for (const auto& e : events)
        if (e.value("ev", "") == "play" && e.value("obj", "") == "/Cupboard") clips.push_back(e.value("clip", ""));
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[0], "sfx/door_open");
    EXPECT_EQ(clips[1], "sfx/munch");
    // There may be more than three plays, so the closing sound is checked as the last one and not
    // at index 2.
    EXPECT_EQ(clips.back(), "sfx/door_close");
    EXPECT_EQ(aus->clip, s->doorCloseClip);
}

}  // namespace
