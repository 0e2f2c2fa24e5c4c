// Every colour room says its colour's name as it opens, once.
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

class RoomSaysItsColour : public test::RoomTest, public ::testing::WithParamInterface<const char*> {};

// The parameter serves twice, as the scene to load and as the ending of the clip name: "sini" must
// play "voice/sini".
TEST_P(RoomSaysItsColour, OnEntry) {
    const std::string room = GetParam();
    rt->scenes().load(room);
    run(1.5f);
    // Stops here if another scene is active, so the count below is about the right room.
    ASSERT_EQ(Scenes::activeName(), room);
    int said = 0;
    // The empty defaults let events without these keys pass as non-matches.
    for (const auto& e : events)
        if (e.value("ev", "") == "play" && e.value("clip", "") == "voice/" + room) ++said;
    EXPECT_EQ(said, 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSaysItsColour,
                         ::testing::Values("krasni", "zeleni", "jelti", "oranjevi", "beli", "rozovi", "cherni",
                                           "goluboy", "sini", "seri", "fioletovi", "korichnevi"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
