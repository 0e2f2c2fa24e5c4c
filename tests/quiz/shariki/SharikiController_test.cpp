/*
 * Plays the balloon game on a staged scene and checks both the controller's fields and the list of
 * traced events. untilPlaying runs the layout until taps count, burstAll ends a deal, and now()
 * gives the moments that pauses are measured from. The tap tests turn on idetRazdacha: it is true
 * while a deal is being laid out or cleared and after the finale, and taps do nothing then. Tests
 * that look at one stretch of play note events.size() first and pass it to of, which leaves out
 * earlier events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "quiz/shariki/SharikiStage.h"

using namespace raduga;
using raduga::test::SharikiStage;

namespace {

bool near(float a, float b, float eps = 1e-3f) { return std::fabs(a - b) <= eps; }
// True only for a uniform scale: all three axes must lie within 0.001 of s, which allows for
// rounding at the end of a tween.
bool scaleIs(Node* o, float s) {
    Vec3 v = o->transform().localScale();
    return near(v.x, s) && near(v.y, s) && near(v.z, s);
}

// Game start and deal layout.

TEST(SharikiController, DealLaysOutTwoOrThreeRightBalloonsAndTheLabel) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    // tekIndex points at the entry of massivSpritov being asked now; the balloons and the label
    // must all agree with that one entry.
    const auto& e = g.sc->massivSpritov[static_cast<std::size_t>(g.sc->tekIndex)];
    const int right = static_cast<int>(g.balloons(true).size());
    EXPECT_EQ(right, g.sc->kolichestvoPravilnix);
    EXPECT_TRUE(right == 2 || right == 3) << right;
    for (Sharik* s : g.balloons(true)) {
        EXPECT_EQ(s->sharColor, e.sharColor);
        EXPECT_EQ(s->sr->sprite, e.sharSprite);
    }
    // color is the MyColors value that decides right or wrong, while sharColor above is the
    // drawing colour, so the two comparisons use different fields of the entry.
    for (Sharik* s : g.balloons(false)) EXPECT_NE(s->color, e.myColor);
    for (auto& r : g.sc->massivSharikov) EXPECT_TRUE(scaleIs(r->node(), 1)) << r->node()->name();
    Text* label = g.sc->colorText.get();
    EXPECT_EQ(label->text, e.colorText);
    EXPECT_EQ(label->color, e.sharColor);
    EXPECT_TRUE(scaleIs(label->node(), 1));
}

TEST(SharikiController, BalloonsPopInOneEveryFifthOfASecond) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    std::vector<float> starts;
    for (auto& r : g.sc->massivSharikov) {
        // Exactly one play event per balloon is expected, already carrying its delay: the pops are
        // scheduled ahead rather than started one at a time.
        auto plays = g.of("play", r->node());
        ASSERT_EQ(plays.size(), 1u) << r->node()->name();
        EXPECT_EQ(plays[0]["clip"], "sfx/pop_in");
        starts.push_back(plays[0].value("delay", 0.f));
    }
    // In the order of the array after the second shuffle: 0, 0.2, 0.4, ...
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 0.2f * static_cast<float>(i), 1e-4f);
}

TEST(SharikiController, TaskVoiceSaysFindThenColourThenBalloons) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    std::vector<std::string> said;
    // Only sounds played on the controller's own node are the voice; the balloons' pops are traced
    // on their own nodes and stay out of this list.
    for (auto& p : g.of("play", g.sc->node())) said.push_back(p["clip"]);
    const std::string colour = "voice/cvet" + std::to_string(static_cast<int>(g.asked()));
    EXPECT_EQ(said, (std::vector<std::string>{"voice/naidi", colour, "voice/shariki"}));
}

// Taps that must change nothing.

struct Ignored {
    // The id becomes the test's name, when goes into the failure message, and reach brings a new
    // stage to the phase in which taps are tried.
    const char* id;
    const char* when;
    std::function<void(SharikiStage&)> reach;
};

class SharikiIgnoredTaps : public ::testing::TestWithParam<Ignored> {};

TEST_P(SharikiIgnoredTaps, ChangeNothingAndPlayNothing) {
    SharikiStage g;
    GetParam().reach(g);
    ASSERT_TRUE(g.sc->idetRazdacha);
    const int done = g.sc->kolichestvoSdelannix;
    // Marks the end of the trace so far, since the layout has already logged plays and other
    // events of the kinds checked below.
    const std::size_t before = g.events.size();
    PointerEvent tap;
    // Taps go in through each balloon's onTap, not straight to the controller, so the whole way
    // from balloon to game is covered. Hidden balloons are passed over.
    for (auto& r : g.sc->massivSharikov)
        if (r->node()->liveSelf()) r->onTap(tap);
    g.frame();
    EXPECT_EQ(g.sc->kolichestvoSdelannix, done);
    // A null node matches events of any object, so a sound or animation set off elsewhere in the
    // scene would be noticed too.
    for (const char* ev : {"play", "overlay", "trigger", "particles", "active"})
        EXPECT_TRUE(g.of(ev, nullptr, before).empty()) << GetParam().when << ": " << ev;
}

INSTANTIATE_TEST_SUITE_P(Phases, SharikiIgnoredTaps,
                         ::testing::Values(Ignored{"AtTheStart", "at the start", [](SharikiStage& g) { g.frame(); }},
                                           Ignored{"LayingOutTheFirstDeal", "2.4 s into the first deal",
                                                   [](SharikiStage& g) { g.run(2.4f); }},
                                           Ignored{"RightAfterTheLastBurst", "right after the last burst",
                                                   [](SharikiStage& g) {
                                                       ASSERT_TRUE(g.untilPlaying());
                                                       g.burstAll();
                                                   }},
                                           Ignored{"LayingOutTheNextDeal", "while the next deal lays out",
                                                   [](SharikiStage& g) {
                                                       ASSERT_TRUE(g.untilPlaying());
                                                       // Kept from before the burst because a burst balloon
                                                       // is hidden; its coming back into view marks the
                                                       // start of the next deal.
                                                       Node* burst = g.balloons(true).front()->node();
                                                       g.burstAll();
                                                       ASSERT_TRUE(g.runUntil([&] {
                                                           return burst->liveSelf();
                                                       }));  // the next deal has begun
                                                       g.run(1.5f);
                                                   }},
                                           Ignored{"AfterTheFinale", "after the finale",
                                                   [](SharikiStage& g) {
                                                       for (std::size_t d = 0; d < g.sc->massivSpritov.size(); ++d) {
                                                           ASSERT_TRUE(g.untilPlaying());
                                                           g.burstAll();
                                                       }
                                                       g.run(8.f);
                                                   }}),
                         [](const ::testing::TestParamInfo<Ignored>& p) { return std::string(p.param.id); });

TEST(SharikiController, FirstTapCountsOnceTheLayoutIsDone) {
    SharikiStage g;
    // 2.4 s is just short of the 2.5 s a layout takes, so the flag must still be up here and drop
    // within the next few frames.
    g.run(2.4f);
    EXPECT_TRUE(g.sc->idetRazdacha);
    ASSERT_TRUE(g.untilPlaying());
    EXPECT_NEAR(g.now(), 2.5f, 0.05f) << "a deal takes taps 2.5 s after it starts";
    Sharik* s = g.balloons(true).front();
    g.sc->NajaliNaSharik(s);
    EXPECT_EQ(g.sc->kolichestvoSdelannix, 1);
}

// Right and wrong taps.

TEST(SharikiController, RightBalloonBurstsInItsColour) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    Sharik* s = g.balloons(true).front();
    // Read before the tap, because the explosion has to appear where the balloon was at that
    // moment.
    const Vec3 at = s->transform().position();
    g.sc->NajaliNaSharik(s);
    // One explosion node serves the burst: it is moved to the balloon, tinted with its colour, and
    // carries both the sparks and the sound.
    Node* explosion = g.sc->sharikExplosion.get();
    EXPECT_EQ(explosion->transform().position(), at);
    EXPECT_EQ(explosion->get<Sparks>()->startColor, s->sharColor);
    EXPECT_TRUE(explosion->get<Sparks>()->isPlaying());
    EXPECT_TRUE(explosion->get<SoundPlayer>()->isPlaying());
    EXPECT_FALSE(s->node()->liveSelf());
    EXPECT_EQ(g.sc->kolichestvoSdelannix, 1);
}

TEST(SharikiController, RepeatedWrongTapsShakeAndSoundEachTimeWithoutCounting) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    Sharik* wrong = g.balloons(false).front();
    const std::string voiceBefore = g.voiceClip();
    const std::size_t before = g.events.size();
    for (int i = 0; i < 3; ++i) {
        g.sc->NajaliNaSharik(wrong);
        // A frame passes between taps, so three separate taps are seen and each must give its own
        // shake and sound.
        g.frame();
    }
    auto triggers = g.of("trigger", wrong->node(), before);
    ASSERT_EQ(triggers.size(), 3u);
    for (auto& t : triggers) EXPECT_EQ(t["name"], "error");
    auto shots = g.of("overlay", g.sc->node(), before);
    ASSERT_EQ(shots.size(), 3u);
    for (auto& s : shots) EXPECT_EQ(s["clip"], "sfx/error");
    EXPECT_EQ(g.voiceClip(), voiceBefore) << "the error sound overlays; the voice keeps its clip";
    EXPECT_EQ(g.sc->kolichestvoSdelannix, 0);
    EXPECT_TRUE(wrong->node()->liveSelf());
    // A wrong tap must not close the deal to further taps, or the child could not go on to the
    // right balloons.
    EXPECT_FALSE(g.sc->idetRazdacha);
}

// End of a deal.

class SharikiDealOf : public ::testing::TestWithParam<int> {};

TEST_P(SharikiDealOf, EndsOnLastBurstAndWrongOnesShrinkFifteenHundredthsApart) {
    const int want = GetParam();
    // Play deals until one asks for `want` right balloons.
    SharikiStage g({.colours = {MyColors::Krasni, MyColors::Sini, MyColors::Zeleni, MyColors::Jelti, MyColors::Beli}});
    bool found = false;
    // With five colours the deals at index 0 to 3 can be used. At index 4, 4 + 1 reaches the size
    // of the array and the search stops, leaving found false.
    for (;;) {
        ASSERT_TRUE(g.untilPlaying());
        if (g.sc->tekIndex + 1 >= static_cast<int>(g.sc->massivSpritov.size())) break;  // the last deal does not clear
        if (g.sc->kolichestvoPravilnix == want) {
            found = true;
            break;
        }
        g.burstAll();
    }
    ASSERT_TRUE(found) << "no deal of " << want << " with this seed";

    // Taken once before the bursts, so that the list being walked stays the same while balloons
    // disappear.
    auto right = g.balloons(true);
    for (std::size_t i = 0; i + 1 < right.size(); ++i) g.sc->NajaliNaSharik(right[i]);
    EXPECT_FALSE(g.sc->idetRazdacha) << "the deal is still on before the last right balloon";
    // From here on a scale tween can only belong to the clearing; the ones that grew the balloons
    // during the layout lie before this mark.
    const std::size_t before = g.events.size();
    g.sc->NajaliNaSharik(right.back());
    EXPECT_TRUE(g.sc->idetRazdacha);
    const float end = g.now();
    const std::string praise = g.voiceClip();
    EXPECT_TRUE(praise == "voice/molodec" || praise == "voice/otlichno") << praise;
    EXPECT_TRUE(g.voice()->isPlaying());

    // Shown (wrong) balloons start shrinking one by one, in array order, 0.15 s apart after 0.8 s.
    std::vector<Node*> shown;
    for (auto& r : g.sc->massivSharikov)
        if (r->node()->liveSelf()) shown.push_back(r->node());
    // All the right balloons are hidden by now, so what is left must be the whole deal less the
    // number asked for.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(g.opts.balloons - want));
    // The last shown balloon is also the last to shrink, so once it is at 0 every tween measured
    // below has started. Stopping here also keeps the next deal's growing tweens out of the trace.
    ASSERT_TRUE(g.runUntil(
        [&] { return g.sc->tekIndex > 0 && g.sc->massivSharikov[0]->node()->liveSelf() && scaleIs(shown.back(), 0); }));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        auto starts = g.of("tween", shown[k], before);
        // The trace holds other phases and properties of tweens as well; only the start of a scale
        // tween tells when a balloon began to shrink.
        std::erase_if(starts, [](const nlohmann::json& e) {
            return e.value("phase", "") != "start" || e.value("prop", "") != "scale";
        });
        ASSERT_EQ(starts.size(), 1u) << shown[k]->name();
        // The 0.15 s step comes before each balloon, the first included: k = 0 starts at 0.95 s
        // after the last burst, k = 1 at 1.10 s. One and a half frames of slack cover the rounding
        // to frame times.
        EXPECT_NEAR(starts[0]["t"].get<float>() - end, 0.8f + 0.15f * static_cast<float>(k + 1),
                    1.5f * SharikiStage::kDt)
            << shown[k]->name();
    }
}

INSTANTIATE_TEST_SUITE_P(RightBalloons, SharikiDealOf, ::testing::Values(2, 3));

TEST(SharikiController, BurstBalloonsAreShrunkHiddenAndGrowBackWithTheNextDeal) {
    SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    auto burst = g.balloons(true);
    g.burstAll();
    const std::size_t before = g.events.size();
    const float end = g.now();
    // Hidden through the clearing; shown again, at scale 0, when the next deal starts.
    ASSERT_TRUE(g.runUntil([&] { return burst.front()->node()->liveSelf(); }));
    const float shownAt = g.now();
    const int wrongLeft = g.opts.balloons - static_cast<int>(burst.size());
    // The pause is 0.8 s, then 0.15 s for each wrong balloon shrunk, then 0.15 s for each balloon
    // of the deal, burst or not. With eight balloons and two right ones, for example, that is 0.8
    // + 0.9 + 1.2 = 2.9 s.
    EXPECT_NEAR(shownAt - end,
                0.8f + 0.15f * static_cast<float>(wrongLeft) + 0.15f * static_cast<float>(g.opts.balloons),
                2 * SharikiStage::kDt);
    for (Sharik* s : burst) {
        EXPECT_TRUE(s->node()->liveSelf());
        // The scale must already be 0 in the frame in which the balloon is shown, or it would
        // flash at full size before growing.
        EXPECT_TRUE(scaleIs(s->node(), 0)) << s->node()->name();
        EXPECT_TRUE(g.of("tween", s->node(), before).empty()) << "set to 0 at once, not shrunk";
        EXPECT_TRUE(g.of("active", s->node(), before).size() == 1u) << "shown once, not hidden again";
    }
    ASSERT_TRUE(g.untilPlaying());
    for (Sharik* s : burst) EXPECT_TRUE(scaleIs(s->node(), 1)) << s->node()->name();
}

TEST(SharikiController, TaskVoiceStillSpeaksAndReplacesThePraise) {
    // A long request: the child bursts everything while the voice is still on "find".
    SharikiStage g({.findVoiceLength = 3.0f});
    // Taps count from about 2.5 s, while the request started near 0.5 s and lasts 3 s, so it is
    // still being spoken when the balloons burst.
    ASSERT_TRUE(g.untilPlaying());
    ASSERT_EQ(g.voiceClip(), "voice/naidi");
    g.burstAll();
    const std::string praise = g.voiceClip();
    ASSERT_NE(praise, "voice/naidi") << "the praise cuts in at once";
    const float taskStart = 0.5f + SharikiStage::kDt;  // the first deal starts in the first frame
    // The task voice goes on by the length of its own clip, even though the praise has taken over
    // the player. Its next line therefore comes at about 3.5 s and cuts the praise off.
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() != praise; }, 3.f));
    EXPECT_NEAR(g.now(), taskStart + 3.0f, 2 * SharikiStage::kDt);
    // Entry 0 is named outright, not through tekIndex, so the check does not depend on how far the
    // game has moved on.
    EXPECT_EQ(g.voiceClip(), "voice/cvet" + std::to_string(static_cast<int>(g.sc->massivSpritov[0].myColor)))
        << "the colour named is the one that was asked, though the deal is over";
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() == "voice/shariki"; }, 1.f));
}

// The whole game.

class SharikiWholeGame : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SharikiWholeGame, AsksEveryColourOnceThenTheFinale) {
    SharikiStage g({.seed = GetParam()});
    const std::size_t n = g.sc->massivSpritov.size();
    std::vector<MyColors> asked;
    for (std::size_t d = 0; d < n; ++d) {
        ASSERT_TRUE(g.untilPlaying()) << "deal " << d;
        EXPECT_EQ(g.sc->tekIndex, static_cast<int>(d));
        asked.push_back(g.asked());
        EXPECT_TRUE(g.of("play", g.sc->node()).size() > 0);
        g.burstAll();
    }
    std::set<MyColors> distinct(asked.begin(), asked.end());
    EXPECT_EQ(asked.size(), n);
    // The set drops repeats and ignores order: whatever order the seed gives, the colours asked
    // must be exactly those the stage was set up with.
    EXPECT_EQ(distinct, std::set<MyColors>(g.opts.colours.begin(), g.opts.colours.end()));

    const float end = g.now();
    g.run(6.f);
    // After the finale tekIndex is one past the last entry, so it must no longer be used to index
    // massivSpritov.
    EXPECT_EQ(g.sc->tekIndex, static_cast<int>(n));
    EXPECT_TRUE(g.sc->idetRazdacha) << "no further deal";
    auto deals = g.of("tween");
    // Keeps only tweens of the label that started or ended after the last burst; those of earlier
    // deals are expected.
    std::erase_if(deals, [&](const nlohmann::json& e) {
        return e.value("obj", "") != g.sc->colorText->node()->path() || e["t"].get<float>() < end;
    });
    EXPECT_TRUE(deals.empty()) << "the label neither shrinks nor grows again";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SharikiWholeGame, ::testing::Values(1u, 7u, 2026u));

TEST(SharikiController, FinaleLeavesTheLastDealOnScreenAndBringsTheButtons) {
    SharikiStage g;
    const std::size_t n = g.sc->massivSpritov.size();
    // Stops one deal short, so that the wrong balloons of the last deal can be noted before it
    // ends.
    for (std::size_t d = 0; d + 1 < n; ++d) {
        ASSERT_TRUE(g.untilPlaying());
        g.burstAll();
    }
    ASSERT_TRUE(g.untilPlaying());
    auto wrong = g.balloons(false);
    g.burstAll();
    const float end = g.now();
    Node* homeButton = g.sc->knopkaDomoy.get();
    Node* replayButton = g.sc->knopkaObnovit.get();
    ASSERT_TRUE(g.runUntil([&] { return replayButton->liveSelf(); }, 1.f));
    // The replay button shows in the finale's first step, so its appearance dates the start of the
    // finale: the same 0.8 s pause that comes before a clearing.
    EXPECT_NEAR(g.now() - end, 0.8f, 2 * SharikiStage::kDt);
    g.run(1.05f);
    EXPECT_EQ(homeButton->transform().position(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(replayButton->transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(g.voiceClip(), "voice/ti_vse_nashel");
    g.run(2.5f);
    EXPECT_EQ(g.voiceClip(), "voice/vse_pravilno");
    // By now more than 7 s have passed since the last burst. A clearing would have begun to shrink
    // the wrong balloons after 0.95 s, so full scale shows that none took place.
    g.run(3.f);
    for (Sharik* s : wrong) {
        EXPECT_TRUE(s->node()->liveSelf());
        EXPECT_TRUE(scaleIs(s->node(), 1)) << s->node()->name();
    }
    EXPECT_TRUE(scaleIs(g.sc->colorText->node(), 1));
    EXPECT_EQ(g.sc->colorText->text, g.sc->massivSpritov.back().colorText);
}

// Random draws.

TEST(SharikiController, RandomNumberStaysInRangeAndSkipsTheExcludedOne) {
    SharikiStage g;
    struct Case {
        int min, max, krome;
    };
    // The range includes min but not max. The cases put the excluded number in the middle, at
    // either end and, with 7 in 0..4, outside the range, where it takes nothing away.
    for (Case c : {Case{0, 12, 3}, Case{0, 2, 0}, Case{0, 2, 1}, Case{5, 9, 8}, Case{0, 4, 7}}) {
        std::set<int> seen;
        // With at most 11 values to find, 400 draws make it practically certain that each turns
        // up.
        for (int i = 0; i < 400; ++i) {
            int v = g.sc->PoluchitSluchChislo(c.min, c.max, c.krome);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ASSERT_NE(v, c.krome);
            seen.insert(v);
        }
        // The excluded number lowers the count only if it lies in the range: 5..9 without 8 leaves
        // 3 values, 0..4 without 7 leaves all 4.
        const int others = c.max - c.min - (c.krome >= c.min && c.krome < c.max ? 1 : 0);
        EXPECT_EQ(static_cast<int>(seen.size()), others) << "every other value is drawn: " << c.min << ".." << c.max;
    }
    // The one case where the result equals the excluded number: 4 is all that the range 4..5
    // holds, so callers cannot count on a different value there.
    EXPECT_EQ(g.sc->PoluchitSluchChislo(4, 5, 4), 4) << "a range of one value ends rather than redrawing for ever";
}

TEST(SharikiController, SameSeedDealsTheSameGame) {
    auto order = [](std::uint64_t seed) {
        SharikiStage g({.seed = seed});
        // The game starts in its first frame, so one frame has to run before the order is read.
        // Only the order of colours is compared, not the layout of the balloons.
        g.frame();
        std::vector<MyColors> v;
        for (auto& e : g.sc->massivSpritov) v.push_back(e.myColor);
        return v;
    };
    EXPECT_EQ(order(11), order(11));
}

// The balloon itself.

TEST(Sharik, InitPlaysAndReportsTaps) {
    SharikiStage g;
    Sharik* s = g.sc->massivSharikov[0].get();
    Sprite pic;
    pic.name = "p";
    s->InitSharik(MyColors::Rozovi, Color{1, 0, 0.5f, 1}, &pic);
    EXPECT_EQ(s->color, MyColors::Rozovi);
    EXPECT_EQ(s->sharColor, (Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(s->sr->sprite, &pic);
    s->PlayPop(0.4f);
    EXPECT_TRUE(s->aus->isPlaying()) << "scheduled counts as playing";
    // No frame has run since PlayPop, so the newest play event on this balloon is the one just
    // scheduled, and its delay must be the value passed in.
    auto plays = g.of("play", s->node());
    ASSERT_FALSE(plays.empty());
    EXPECT_NEAR(plays.back()["delay"].get<float>(), 0.4f, 1e-4f);
}

}  // namespace
