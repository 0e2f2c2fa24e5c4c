#include <gtest/gtest.h>

#include <set>

#include "quiz/frukti/FrameGameStage.h"

using namespace raduga;
using raduga::test::FrameGameStage;

namespace {

TEST(FruktiController, PoolHoldsEveryFruitPictureOnce) {
    FrameGameStage g;
    g.frame();
    std::set<const Sprite*> seen;
    for (auto& p : g.fc->spriteList) {
        EXPECT_EQ(FrameGameStage::colourOf(p.sprite), p.myColor);
        seen.insert(p.sprite);
    }
    EXPECT_EQ(g.fc->spriteList.size(), g.opts.colours.size() * static_cast<std::size_t>(g.opts.picturesPerColour));
    EXPECT_EQ(seen.size(), g.fc->spriteList.size());
}

// Only one fruit of the asked colour is ever dealt, over whole games and several seeds, also when
// the pool's first pictures are all of the asked colour.
TEST(FruktiController, PoolNeverDealsASecondPictureOfTheAskedColour) {
    for (std::uint64_t seed : {1u, 5u, 9u, 77u}) {
        FrameGameStage g({.picturesPerColour = 3, .seed = seed});
        for (int d = 0; d < g.deals(); ++d) {
            ASSERT_TRUE(g.untilDealt());
            int ofAsked = 0;
            std::set<const Sprite*> pictures;
            for (RamkaFrukta* r : g.frames) {
                pictures.insert(g.picture(r));
                if (FrameGameStage::colourOf(g.picture(r)) == g.asked()) ++ofAsked;
                EXPECT_EQ(FrameGameStage::colourOf(g.picture(r)), r->myColor) << "a frame's colour is its picture's";
            }
            EXPECT_EQ(ofAsked, 1) << "seed " << seed << " deal " << d;
            EXPECT_EQ(pictures.size(), g.frames.size());
            g.tap(g.right());
            g.run(1.f);
        }
    }
}

TEST(FruktiController, TheTaskVoiceGoesOnOverAnEarlyAnswer) {
    FrameGameStage g;
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() == "voice/naidi"; }));
    g.tap(g.right());
    g.run(3.f);
    const auto said = g.said();
    ASSERT_EQ(said.size(), 4u);
    // The request and the colour, the praise cutting in 1 s after the tap, then the request's
    // last clip replacing the praise.
    EXPECT_EQ(said[0], "voice/naidi");
    EXPECT_EQ(said[1], "voice/cvet" + std::to_string(toIndex(g.fc->massivFruktov[0].myColor)));
    EXPECT_TRUE(said[2] == "voice/molodec" || said[2] == "voice/otlichno") << said[2];
    EXPECT_EQ(said[3], "voice/cveta");
}

}  // namespace
