/*
 * Checks the timetable of the flower game's deals on the real scene, mostly from the start times
 * of moves in the trace. Each test builds its own stage and lets 4.2 s of game time lay the deal
 * out before looking at places. The second then drops all three pairs and follows the deal through
 * praise, clearing and the next layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "quiz/cveti/DragQuizStage.h"

using namespace raduga;
using raduga::test::DragQuiz;
using raduga::test::DragQuizStage;

namespace {

// `from` is an index into g.events, so a mark taken earlier leaves out the moves before it.
std::vector<float> startsOf(const DragQuizStage& g, Node* o, const char* prop, std::size_t from = 0) {
    std::vector<float> out;
    for (auto& e : g.of("tween", o, from))
        if (e.value("phase", "") == "start" && e.value("prop", "") == prop) out.push_back(e["t"].get<float>());
    return out;
}

TEST(CvetokController, VasesSlideUpOneByOneThenFlowersDownAndTheDealTakesFourSeconds) {
    DragQuizStage g(DragQuiz::Cveti);
    ASSERT_TRUE(g.loaded);
    CvetokController* c = g.cc();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.slot(k)->transform().position(), c->cvetHidePos) << "flowers wait above the screen";
        EXPECT_EQ(g.target(k)->transform().position(), c->vazHidePos) << "vases wait below it";
    }
    g.untilDealt();
    for (int k = 0; k < 3; ++k) {
        auto vase = startsOf(g, g.target(k), "move");
        auto flower = startsOf(g, g.slot(k), "move");
        ASSERT_EQ(vase.size(), 1u);
        ASSERT_EQ(flower.size(), 1u);
        // Vases set off at 0.5, 1 and 1.5 s, flowers at 2, 2.5 and 3 s, each within two frames
        // (about 0.033 s).
        EXPECT_NEAR(vase[0], 0.5f + 0.5f * static_cast<float>(k), 2 * DragQuizStage::kDt);
        EXPECT_NEAR(flower[0], 2.0f + 0.5f * static_cast<float>(k), 2 * DragQuizStage::kDt);
        EXPECT_EQ(g.slot(k)->transform().position(), c->cvetStartPos[static_cast<std::size_t>(k)]);
        EXPECT_EQ(g.target(k)->transform().position(), c->vazStartPos[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(g.of("overlay", c->node()).size(), 6u) << "a pop for each slot";
}

TEST(CvetokController, ADealEndsWithPraiseSlidesAwayAndTheNextKeepsThePairing) {
    DragQuizStage g(DragQuiz::Cveti);
    g.untilDealt();
    CvetokController* c = g.cc();
    std::vector<Cvetok*> flowers;
    for (auto& r : c->massivCvetochek) flowers.push_back(r.get());
    // A copy, so that a change to the controller's places in the next deal shows up below.
    const auto places = c->cvetStartPos;
    ASSERT_TRUE(g.play(g.drag(0, 0) + g.drag(1, 1) + g.drag(2, 2))) << g.error;
    const float third = static_cast<float>(g.rt->time());
    const std::size_t mark = g.events.size();
    // Handles, taken while the pictures still exist, can be tested after the pictures are
    // destroyed; raw pointers would dangle.
    std::vector<ObjRef> pictures;
    for (int k = 0; k < 3; ++k) pictures.emplace_back(g.slot(k)->children().front());

    ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 3; }));
    auto said = g.of("play", c->node(), mark);
    ASSERT_GE(said.size(), 1u);
    // The last clip, because a colour name may still be spoken after the mark.
    const std::string praise = said.back()["clip"];
    EXPECT_TRUE(praise == "voice/molodec" || praise == "voice/otlichno" || praise == "voice/umnica" ||
                praise == "voice/zdorovo")
        << praise;
    // About one colour name (the one said for the second flower) plus 0.1 s after the third drop.
    const float praiseAt = said.back()["t"].get<float>();
    EXPECT_GT(praiseAt - third, 0.3f);
    EXPECT_LT(praiseAt - third, 1.6f);
    for (int k = 0; k < 3; ++k) {
        auto away = startsOf(g, g.slot(k), "move", mark);
        ASSERT_FALSE(away.empty());
        EXPECT_NEAR(away.back() - praiseAt, 0.7f, 2 * DragQuizStage::kDt);
    }
    // With praise at 20 s, the slots leave at 20.7 s and the index reaches 3 at 21.2 s.
    EXPECT_NEAR(static_cast<float>(g.rt->time()) - praiseAt, 0.7f + 0.5f, 2 * DragQuizStage::kDt);
    g.run(0.1f);
    for (const ObjRef& p : pictures) EXPECT_FALSE(p) << "this deal's pictures are gone";

    g.untilDealt();
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(c->massivCvetochek[k].get(), flowers[k]) << "the same flower slot goes with the same vase slot";
    EXPECT_EQ(c->cvetStartPos, places);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.slotColour(k), g.targetColour(k));
        // One child means the old picture went and a single new one came.
        EXPECT_EQ(g.slot(k)->children().size(), 1u);
    }
}

}  // namespace
