/*
 * Calls the dog's sound and animation handlers directly, with no animation playing. The fade is
 * run from three starting volumes and timed in frames; the other handlers are checked one after
 * another on a single dog.
 */
#include "rooms/pink/rozovi_sobachka.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct FadeCase {
    const char* name;
    float volume;
    int frames;  // frames until the source is stopped
};

// The fade takes 0.01 a frame: 1 / 0.01 is 100 frames, 0.5 / 0.01 is 50, and 0 leaves nothing to
// take.
const FadeCase kFade[] = {
    {"from full volume in 100 frames", 1, 100},
    {"from half in 50", 0.5f, 50},
    {"already silent: stopped at once", 0, 0},
};

class DogFade : public test::RoomTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(DogFade, PriglushitZvukFadesStopsAndGivesTheVolumeBack) {
    const FadeCase& c = GetParam();
    Node* d = make("Dog");
    auto* dog = d->add<rozovi_sobachka>();
    Node* w = make("Whimper", {}, d);
    SoundPlayer* src = sound(w, "voice/rozovi/skulit");
    src->loop = true;
    src->setVolume(c.volume);
    frame();
    src->play();
    // The handler is reached by name and given the object that carries the source, not the source
    // itself.
    ASSERT_TRUE(dog->call("PriglushitZvuk", Arg(ObjRef(w))));
    int n = 0;
    // The cap is twice the longest case, so a fade that did not end would fail the checks and not
    // hang the test.
    while (src->isPlaying() && n < 200) {
        frame();
        ++n;
    }
    EXPECT_NEAR(n, c.frames, 1) << "frames of fading";
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume, c.volume) << "its own volume again";
}

INSTANTIATE_TEST_SUITE_P(Pink, DogFade, ::testing::ValuesIn(kFade), test::CaseName());

struct DogHandlers : test::RoomTest {};

TEST_F(DogHandlers, TheAnimationsHandlersWhimperStopAndMarkThePlay) {
    Node* d = make("Dog");
    auto* dog = d->add<rozovi_sobachka>();
    SoundPlayer* whimper = sound(make("Whimper", {}, d), "voice/rozovi/skulit");
    dog->skulitAus = whimper;
    frame();
    dog->SobachkaSkulti();
    EXPECT_TRUE(whimper->isPlaying());
    dog->PrekratitSkulit();
    EXPECT_FALSE(whimper->isPlaying());
    ASSERT_TRUE(dog->call("SetAnimPlay", Arg(true)));
    EXPECT_EQ(test::fieldOf(*dog, "animPlayed"), true);
    dog->SetAnimPlayFalse();
    EXPECT_EQ(test::fieldOf(*dog, "animPlayed"), false);
    // Nothing to fade: the sequence ends quietly.
    EXPECT_TRUE(dog->call("PriglushitZvuk", Arg(ObjRef())));
    // The sequence can go on in the frame after the call, so a null object has to get through that
    // as well.
    frame();
}

}  // namespace
