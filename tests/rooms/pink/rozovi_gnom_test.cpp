#include "rooms/pink/rozovi_gnom.h"

#include <functional>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/pink/rozovi_kot.h"

using namespace raduga;

namespace {

// The gnome and the cat share one rule: "on" at the tap, the sound after a delay, and no new tap
// until the reaction's time is up.
struct TapCase {
    const char* name;
    std::function<std::function<void()>(Node*)> attach;  // adds the script, returns its tap handler
    float soundDelay;
    float busy;
};

const TapCase kTaps[] = {
    {"gnome dances and sings at once, 2 s",
     [](Node* o) {
         auto* g = o->add<rozovi_gnom>();
         return std::function<void()>([g] { g->NajaliGnoma(); });
     },
     0, 2},
    {"cat stretches at once and purrs 1 s later, 4 s",
     [](Node* o) {
         auto* k = o->add<rozovi_kot>();
         return std::function<void()>([k] { k->NajaliKota(); });
     },
     1, 4},
};

class PinkTapReaction : public test::RoomTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PinkTapReaction, FiresAtOnceSoundsOnTimeAndIgnoresTapsWhileBusy) {
    const TapCase& c = GetParam();
    Node* o = make("Who");
    o->add<Animator>();
    SoundPlayer* aus = sound(o, "sfx/ding");
    std::function<void()> tap = c.attach(o);
    frame();
    const float t0 = now();
    tap();
    EXPECT_EQ(count("trigger", "/Who", "on"), 1);
    EXPECT_EQ(aus->isPlaying(), true) << "playing or scheduled to";
    run(c.busy - 0.1f);
    tap();  // still busy
    EXPECT_EQ(count("trigger", "/Who", "on"), 1);
    run(0.15f);
    tap();  // free again
    EXPECT_EQ(count("trigger", "/Who", "on"), 2);
    std::vector<float> plays = times("play", "/Who");
    ASSERT_GE(plays.size(), 1u);
    // A delayed start is traced when it is asked for, with its delay.
    float heard = plays[0] - t0;
    for (const auto& e : events)
        if (e.value("ev", "") == "play" && e.value("obj", "") == "/Who") {
            heard += e.value("delay", 0.f);
            break;
        }
    EXPECT_NEAR(heard, c.soundDelay, 1.5f / 60);
}

INSTANTIATE_TEST_SUITE_P(Pink, PinkTapReaction, ::testing::ValuesIn(kTaps), test::CaseName());

}  // namespace
