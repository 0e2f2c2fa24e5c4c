#include "rooms/green/zeleni_okno.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct MaskCase {
    const char* name;
    int arg;
    MaskInteraction want;
};

// The clip's number picks the mode; one the renderer does not know leaves the frog as she was.
const MaskCase kMasks[] = {
    {"none", 0, MaskInteraction::None},
    {"inside the glass", 1, MaskInteraction::VisibleInsideMask},
    {"outside the glass", 2, MaskInteraction::VisibleOutsideMask},
    {"unknown number", 7, MaskInteraction::VisibleInsideMask},
    {"negative number", -1, MaskInteraction::VisibleInsideMask},
};

class FrogMask : public test::RoomTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(FrogMask, EveryPartOfTheFrogTakesTheMode) {
    GameObject* w = make("Window");
    auto* okno = w->add<zeleni_okno>();
    std::vector<SpriteRenderer*> parts;
    for (const char* n : {"Body", "Eyes"}) {
        SpriteRenderer* r = sprite(make(n, {}, w), "");
        r->maskInteraction = MaskInteraction::VisibleInsideMask;
        parts.push_back(r);
        okno->lyagushka.emplace_back(r);
    }
    okno->lyagushka.emplace_back();  // a part the scene left empty
    frame();
    okno->call("EnableMask", static_cast<float>(GetParam().arg));
    for (SpriteRenderer* r : parts) EXPECT_EQ(r->maskInteraction, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Green, FrogMask, ::testing::ValuesIn(kMasks), test::CaseName());

struct FrogClip : test::RoomTest {};

// The room's clip: each 10 s round the frog teases once, comes out in front of the glass and goes back.
TEST_F(FrogClip, TeasesAndGoesInAndOutOfTheGlassEachRound) {
    GameObject* w = make("Window");
    sound(w, "voice/green/lyagushka");
    w->add<Animator>()->controller = controller("green/okno");
    SpriteRenderer* frog = sprite(make("Lyagushka", {}, w), "");
    w->add<zeleni_okno>()->lyagushka.emplace_back(frog);
    frame();
    run(3);
    EXPECT_EQ(frog->maskInteraction, MaskInteraction::VisibleInsideMask) << "behind the glass";
    EXPECT_EQ(count("play", "/Window"), 1);
    run(2);
    EXPECT_EQ(frog->maskInteraction, MaskInteraction::None) << "out on the sill";
    run(3);
    EXPECT_EQ(frog->maskInteraction, MaskInteraction::VisibleInsideMask) << "back in";
    run(12);
    EXPECT_EQ(count("play", "/Window"), 2);
}

}  // namespace
