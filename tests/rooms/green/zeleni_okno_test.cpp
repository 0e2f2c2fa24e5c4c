#include "rooms/green/zeleni_okno.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct MaskCase {
    const char* name;
    int arg;
    MaskRule want;
};

// The clip's number picks the mode; one the renderer does not know leaves the frog as she was.
const MaskCase kMasks[] = {
    {"none", 0, MaskRule::None},
    {"inside the glass", 1, MaskRule::InsideMask},
    {"outside the glass", 2, MaskRule::OutsideMask},
    {"unknown number", 7, MaskRule::InsideMask},
    {"negative number", -1, MaskRule::InsideMask},
};

class FrogMask : public test::RoomTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(FrogMask, EveryPartOfTheFrogTakesTheMode) {
    Node* w = make("Window");
    auto* window = w->add<zeleni_okno>();
    std::vector<SpriteView*> parts;
    for (const char* n : {"Body", "Eyes"}) {
        SpriteView* r = sprite(make(n, {}, w), "");
        r->maskRule = MaskRule::InsideMask;
        parts.push_back(r);
        window->lyagushka.emplace_back(r);
    }
    window->lyagushka.emplace_back();  // a part the scene left empty
    frame();
    window->call("EnableMask", static_cast<float>(GetParam().arg));
    for (SpriteView* r : parts) EXPECT_EQ(r->maskRule, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Green, FrogMask, ::testing::ValuesIn(kMasks), test::CaseName());

struct FrogClip : test::RoomTest {};

// The room's clip: each 10 s round the frog teases once, comes out in front of the glass and goes back.
TEST_F(FrogClip, TeasesAndGoesInAndOutOfTheGlassEachRound) {
    Node* w = make("Window");
    sound(w, "voice/green/lyagushka");
    w->add<Animator>()->controller = controller("green/okno");
    SpriteView* frog = sprite(make("Lyagushka", {}, w), "");
    w->add<zeleni_okno>()->lyagushka.emplace_back(frog);
    frame();
    run(3);
    EXPECT_EQ(frog->maskRule, MaskRule::InsideMask) << "behind the glass";
    EXPECT_EQ(count("play", "/Window"), 1);
    run(2);
    EXPECT_EQ(frog->maskRule, MaskRule::None) << "out on the sill";
    run(3);
    EXPECT_EQ(frog->maskRule, MaskRule::InsideMask) << "back in";
    run(12);
    EXPECT_EQ(count("play", "/Window"), 2);
}

}  // namespace
