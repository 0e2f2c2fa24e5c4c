// Play time from the game's own clock: counted while scenes run, across a scene switch, never while
// the app is away, written into the progress record and shown in the corner.
#include "menus/PlayClock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "conventions/ProgressRecord.h"
#include "menus/ParentCorner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "support/FrameFixture.h"

using namespace raduga;

TEST(PlayClock, CountsTheGamesClockAcrossAPauseAndASceneSwitch) {
    test::GameRuntime rt;
    auto& clock = static_cast<FixedClock&>(*rt->services().clock);
    ASSERT_TRUE(rt->scenes().loadNow("Main")) << rt->scenes().lastError();
    rt.frames(1);
    const std::int64_t today = dayOf(clock.nowLocal());
    ASSERT_NE(PlayClock::instance(), nullptr);
    rt.run(10.f);
    // The app in the background: the player runs no frames while the wall clock goes on.
    clock.advance(3600);
    rt.frames(1);
    rt.run(20.f);
    ASSERT_TRUE(rt->scenes().loadNow("MenuIgr"));
    rt.frames(2);
    EXPECT_EQ(Objects::find("/PlayClock") != nullptr, true) << "kept across scenes";
    // Written on the switch: the record holds the half minute without the hour away.
    EXPECT_NEAR(ProgressRecord::shared().playSeconds(today), 30.0, 0.2);
    // A single long frame (a hitch, a resume) counts only as its longest.
    rt->frame(5.f);
    rt.run(4.f);
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    rt.frames(2);
    EXPECT_NEAR(ProgressRecord::shared().playSeconds(today), 34.5, 0.2);
    EXPECT_EQ(rt.count("PlayClock"), 1u) << "the menu loaded again keeps one clock";

    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner"));
    rt.frames(2);
    auto* u = Objects::find("/ParentCorner")->get<ParentCorner>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->playTime->text.rfind("Время игры, минуты: сегодня 1 · ", 0), 0u) << u->playTime->text;
}

// Eight days kept, each checked where it is read; an older record gets the table on its first write.
TEST(PlayClock, DaysAreKeptCheckedAndShown) {
    const std::string path = test::tempDir("progress-play") + "/progress.json";
    const std::int64_t day0 = *Clock::parseIso("2026-12-14T10:00:00");  // a Monday
    {
        ProgressRecord r(path);
        for (int d = 0; d < 10; ++d)
            if (d != 5) r.addPlayTime(day0 + d * 86400, 60.0 * d);
        r.addPlayTime(day0 + 9 * 86400, 1e9);  // a day holds a day
        r.addPlayTime(day0 + 9 * 86400, -5);
    }
    const ProgressRecord r(path);
    EXPECT_EQ(r.playSeconds(dayOf(day0)), 0) << "past the eight days kept";
    EXPECT_EQ(r.playSeconds(dayOf(day0) + 4), 240);
    EXPECT_EQ(r.playSeconds(dayOf(day0) + 9), 86400);
    EXPECT_EQ(ParentCorner::playText(r, day0 + 9 * 86400),
              "Время игры, минуты: сегодня 1440 · вт 8 · пн 7 · вс 6 · сб 0 · пт 4 · чт 3 · ср 2");

    const char* bad[] = {"{\"2026-12-14\": -1}", "{\"2026-12-14\": 90000}", "{\"someday\": 5}",
                         "{\"2026-12-14\": \"x\"}"};
    for (const char* play : bad) {
        const std::string p = test::tempDir("progress-badplay") + "/progress.json";
        std::ofstream(p) << std::string("{\"version\": 1, \"colors\": {}, \"play\": {\"2026-12-15\": 30, ") +
                                (play + 1) + "}";
        std::vector<std::string> errors;
        ProgressRecord q(p, [&](const std::string& e) { errors.push_back(e); });
        EXPECT_EQ(q.playSeconds(dayOf(day0) + 1), 30) << play;
        ASSERT_EQ(errors.size(), 1u) << play;
        EXPECT_NE(errors[0].find("play: "), std::string::npos) << errors[0];
    }
}
