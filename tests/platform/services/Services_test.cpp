/*
 * Checks the small services the game leans on: date text, random numbers, remote flags and the
 * opening of store links. The date tests go from ISO text to a time, on to the text of a culture
 * and back again. The random tests compare draws with the standard library's own distributions fed
 * by an engine of the same seed. The link test sends every address through both the check and the
 * headless device, then compares what the device recorded.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace raduga;

namespace {

TEST(Clock, FormatsAndParsesBackInEachCulture) {
    const std::int64_t t = *Clock::parseIso("2026-12-23T15:04:05");
    struct Case {
        const char* culture;
        const char* text;
    };
    for (const Case& c : {Case{"ru-RU", "23.12.2026 15:04:05"}, Case{"en-US", "12/23/2026 3:04:05 PM"}}) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(Clock::format(t, c.culture), c.text);
        EXPECT_EQ(Clock::parse(c.text, c.culture), t);
    }
    // Half past midnight is written with hour 12 and AM, and month and day take no leading zero.
    EXPECT_EQ(Clock::format(*Clock::parseIso("2026-01-02T00:30:00"), "en-US"), "1/2/2026 12:30:00 AM");
    for (const char* bad : {"", "31.02.2026 10:00:00", "23.12.2026", "23.12.2026 25:00:00", "garbage"})
        EXPECT_FALSE(Clock::parse(bad, "ru-RU").has_value()) << bad;
    EXPECT_FALSE(Clock::parse("23.12.2026 15:04:05", "en-US").has_value()) << "text of another culture does not parse";
}

TEST(Clock, TheTwentyNinthOfFebruaryOnlyInLeapYears) {
    struct Case {
        const char* iso;
        bool ok;
    };
    // 2000 is a leap year because 400 divides it; 1900 and 2100 are not, being divisible by 100
    // alone.
    const Case cases[] = {{"2024-02-29T10:00:00", true},  {"2000-02-29T10:00:00", true},
                          {"2026-02-29T10:00:00", false}, {"1900-02-29T10:00:00", false},
                          {"2100-02-29T10:00:00", false}, {"2026-02-28T10:00:00", true},
                          {"2026-04-31T10:00:00", false}, {"2026-02-30T10:00:00", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::parseIso(c.iso).has_value(), c.ok) << c.iso;
        // Rearranges the ISO text by position, day at 8, month at 5 and year at 0, so "2024-02-29"
        // becomes "29.02.2024" and both parsers face the same dates.
        std::string ru =
            std::string(c.iso + 8, 2) + "." + std::string(c.iso + 5, 2) + "." + std::string(c.iso, 4) + " 10:00:00";
        EXPECT_EQ(Clock::parse(ru, "ru-RU").has_value(), c.ok) << ru;
    }
    EXPECT_EQ(Clock::format(*Clock::parseIso("2024-02-29T10:00:00"), "ru-RU"), "29.02.2024 10:00:00");
}

TEST(Rng, IntegersNeverReachTheMaximumAndFloatsCoverTheClosedRange) {
    Rng r(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_TRUE(v >= 0 && v < 3);
        sawMin |= v == 0;
        sawTop |= v == 2;
        float f = r.range(1.f, 2.f);
        ASSERT_TRUE(f >= 1.f && f <= 2.f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty span gives its minimum.
    EXPECT_EQ(r.range(5, 5), 5);
    Rng a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "a seed repeats";
}

// The draws are the game's own, not a library's: on libstdc++ (this build) they must be the very
// numbers its distributions gave before, so seeded scenarios keep their games; the browser and
// Android builds, on libc++, then play the same games too. Spans cover the small draws the game
// makes, one that needs a second draw often (just above half the engine's range) and the extremes.
TEST(Rng, DrawsAsLibstdcxxDistributionsDidOnEveryLibrary) {
    struct Span {
        int min, max;
    };
    // The maximum is exclusive, so {-1, 0} can give only -1. The span from INT_MIN to INT_MAX is
    // wider than an int can hold, so a plain int subtraction would overflow.
    const Span spans[] = {{0, 2}, {0, 3}, {-5, 7}, {0, 1000}, {0, (1 << 30) + 1}, {INT_MIN, INT_MAX}, {-1, 0}};
    for (std::uint64_t seed : {0ull, 1ull, 5ull, 42ull, 0xDEADBEEFull}) {
        // Neither generator is reseeded between spans, so they must also use up the same number of
        // engine draws. One extra or missing draw would shift every comparison after it.
        Rng mine(seed);
        std::mt19937_64 engine(seed);
        for (const Span& sp : spans) {
            std::uniform_int_distribution<int> d(sp.min, sp.max - 1);
            for (int i = 0; i < 200; ++i) ASSERT_EQ(mine.range(sp.min, sp.max), d(engine)) << seed << " " << sp.min;
        }
        // The top, 2^24, is included, which closes the range: 0 gives 2.0 and 2^24 gives 4.0. A
        // float holds every integer up to 2^24 exactly.
        std::uniform_int_distribution<std::uint32_t> f(0, 1u << 24);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(mine.range(2.f, 4.f), 2.f + 2.f * (static_cast<float>(f(engine)) / static_cast<float>(1u << 24)));
    }
    EXPECT_EQ(Rng(3).below(1), 0u);
}

TEST(RemoteSettings, DefaultsUntilAFetchCompletes) {
    RemoteSettings rs;
    EXPECT_TRUE(rs.getBool("PrositOcenit", true));
    int calls = 0;
    rs.subscribe([&](bool, bool, int) { ++calls; });
    // The fetched false must win over the caller's default of true, and the subscriber is called
    // once.
    rs.completeFetch(true, {{"PrositOcenit", false}});
    EXPECT_FALSE(rs.getBool("PrositOcenit", true));
    EXPECT_EQ(calls, 1);
}

}  // namespace

// The store forms the game builds are the only links a device opens; headless refuses the rest
// the same way, so the trace shows only what a phone would open.
TEST(Device, OpensOnlyStoreLinks) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The refused links are mostly near misses of the accepted forms: an empty id or referrer, an
    // extra parameter, an escaped character in the id, a fragment, or a path that climbs upwards.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=ru.raduga.colors", true},
        {"https://play.google.com/store/apps/details?id=com.maker.game&referrer=utm_source%3Dru.raduga.colors", true},
        {"appmarket://details?id=ru.raduga.colors.huawei", true},
        {"https://www.rustore.ru/catalog/app/ru.raduga.colors", true},
        {"https://play.google.com/store/apps/details?id=com.maker.game&referrer=utm_source%3D", false},
        {"https://play.google.com/store/apps/details?id=&referrer=utm_source%3Dru.raduga.colors", false},
        {"https://play.google.com/store/apps/details?id=a&referrer=utm_source%3Db&x=1", false},
        {"https://play.google.com/store/apps/details?id=a%26x%3D1", false},
        {"https://play.google.com/store/apps/details?id=ru.raduga#frag", false},
        {"appmarket://details?id=ru.raduga&referrer=utm_source%3Dru.raduga", false},
        {"https://www.rustore.ru/catalog/app/ru/../../evil", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    HeadlessDevice d;
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        EXPECT_EQ(isStoreLink(c.url), c.ok) << c.url;
        // Refused links are sent as well, so the final comparison shows both that they left no
        // record and that the accepted ones kept their order.
        d.openUrl(c.url);
        if (c.ok) opened.push_back(c.url);
    }
    EXPECT_EQ(d.urls, opened);
}
