// The strtod forms of the number texts (what the browser build uses) against the standard library's
// own from_chars and to_chars, on the texts where the two could part: blanks, signs, hexadecimal,
// ranges, trailing text.
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace raduga {
namespace {

// Several entries show where from_chars is stricter than plain strtod: "+1" and " 1" are refused,
// and "0x10" reads as 0 and stops at the x. 1e39 overflows float but fits double.
const char* const kTexts[] = {"0",
                              "-0",
                              "1",
                              "-1.25",
                              "0.6",
                              ".5",
                              "5.",
                              "1e3",
                              "1E-3",
                              "1e",
                              "1e+",
                              "1.5abc",
                              "",
                              "-",
                              "+1",
                              " 1",
                              "\t2",
                              "0x10",
                              "-0x1p3",
                              "inf",
                              "-inf",
                              "nan",
                              "infinity",
                              "1e39",
                              "-1e39",
                              "1e400",
                              "3.4028235e38",
                              "123456789012345678901234567890",
                              "00012",
                              "1,5"};

// Reads one text both ways and wants the same error code, the same stopping point as an offset
// from the start and, on success, the same value.
template <class T>
void sameAsStandard(const char* text) {
    const char* last = text + std::strlen(text);
    T mine = 7, theirs = 7;
    NumberRead m = readNumberByStrtod(text, last, mine);
    auto [p, ec] = std::from_chars(text, last, theirs);
    EXPECT_EQ(m.ec, ec) << '"' << text << '"';
    EXPECT_EQ(m.end - text, p - text) << '"' << text << '"';
    // A failed read is judged by its error code and end alone. NaN equals nothing, itself
    // included, so it gets the separate check below.
    if (ec == std::errc{} && !std::isnan(theirs)) EXPECT_EQ(mine, theirs) << '"' << text << '"';
    if (ec == std::errc{} && std::isnan(theirs)) EXPECT_TRUE(std::isnan(mine)) << '"' << text << '"';
}

TEST(NumberText, ReadsAsFromCharsDoes) {
    for (const char* t : kTexts) {
        sameAsStandard<double>(t);
        sameAsStandard<float>(t);
    }
}

// Significant digits of a number's text: what "shortest" means, whichever notation is chosen.
int significantDigits(const std::string& s) {
    std::string digits;
    // Sign and decimal point drop out here; the exponent was already cut off.
    for (char c : s.substr(0, s.find_first_of("eE")))
        if (c >= '0' && c <= '9') digits += c;
    auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    // Zeros at either end only set the scale: 0.00012 gives 000012, first 4 and last 5, so two
    // digits. Likewise 100000 and 1e+05 both count as one.
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

TEST(NumberText, WritesTheFewestDigitsThatReadBack) {
    // Both zeros, the largest float, subnormals and 2^24 sit beside everyday values.
    const float values[] = {0.f,    -0.f,   0.6f, 1.f / 3.f,  100000.f, 1e-4f,   3.4028235e38f,
                            1e-38f, 1e-45f, 0.1f, 16777216.f, -2.5f,    123.456f};
    for (float v : values) {
        std::string mine = numberTextByPrintf(v);
        char buf[32];
        // to_chars writes no terminating null, so the string must end at the returned pointer.
        std::string theirs(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        EXPECT_EQ(std::strtof(mine.c_str(), nullptr), v) << mine;
        // -0 compares equal to 0, so only the sign bit reveals a lost minus.
        EXPECT_EQ(std::signbit(std::strtof(mine.c_str(), nullptr)), std::signbit(v)) << mine;
        EXPECT_EQ(significantDigits(mine), significantDigits(theirs)) << mine << " vs " << theirs;
    }
}

}  // namespace
}  // namespace raduga
