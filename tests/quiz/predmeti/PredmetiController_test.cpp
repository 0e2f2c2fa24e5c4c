#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "quiz/frukti/FrameGameStage.h"

using namespace raduga;
using raduga::test::FrameGameStage;
using raduga::test::FrameQuiz;

namespace {

TEST(PredmetiController, RightPictureGrowsInFirstAndWrongOnesComeFromItsOwnList) {
    for (std::uint64_t seed : {1u, 4u, 8u}) {
        FrameGameStage g({.quiz = FrameQuiz::Predmeti, .seed = seed});
        for (int d = 0; d < g.deals(); ++d) {
            const std::size_t before = g.events.size();
            ASSERT_TRUE(g.untilDealt());
            const auto& e = g.pc->massivPredmetov[static_cast<std::size_t>(g.dealIndex())];
            RamkaFrukta* first = g.pc->massivRamok[0].get();
            EXPECT_EQ(first->myColor, e.myColor);
            EXPECT_EQ(g.picture(first), e.massivPravilnixSpritov[0]);
            // The first frame of the array pops in with no delay, the others after it.
            auto pops = g.of("play", first->node(), before);
            ASSERT_EQ(pops.size(), 1u);
            EXPECT_EQ(pops[0].value("delay", 0.f), 0.f);

            std::set<const Sprite*> wrong;
            for (std::size_t j = 1; j < g.pc->massivRamok.size(); ++j) {
                RamkaFrukta* r = g.pc->massivRamok[j].get();
                EXPECT_EQ(r->myColor, MyColors::NOCOLOR);
                EXPECT_EQ(g.picture(r), e.massivNePravilnixSpritov[j]) << "element 0 is never shown";
                EXPECT_NE(FrameGameStage::colourOf(g.picture(r)), e.myColor);
                wrong.insert(g.picture(r));
            }
            EXPECT_EQ(wrong.size(), g.pc->massivRamok.size() - 1) << "distinct wrong pictures";
            g.tap(first);
            g.run(1.f);
        }
    }
}

// An answer stops the spoken request when the frame turns green or red; after a wrong answer it
// is not repeated.
TEST(PredmetiController, TapDuringTheRequestSilencesItsRestOneSecondLater) {
    FrameGameStage g({.quiz = FrameQuiz::Predmeti});
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() == "voice/naidi"; }));
    g.run(0.2f);
    g.tap(g.wrong());
    g.run(1.0f + 2.f);
    const auto said = g.said();
    // The tap came 0.2 s into the request; 1 s later the colour's name is being spoken.
    ASSERT_EQ(said.size(), 3u) << "the request, the colour cut short by the reaction; no word for colour";
    EXPECT_EQ(said[0], "voice/naidi");
    EXPECT_EQ(said[1], "voice/cvet" + std::to_string(toIndex(g.asked())));
    EXPECT_TRUE(said[2] == "voice/poprobui_eshe" || said[2] == "voice/posmotri_vnimatelno") << said[2];
    EXPECT_FALSE(g.alreadyTapped());
}

}  // namespace
