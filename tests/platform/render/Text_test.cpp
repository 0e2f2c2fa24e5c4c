/*
 * Checks how a text with colour tags is cut into coloured spans. A table compares the text and
 * colour of the spans with what each input should give; a second test covers the text's own alpha
 * and the mode that leaves markup alone.
 */
#include "platform/render/Text.h"

#include <gtest/gtest.h>

using namespace raduga;

namespace {

struct SpanCase {
    const char* text;
    std::vector<std::pair<std::string, Color>> want;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST(Text, ColourTagsCutTheTextIntoSpans) {
    // A closing tag returns to the colour around it, so c is red again after the blue b. An
    // eight-digit colour carries its alpha last: hex 80 is 128, which gives 128 / 255.
    const SpanCase cases[] = {
        {"Найди", {{"Найди", kWhite}}},
        {"Найди <color=#FF0000>красные</color> шарики", {{"Найди ", kWhite}, {"красные", kRed}, {" шарики", kWhite}}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", kWhite}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128.f / 255.f}}}},
        {"<color=#FF0000>open to the end", {{"open to the end", kRed}}},
        {"3+4=<#8BC53FFF>7</color>", {{"3+4=", kWhite}, {"7", Color{0x8B / 255.f, 0xC5 / 255.f, 0x3F / 255.f, 1}}}},
        {"3+4=<color=red>6</color>", {{"3+4=", kWhite}, {"6", kRed}}},
        {"<color=\"#0000FF\">b</color>", {{"b", kBlue}}},
        {"a < b </color> <color=pink> <#12>c", {{"a < b </color> <color=pink> <#12>c", kWhite}}},  // not tags: kept
        {"<color=#FF0000></color>x", {{"x", kWhite}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text t;
        t.text = c.text;
        auto spans = t.spans();
        // A wrong count ends the test here, so the loop below cannot index past want.
        ASSERT_EQ(spans.size(), c.want.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.want[i].first);
            EXPECT_EQ(spans[i].color, c.want[i].second);
        }
    }
}

TEST(Text, TextAlphaFadesTaggedSpansAndPlainModeKeepsTags) {
    Text t;
    t.text = "<color=#FF0000>a</color>b";
    t.color = {0, 1, 0, 0.5f};
    auto s = t.spans();
    ASSERT_EQ(s.size(), 2u);
    // The tag gives the red, and the text's alpha of 0.5 applies to it as well.
    EXPECT_EQ(s[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(s[1].color, t.color);
    t.markup = false;
    s = t.spans();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text, t.text);
}

}  // namespace
