#include "conventions/ProgressRecord.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/services/Services.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

constexpr std::int64_t kDay = 86400;
const std::int64_t kStart = *Clock::parseIso("2026-12-23T10:00:00");

std::string text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ProgressRecord, KeepsTheLastTwentyFirstAnswersPerColourWithTheirDates) {
    const std::string path = test::tempDir("progress") + "/progress.json";
    {
        ProgressRecord r(path);
        // 25 answers for red, one a day: the first 5 (all wrong) fall out of the window.
        for (int i = 0; i < 25; ++i) r.add(MyColors::Krasni, i >= 5, 1.5f, kStart + i * kDay);
        r.add(MyColors::Sini, false, 3.25f, kStart);
    }
    ProgressRecord r(path);
    const auto& red = r.lastAnswers(MyColors::Krasni);
    ASSERT_EQ(red.size(), 20u);
    EXPECT_EQ(red.front().data, kStart + 5 * kDay) << "the oldest kept is the sixth";
    EXPECT_EQ(red.back().data, kStart + 24 * kDay);
    EXPECT_EQ(r.rightAnswers(MyColors::Krasni), 20);
    ASSERT_EQ(r.lastAnswers(MyColors::Sini).size(), 1u);
    EXPECT_FALSE(r.lastAnswers(MyColors::Sini)[0].right);
    EXPECT_FLOAT_EQ(r.lastAnswers(MyColors::Sini)[0].seconds, 3.25f);
    EXPECT_TRUE(r.lastAnswers(MyColors::Beli).empty());

    const auto j = nlohmann::json::parse(text(path));
    EXPECT_EQ(j["version"], ProgressRecord::kVersion);
    EXPECT_EQ(j["colors"]["Sini"][0]["date"], "2026-12-23T10:00:00");
    EXPECT_EQ(j["colors"]["Krasni"][19]["date"], "2027-01-16T10:00:00");
    EXPECT_FALSE(j["colors"].contains("Beli")) << "colours never asked take no room";

    r.clear();
    EXPECT_TRUE(ProgressRecord(path).lastAnswers(MyColors::Krasni).empty());
}

// Each answer is weighed by the chance a guess had: a child who guesses scores 0 whether it had two
// vases or four frames to choose from, one who knows scores 1, and the weight survives the file.
TEST(ProgressRecord, KnowingIsWeighedByTheChanceOfAGuess) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, float>> lastAnswers;  // right, chance
        float knowledge;
    };
    const Case cases[] = {
        {"all right among four", {{true, 0.25f}, {true, 0.25f}, {true, 0.25f}, {true, 0.25f}}, 1},
        {"a guesser among four", {{true, 0.25f}, {false, 0.25f}, {false, 0.25f}, {false, 0.25f}}, 0},
        {"a guesser between two", {{true, 0.5f}, {false, 0.5f}}, 0},
        {"a guesser among three, then two",
         {{true, 1 / 3.f}, {false, 1 / 3.f}, {false, 1 / 3.f}, {true, 0.5f}, {false, 0.5f}},
         0},
        {"worse than guessing is no knowing", {{false, 0.5f}, {false, 0.5f}}, 0},
        {"three of four among four", {{true, 0.25f}, {true, 0.25f}, {true, 0.25f}, {false, 0.25f}}, 2 / 3.f},
        {"chance not known: the share of right ones", {{true, 0}, {false, 0}, {true, 0}, {true, 0}}, 0.75f},
    };
    for (const Case& c : cases) {
        const std::string path = test::tempDir("progress-chance") + "/progress.json";
        {
            ProgressRecord r(path);
            for (auto [right, chance] : c.lastAnswers) r.add(MyColors::Zeleni, right, 1, kStart, chance);
            EXPECT_NEAR(r.knowledge(MyColors::Zeleni), c.knowledge, 1e-4f) << c.what;
        }
        EXPECT_NEAR(ProgressRecord(path).knowledge(MyColors::Zeleni), c.knowledge, 1e-3f) << c.what << ", read back";
    }
}

// Files a reader must not trust: each is kept aside, reported once, and a fresh record starts.
TEST(ProgressRecord, UnreadableFilesAreKeptAsideAndReportedOnce) {
    const char* cases[] = {
        "{\"version\": 1, \"colors\": {\"Krasni\": [{\"right\": tr",  // cut short
        "[1, 2, 3]",                                                  // not an object
        "{\"colors\": {}}",                                           // no version
        "{\"version\": 1, \"colors\": {\"Purpurni\": []}}",           // no such colour
        "{\"version\": 1, \"colors\": {\"Krasni\": [{\"right\": true, \"seconds\": -4, "
        "\"date\": \"2026-12-23T10:00:00\"}]}}",  // time out of range
        "{\"version\": 1, \"colors\": {\"Krasni\": [{\"right\": true, \"seconds\": 1, \"date\": \"вчера\"}]}}",
        "{\"version\": 1, \"colors\": {\"Krasni\": [{\"right\": true, \"seconds\": 1, "
        "\"date\": \"2026-12-23T10:00:00\", \"chance\": 1.5}]}}",  // a chance no guess has
        "{\"version\": 1, \"colors\": {\"Krasni\": [{\"right\": true, \"seconds\": 1, "
        "\"date\": \"2026-12-23T10:00:00\", \"chance\": \"half\"}]}}",
    };
    for (const char* bad : cases) {
        const std::string path = test::tempDir("progress-bad") + "/progress.json";
        std::ofstream(path) << bad;
        std::vector<std::string> errors;
        auto log = [&](const std::string& e) { errors.push_back(e); };
        ProgressRecord r(path, log);
        EXPECT_TRUE(r.lastAnswers(MyColors::Krasni).empty()) << bad;
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_NE(errors[0].find(path), std::string::npos) << "the message names the file";
        EXPECT_EQ(text(path + ".bad"), bad) << "kept aside as it was";
        r.add(MyColors::Krasni, true, 1, kStart);
        ProgressRecord again(path, log);
        EXPECT_EQ(again.lastAnswers(MyColors::Krasni).size(), 1u) << "a fresh record took its place: " << bad;
        EXPECT_EQ(errors.size(), 1u) << "reported once: " << bad;
    }
}

// One bad answer costs only itself: the good ones stay, the file as it was is kept aside, one line says so.
TEST(ProgressRecord, ABadEntryIsSkippedAndTheRestKept) {
    const std::string good = "{\"right\": true, \"seconds\": 2, \"date\": \"2026-12-23T10:00:00\"}";
    const std::string cases[] = {
        "{\"right\": true, \"seconds\": 2, \"date\": \"10000-01-01T00:00:00\"}",  // a year the reader refuses
        "{\"right\": true, \"seconds\": -1, \"date\": \"2026-12-23T10:00:00\"}",
        "{\"right\": \"yes\", \"seconds\": 2, \"date\": \"2026-12-23T10:00:00\"}",
        "7",
        "{\"right\": true, \"seconds\": 2, \"date\": \"2026-12-23T10:00:00\", \"game\": \"Kisti\"}",  // no quiz game
        "{\"right\": true, \"seconds\": 2, \"date\": \"2026-12-23T10:00:00\", \"game\": 3}",
    };
    for (const std::string& bad : cases) {
        const std::string path = test::tempDir("progress-entry") + "/progress.json";
        const std::string file = "{\"version\": 1, \"colors\": {\"Krasni\": [" + good + ", " + bad + ", " + good +
                                 "], \"Sini\": [" + good + "], \"Purpurni\": [" + good + "]}}";
        std::ofstream(path) << file;
        std::vector<std::string> errors;
        ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
        EXPECT_EQ(r.lastAnswers(MyColors::Krasni).size(), 2u) << bad;
        EXPECT_EQ(r.lastAnswers(MyColors::Sini).size(), 1u) << bad;
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_NE(errors[0].find("2 bad entries"), std::string::npos) << errors[0];
        EXPECT_EQ(text(path + ".bad"), file) << "kept aside as it was";
        EXPECT_EQ(ProgressRecord(path).lastAnswers(MyColors::Krasni).size(), 2u) << "the good ones were written again";
    }
}

// The game's clock may say anything; what it writes, it reads back.
TEST(ProgressRecord, DatesPastEitherEndOfTheCalendarAreWrittenInRange) {
    const std::string path = test::tempDir("progress-dates") + "/progress.json";
    const std::int64_t late = kLastIsoSecond + 400 * kDay, early = kFirstIsoSecond - 5;
    {
        ProgressRecord r(path);
        r.add(MyColors::Krasni, true, 1, kStart);
        r.add(MyColors::Krasni, true, 1, late);
        r.add(MyColors::Krasni, false, 1, early);
    }
    std::vector<std::string> errors;
    ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(r.lastAnswers(MyColors::Krasni).size(), 3u);
    EXPECT_EQ(r.lastAnswers(MyColors::Krasni)[1].data, kLastIsoSecond);
    EXPECT_EQ(r.lastAnswers(MyColors::Krasni)[2].data, kFirstIsoSecond);
}

// Each unreadable record, a too deep one among them, keeps its own copy: none overwrites an earlier one.
TEST(ProgressRecord, EachKeptAsideCopyHasItsOwnNumber) {
    const std::string path = test::tempDir("progress-aside") + "/progress.json";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string texts[] = {"first {", deep, "third {"};
    for (const std::string& t : texts) {
        std::ofstream(path) << t;
        std::vector<std::string> errors;
        ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
        EXPECT_TRUE(r.writable());
        EXPECT_FALSE(std::filesystem::exists(path)) << "moved aside";
    }
    EXPECT_EQ(text(path + ".bad"), texts[0]);
    EXPECT_EQ(text(path + ".bad.1"), texts[1]);
    EXPECT_EQ(text(path + ".bad.2"), texts[2]);
}

TEST(ProgressRecord, ANewerVersionIsLeftUntouched) {
    const std::string path = test::tempDir("progress-new") + "/progress.json";
    const std::string later = "{\"version\": 7, \"colors\": {\"Krasni\": \"kept another way\"}}";
    std::ofstream(path) << later;
    std::vector<std::string> errors;
    ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_FALSE(r.writable());
    EXPECT_EQ(errors.size(), 1u);
    r.add(MyColors::Krasni, true, 1, kStart);
    r.clear();
    EXPECT_EQ(text(path), later) << "not written over";
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// A writer killed at random moments never leaves a corrupt or empty record: readers see the old or the new one.
TEST(ProgressRecord, KilledWriterNeverCorruptsTheFile) {
    const std::string path = test::tempDir("progress-crash") + "/progress.json";
    ProgressRecord(path).add(MyColors::Zeleni, true, 1, kStart);
    std::mt19937 rng(54321);
    std::size_t lastSeen = 1;
    for (int trial = 0; trial < 200; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            ProgressRecord p(path);
            for (int i = 0;; ++i) {
                // Green grows until its window is full; red then rolls, so every write changes the file.
                p.add(p.lastAnswers(MyColors::Zeleni).size() < ProgressRecord::kAnswersKept ? MyColors::Zeleni
                                                                                            : MyColors::Krasni,
                      i % 2 == 0, 1, kStart + i);
                if (ready[1] >= 0) {  // one whole write is down: the kill may come from now on
                    (void)!write(ready[1], "r", 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        std::vector<std::string> errors;
        ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
        ASSERT_TRUE(errors.empty()) << "trial " << trial << ": " << errors[0];
        const std::size_t seen = r.lastAnswers(MyColors::Zeleni).size() + r.lastAnswers(MyColors::Krasni).size();
        EXPECT_GE(seen, lastSeen) << "trial " << trial << ": an answer once written is never lost";
        lastSeen = seen;
    }
    EXPECT_GE(lastSeen, 21u) << "the writers got past green's window";
}

}  // namespace

// The picking games and the sorting games are weighed apart: all right in one kind and all wrong in
// the other is 1 and 0, never the half a blended share would show.
TEST(ProgressRecord, AnswersAreSplitByTheKindOfGame) {
    EXPECT_EQ(gameKind("Shariki"), GameKind::picking);
    EXPECT_EQ(gameKind("Frukti"), GameKind::picking);
    EXPECT_EQ(gameKind("Predmeti"), GameKind::picking);
    EXPECT_EQ(gameKind("Cveti"), GameKind::sorting);
    EXPECT_EQ(gameKind("Ptici"), GameKind::sorting);
    EXPECT_EQ(gameKind("Kisti"), GameKind::unknown);
    const std::string path = test::tempDir("progress-kind") + "/progress.json";
    {
        ProgressRecord r(path);
        for (const char* g : {"Shariki", "Frukti", "Predmeti"}) r.add(MyColors::Sini, true, 1, kStart, 0.25f, g);
        for (const char* g : {"Cveti", "Ptici"}) r.add(MyColors::Sini, false, 1, kStart, 0.25f, g);
        r.add(MyColors::Sini, true, 1, kStart, 0.25f, "Kisti");  // no quiz game: kept as of no game
    }
    const ProgressRecord r(path);
    EXPECT_EQ(r.answers(MyColors::Sini, GameKind::picking), 3);
    EXPECT_EQ(r.answers(MyColors::Sini, GameKind::sorting), 2);
    EXPECT_EQ(r.answers(MyColors::Sini, GameKind::unknown), 1);
    EXPECT_EQ(r.rightAnswers(MyColors::Sini, GameKind::picking), 3);
    EXPECT_EQ(r.rightAnswers(MyColors::Sini, GameKind::sorting), 0);
    EXPECT_FLOAT_EQ(r.knowledge(MyColors::Sini, GameKind::picking), 1.f);
    EXPECT_FLOAT_EQ(r.knowledge(MyColors::Sini, GameKind::sorting), 0.f);
    EXPECT_EQ(r.lastAnswers(MyColors::Sini)[3].game, "Cveti");
}

// A record written before the game was kept reads as it was, and new answers extend it.
TEST(ProgressRecord, AnOlderRecordIsReadAndExtended) {
    const std::string path = test::tempDir("progress-old") + "/progress.json";
    std::ofstream(path)
        << "{\"version\": 1, \"colors\": {\"Krasni\": ["
           "{\"right\": true, \"seconds\": 2, \"date\": \"2026-12-20T10:00:00\"}, "
           "{\"right\": false, \"seconds\": 3.5, \"date\": \"2026-12-21T10:00:00\", \"chance\": 0.25}]}}";
    std::vector<std::string> errors;
    {
        ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
        ASSERT_EQ(r.lastAnswers(MyColors::Krasni).size(), 2u);
        r.add(MyColors::Krasni, true, 1, kStart, 0.25f, "Ptici");
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    const ProgressRecord r(path);
    const auto& v = r.lastAnswers(MyColors::Krasni);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[0].right);
    EXPECT_EQ(isoDate(v[0].data), "2026-12-20T10:00:00");
    EXPECT_EQ(v[0].game, "");
    EXPECT_FLOAT_EQ(v[1].seconds, 3.5f);
    EXPECT_FLOAT_EQ(v[1].chance, 0.25f);
    EXPECT_EQ(v[2].game, "Ptici");
    EXPECT_EQ(r.answers(MyColors::Krasni, GameKind::unknown), 2);
    EXPECT_EQ(r.answers(MyColors::Krasni, GameKind::sorting), 1);
}

// Ten weeks of answers with one week of none, one of too few and one of none right: the last eight
// weeks each show their own share, empty where there is nothing to say (none right is a share of 0),
// and the same after reading the file again.
TEST(ProgressRecord, WeeklySharesOverTenWeeksWithGaps) {
    const std::int64_t monday = *Clock::parseIso("2026-10-19T09:00:00");  // a Monday
    ASSERT_EQ(mondayOf(monday) * 86400, *Clock::parseIso("2026-10-19T00:00:00"));
    ASSERT_EQ(mondayOf(monday + 6 * kDay + 14 * 3600), mondayOf(monday)) << "Sunday evening is the same week";
    // Per week: answers and right ones; week 3 has none right, week 6 none at all, week 8 too few.
    const int plan[10][2] = {{4, 1}, {5, 5}, {4, 2}, {3, 0}, {6, 3}, {4, 4}, {0, 0}, {5, 1}, {2, 2}, {4, 3}};
    const std::string path = test::tempDir("progress-weeks") + "/progress.json";
    {
        ProgressRecord r(path);
        for (int w = 0; w < 10; ++w)
            for (int i = 0; i < plan[w][0]; ++i)
                r.add(MyColors::Zeleni, i < plan[w][1], 1, monday + w * 7 * kDay + i * kDay / 2, 0.25f, "Ptici");
    }
    const std::int64_t now = monday + 9 * 7 * kDay + 2 * kDay;  // in the tenth week
    const std::vector<float> expected = {0.5f, 0, 0.5f, 1, -1, 0.2f, -1, 0.75f};
    for (const ProgressRecord& r : {ProgressRecord(path), ProgressRecord(path)}) {
        const std::vector<float> shares = r.weeklyShares(MyColors::Zeleni, now);
        ASSERT_EQ(shares.size(), ProgressRecord::kWeeks);
        for (std::size_t k = 0; k < shares.size(); ++k) EXPECT_FLOAT_EQ(shares[k], expected[k]) << "week " << k;
        ASSERT_EQ(r.weeks(MyColors::Zeleni).size(), 8u) << "nine weeks with answers, the oldest dropped";
        EXPECT_EQ(r.weeks(MyColors::Zeleni).front().monday, mondayOf(monday + 7 * kDay));
    }
    // A week later the oldest shown week slides out and this week has nothing yet.
    const std::vector<float> later = ProgressRecord(path).weeklyShares(MyColors::Zeleni, now + 7 * kDay);
    EXPECT_FLOAT_EQ(later[6], 0.75f);
    EXPECT_FLOAT_EQ(later[7], -1);
    EXPECT_FLOAT_EQ(later[0], 0) << "the week of none right";
    EXPECT_FLOAT_EQ(later[1], 0.5f);
    // An answer older than every kept week is past showing; the answers still keep it.
    ProgressRecord(path).add(MyColors::Zeleni, true, 1, monday, 0.25f, "Ptici");
    EXPECT_EQ(ProgressRecord(path).weeks(MyColors::Zeleni).front().monday, mondayOf(monday + 7 * kDay));
    EXPECT_EQ(ProgressRecord(path).lastAnswers(MyColors::Zeleni).back().data, monday);
}

// A bad week costs only itself; the record written before weeks were kept gets them from its answers.
TEST(ProgressRecord, WeeksAreCheckedWhereTheyAreRead) {
    const std::string answer = "{\"right\": true, \"seconds\": 2, \"date\": \"2026-12-23T10:00:00\"}";
    const std::string good = "{\"week\": \"2026-12-14\", \"answers\": 4, \"right\": 3}";
    const struct {
        std::string week;
        std::string says;
    } cases[] = {
        {"{\"week\": \"2026-12-15\", \"answers\": 4, \"right\": 3}", "is no Monday"},
        {"{\"week\": \"2026-12-07\", \"answers\": 4, \"right\": 5}", "more right than answers"},
        {"{\"week\": \"2026-12-07\", \"answers\": -1, \"right\": 0}", "is not a week"},
        {"{\"week\": \"2026-12-07\", \"answers\": 2000000, \"right\": 0}", "is not a week"},
        {"{\"week\": \"someday\", \"answers\": 4, \"right\": 3}", "has no date"},
        {good, "repeats its week"},
    };
    for (const auto& c : cases) {
        const std::string path = test::tempDir("progress-badweek") + "/progress.json";
        std::ofstream(path) << "{\"version\": 1, \"colors\": {\"Sini\": [" + answer + "]}, \"weeks\": {\"Sini\": [" +
                                   good + ", " + c.week + "]}}";
        std::vector<std::string> errors;
        ProgressRecord r(path, [&](const std::string& e) { errors.push_back(e); });
        ASSERT_EQ(r.weeks(MyColors::Sini).size(), 1u) << c.week;
        EXPECT_EQ(r.weeks(MyColors::Sini)[0].right, 3);
        EXPECT_EQ(r.lastAnswers(MyColors::Sini).size(), 1u);
        ASSERT_EQ(errors.size(), 1u) << c.week;
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(path), std::string::npos) << "names the file";
    }
    const std::string old = test::tempDir("progress-noweeks") + "/progress.json";
    std::ofstream(old) << "{\"version\": 1, \"colors\": {\"Sini\": [" + answer + ", " + answer + "]}}";
    const ProgressRecord r(old);
    ASSERT_EQ(r.weeks(MyColors::Sini).size(), 1u);
    EXPECT_EQ(r.weeks(MyColors::Sini)[0].answers, 2);
    EXPECT_EQ(r.weeks(MyColors::Sini)[0].monday * 86400, *Clock::parseIso("2026-12-21T00:00:00"));
}
