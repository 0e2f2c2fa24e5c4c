#include "android/Utf16.h"

#include <gtest/gtest.h>

using namespace raduga::android;

TEST(Utf16, RoundTripsEveryPlaneIncludingEmojiAndVariationSelectors) {
    const std::string texts[] = {
        "", "Оценить", "Нажмите ещё раз для выхода", "⭐️⭐️⭐️⭐️⭐️", "😊 Спасибо!", "a\x7f"};
    for (const std::string& t : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t)), t) << t;
    // A four-byte character is one surrogate pair, which modified UTF-8 cannot carry.
    EXPECT_EQ(utf8ToUtf16("😊"), (std::u16string{0xD83D, 0xDE0A}));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string want;
    };
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},        // a byte that starts nothing
        {"\xd0", u"\uFFFD"},  // cut short at the end
        {"\xd0"
         "a",
         u"\uFFFDa"},                                       // a lead byte without its continuation
        {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.in), c.want) << testing::PrintToString(c.in);
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xef\xbf\xbdx") << "an unpaired surrogate";
}
