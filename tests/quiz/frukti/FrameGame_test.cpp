// What the fruit and objects games do alike, run on both: the deal, the task voice, and one table
// of taps (right, wrong, repeated, late) with the frame's yellow, green and red answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "quiz/frukti/FrameGameStage.h"
#include "quiz/frukti/FrameRow.h"

using namespace raduga;
using raduga::test::FrameGameStage;
using raduga::test::FrameQuiz;

namespace {

bool scaleIs(Node* o, float s) {
    const Vec3 v = o->transform().localScale();
    return std::fabs(v.x - s) < 1e-3f && std::fabs(v.y - s) < 1e-3f;
}

class FrameGame : public ::testing::TestWithParam<FrameQuiz> {
protected:
    FrameGameStage stage(std::uint64_t seed = 7) { return FrameGameStage({.quiz = GetParam(), .seed = seed}); }
};

TEST_P(FrameGame, DealShowsExactlyOneRightPictureAndTheLabel) {
    FrameGameStage g = stage();
    ASSERT_TRUE(g.untilDealt());
    int right = 0;
    std::set<const Sprite*> pictures;
    for (RamkaFrukta* r : g.frames) {
        ASSERT_NE(g.picture(r), nullptr);
        pictures.insert(g.picture(r));
        if (r->myColor == g.asked()) {
            ++right;
            EXPECT_EQ(FrameGameStage::colourOf(g.picture(r)), g.asked())
                << "the right frame shows a picture of its colour";
        } else {
            EXPECT_NE(FrameGameStage::colourOf(g.picture(r)), g.asked()) << r->node()->name();
        }
        EXPECT_TRUE(scaleIs(r->kartinka.get(), 1)) << r->node()->name();
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(pictures.size(), g.frames.size()) << "no picture twice in a deal";
    EXPECT_EQ(g.label()->text, "cvet " + std::to_string(toIndex(g.asked())));
    EXPECT_TRUE(scaleIs(g.label()->node(), 1));
}

TEST_P(FrameGame, TaskVoiceSaysRequestThenColourThenWordForColour) {
    FrameGameStage g = stage();
    ASSERT_TRUE(g.untilDealt());
    g.run(1.f);
    EXPECT_EQ(g.said(), (std::vector<std::string>{"voice/naidi", "voice/cvet" + std::to_string(toIndex(g.asked())),
                                                  "voice/cveta"}));
}

TEST_P(FrameGame, EveryColourIsAskedOnceAndTheGameEndsWithTheFinale) {
    for (std::uint64_t seed : {1u, 2u, 3u, 11u, 2026u}) {
        FrameGameStage g = stage(seed);
        std::vector<MyColors> asked;
        for (int d = 0; d < g.deals(); ++d) {
            ASSERT_TRUE(g.untilDealt()) << "seed " << seed << " deal " << d;
            asked.push_back(g.asked());
            g.tap(g.right());
            g.run(1.0f);
        }
        std::vector<MyColors> want = g.opts.colours;
        std::sort(want.begin(), want.end());
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, want) << "seed " << seed;
        g.run(6.f);
        EXPECT_EQ(g.dealIndex(), g.deals());
        EXPECT_TRUE(g.alreadyTapped()) << "the finished game takes no taps";
        Node* replayButton = g.controller()->node()->world().findPath("/Obnovit");
        ASSERT_NE(replayButton, nullptr);
        EXPECT_TRUE(replayButton->liveSelf());
        EXPECT_EQ(replayButton->transform().position(), (Vec3{1, 0, 0}));
    }
}

// One table of taps for both games. Each row taps, then follows the tapped frame.

struct TapCase {
    const char* id;
    std::function<void(FrameGameStage&)> play;  ///< taps after the deal is laid out
    bool right;                                 ///< the first tap was on the right frame
    std::function<void(FrameGameStage&)> late;  ///< for a tap that comes too late: the game up to it
};

class FrameTaps : public ::testing::TestWithParam<std::tuple<FrameQuiz, TapCase>> {};

TEST_P(FrameTaps, FrameTurnsYellowThenGreenOrRedOrALateTapIsIgnored) {
    const auto& [quiz, row] = GetParam();
    FrameGameStage g({.quiz = quiz});
    if (row.late) {
        row.late(g);
        const int at = g.dealIndex();
        const std::size_t mark = g.events.size();
        for (RamkaFrukta* r : g.frames) g.tap(r);
        g.run(2.f);
        for (RamkaFrukta* r : g.frames) EXPECT_EQ(g.frameColour(r), quiz::kWhite) << r->node()->name();
        EXPECT_TRUE(g.of("play", g.controller()->node()->world().findPath("/KnopkaZvuk"), mark).empty());
        EXPECT_EQ(g.dealIndex(), at);
        return;
    }
    ASSERT_TRUE(g.untilDealt());
    const int deal = g.dealIndex();
    RamkaFrukta* first = row.right ? g.right() : g.wrong();
    SoundPlayer* press = g.controller()->node()->world().findPath("/KnopkaZvuk")->get<SoundPlayer>();
    const std::size_t before = g.events.size();

    g.tap(first);
    EXPECT_TRUE(g.alreadyTapped());
    EXPECT_EQ(g.frameColour(first), quiz::kYellow);
    row.play(g);  // further taps inside the first second

    ASSERT_TRUE(g.runUntil([&] { return !(g.frameColour(first) == quiz::kYellow); }));
    EXPECT_EQ(g.frameColour(first), row.right ? quiz::kGreen : quiz::kRed);
    const std::string answerVoice = g.voiceClip();
    const bool praise = answerVoice == "voice/molodec" || answerVoice == "voice/otlichno";
    const bool consolation = answerVoice == "voice/poprobui_eshe" || answerVoice == "voice/posmotri_vnimatelno";
    EXPECT_TRUE(row.right ? praise : consolation) << answerVoice;
    for (RamkaFrukta* r : g.frames) {
        if (r == first) continue;
        EXPECT_EQ(g.frameColour(r), quiz::kWhite) << "an ignored tap lights nothing";
    }
    row.play(g);  // and again while the answer is spoken

    ASSERT_TRUE(g.runUntil([&] { return g.frameColour(first) == quiz::kWhite; }));
    EXPECT_EQ(g.of("play", press->node(), before).size(), static_cast<std::size_t>(1));
    if (row.right) {
        EXPECT_EQ(g.dealIndex(), deal + 1);
        EXPECT_TRUE(g.alreadyTapped()) << "clearing: taps are ignored until the next deal";
        // The pictures shrink away one every 0.2 s, each in 0.4 s, before the next deal grows them.
        g.run(1.05f);
        for (RamkaFrukta* r : g.frames) EXPECT_TRUE(scaleIs(r->kartinka.get(), 0)) << r->node()->name();
    } else {
        EXPECT_EQ(g.dealIndex(), deal);
        EXPECT_FALSE(g.alreadyTapped()) << "the child may try again";
        for (RamkaFrukta* r : g.frames) EXPECT_TRUE(scaleIs(r->kartinka.get(), 1)) << "the pictures stay";
        g.tap(first);  // the same wrong frame once more is judged again
        EXPECT_EQ(g.frameColour(first), quiz::kYellow);
    }
}

const TapCase kTapCases[] = {
    {"Right", [](FrameGameStage&) {}, true, nullptr},
    {"Wrong", [](FrameGameStage&) {}, false, nullptr},
    {"RightThenOthers",
     [](FrameGameStage& g) {
         for (RamkaFrukta* r : g.frames) g.tap(r);
     },
     true, nullptr},
    {"WrongThenOthers",
     [](FrameGameStage& g) {
         for (RamkaFrukta* r : g.frames) g.tap(r);
     },
     false, nullptr},
    // Too late: while a solved deal is cleared, and after the finale.
    {"WhileClearing", [](FrameGameStage&) {}, true,
     [](FrameGameStage& g) {
         ASSERT_TRUE(g.untilDealt());
         g.tap(g.right());
         g.run(2.f);  // 1 s yellow, then the praise: the deal is being cleared now
         ASSERT_TRUE(g.alreadyTapped());
     }},
    {"AfterTheFinale", [](FrameGameStage&) {}, true,
     [](FrameGameStage& g) {
         for (int d = 0; d < g.deals(); ++d) {
             ASSERT_TRUE(g.untilDealt());
             g.tap(g.right());
             g.run(1.0f);
         }
         g.run(6.f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Taps, FrameTaps,
                         ::testing::Combine(::testing::Values(FrameQuiz::Frukti, FrameQuiz::Predmeti),
                                            ::testing::ValuesIn(kTapCases)),
                         [](const auto& p) {
                             return std::string(test::quizScene(std::get<0>(p.param))) + std::get<1>(p.param).id;
                         });

TEST_P(FrameGame, PictureTappedWhileGrowingInBouncesBackToFullSize) {
    FrameGameStage g = stage();
    // Taps count as soon as the deal is laid out, while the pictures are still growing in.
    ASSERT_TRUE(g.runUntil([&] { return g.labelShown() || g.label()->node()->transform().localScale().x > 0; }));
    RamkaFrukta* last = g.dealtFrames().back().get();
    ASSERT_LT(last->kartinka->transform().localScale().x, 0.5f);
    g.tap(last);
    g.run(0.6f);
    EXPECT_TRUE(scaleIs(last->kartinka.get(), 1));
}

// A child who taps from the first frame and keeps tapping the right picture, at a pace drawn from the
// seed: a tap on the still empty frames must not be judged against the pictures dealt meanwhile, nor
// the deal's opening let a second tap in while the first is judged. Every colour once, then the finale.
TEST_P(FrameGame, AChildTappingFromTheFirstFrameMeetsEveryColourOnce) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        FrameGameStage g = stage(seed);
        std::vector<std::string> labels;
        std::uint64_t r = seed * 2654435761u;
        float next = 0;
        for (int f = 0; f < 60 * 40 && g.dealIndex() < g.deals(); ++f) {
            if (g.labelShown() && (labels.empty() || labels.back() != g.label()->text))
                labels.push_back(g.label()->text);
            if (static_cast<float>(f) * FrameGameStage::kDt >= next) {
                r = r * 6364136223846793005u + 1442695040888963407u;
                next += 0.2f + static_cast<float>((r >> 33) % 40) / 100.f;  // 0.2 to 0.6 s apart
                RamkaFrukta* t = g.right();
                g.tap(t ? t : g.frames[static_cast<std::size_t>(r >> 40) % g.frames.size()]);
            }
            g.frame();
        }
        EXPECT_EQ(g.dealIndex(), g.deals()) << "seed " << seed;
        std::vector<std::string> want;
        for (MyColors c : g.opts.colours) want.push_back("cvet " + std::to_string(toIndex(c)));
        std::vector<std::string> seen = labels;
        std::sort(want.begin(), want.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, want) << "seed " << seed << ": each colour's label once";
    }
}

TEST_P(FrameGame, ATapBeforeTheFirstDealIsNotJudged) {
    FrameGameStage g = stage();
    SoundPlayer* press = g.controller()->node()->world().findPath("/KnopkaZvuk")->get<SoundPlayer>();
    g.frame();
    for (RamkaFrukta* r : g.frames) g.tap(r);
    ASSERT_TRUE(g.untilDealt());
    EXPECT_TRUE(g.of("play", press->node()).empty()) << "no press sound for a tap on empty frames";
    for (RamkaFrukta* r : g.frames) EXPECT_EQ(g.frameColour(r), quiz::kWhite) << r->node()->name();
    EXPECT_EQ(g.dealIndex(), 0);
    g.tap(g.right());
    EXPECT_EQ(g.frameColour(g.right()), quiz::kYellow) << "the laid-out deal takes its first tap";
}

// The home and replay buttons come to (-1, 0) and (1, 0), over the row's middle frames: by the time
// they ride in, the frames are gone, so nothing under them is a picture to tap.
TEST_P(FrameGame, FinaleButtonsRideInOverNoFrame) {
    FrameGameStage g = stage();
    for (int d = 0; d < g.deals(); ++d) {
        ASSERT_TRUE(g.untilDealt());
        g.tap(g.right());
        g.run(1.0f);
    }
    Node* replayButton = g.controller()->node()->world().findPath("/Obnovit");
    ASSERT_TRUE(g.runUntil([&] { return replayButton->liveSelf(); }));
    for (RamkaFrukta* r : g.frames) {
        EXPECT_TRUE(scaleIs(r->node(), 0)) << r->node()->name();
        for (Vec3 p : {Vec3{-1, 0, 0}, Vec3{1, 0, 0}})
            EXPECT_FALSE(r->node()->get<BoxShape>()->covers(p.xy())) << r->node()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FrameGame, ::testing::Values(FrameQuiz::Frukti, FrameQuiz::Predmeti),
                         [](const auto& p) { return std::string(test::quizScene(p.param)); });

}  // namespace
