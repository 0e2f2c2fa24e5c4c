/*
 * Checks that booleans are stored as integers 1 and 0, and that reading falls back to the default
 * only when the key is missing.
 */
#include "frame/PrefsBool.h"

#include <gtest/gtest.h>

#include "support/FrameFixture.h"

using namespace raduga;

TEST(PrefsBool, ReadsAnyNonZeroIntegerAsTrueAndMissingKeysAsTheDefault) {
    test::GameRuntime rt;
    struct Case {
        const char* key;
        int stored;
        bool has;
        bool def;
        bool want;
    };
    const Case cases[] = {
        {"five", 5, true, false, true}, {"one", 1, true, false, true},   {"minus", -3, true, false, true},
        {"zero", 0, true, true, false}, {"never", 0, false, true, true}, {"never2", 0, false, false, false},
    };
    for (const Case& c : cases) {
        // Each stored row has a default opposite to the wanted result, so wrongly using the
        // default would fail: zero has default true and wants false.
        if (c.has) Prefs::setInt(c.key, c.stored);
        EXPECT_EQ(PrefsBool::GetBool(c.key, c.def), c.want) << c.key;
    }
    EXPECT_FALSE(Prefs::has("never")) << "reading writes nothing";
}

TEST(PrefsBool, StoresOneOrZero) {
    test::GameRuntime rt;
    PrefsBool::SetBool("a", true);
    PrefsBool::SetBool("b", false);
    EXPECT_EQ(Prefs::getInt("a", -1), 1);
    EXPECT_EQ(Prefs::getInt("b", -1), 0);
    EXPECT_FALSE(PrefsBool::GetBool("b", true));
}
