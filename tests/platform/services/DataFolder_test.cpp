/*
 * Checks file storage in a temporary directory and PNG decoding, measuring and shrinking on
 * pictures built in memory. The folder tests go through a fixture that owns the directory and a
 * DataFolder on it, and they look at the disk directly where the return value alone would not show
 * what happened. The change counter is shared by the process, so it is compared with a value taken
 * at the start of its test. The picture tests need no folder: they pass encoded bytes to the
 * decoder and compare sizes and single pixels.
 */
#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/JsonFile.h"
#include "platform/services/Picture.h"
#include "support/Pictures.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct Folder : ::testing::Test {
    std::string dir = test::tempDir("data");
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    DataFolder data{dir};
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(Folder, WritesReadsAndRemoves) {
    EXPECT_FALSE(data.exists("MoreAppsLumirka.json"));
    ASSERT_TRUE(data.write("MoreAppsLumirka.json", "{\"Version\": 2}"));
    std::string text;
    ASSERT_TRUE(data.read("MoreAppsLumirka.json", text));
    EXPECT_EQ(text, "{\"Version\": 2}");
    ASSERT_TRUE(data.write("MoreAppsLumirka.json", "{}"));
    ASSERT_TRUE(data.read("MoreAppsLumirka.json", text));
    EXPECT_EQ(text, "{}") << "replaced whole";
    EXPECT_FALSE(std::filesystem::exists(dir + "/MoreAppsLumirka.json.tmp")) << "no temporary left";
    EXPECT_TRUE(data.remove("MoreAppsLumirka.json"));
    EXPECT_FALSE(data.exists("MoreAppsLumirka.json"));
}

// A failed write keeps the old file: here the temporary cannot be made because a folder stands
// in its place.
TEST_F(Folder, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(data.write("MoreAppIcon_0.png", "old"));
    std::filesystem::create_directory(dir + "/MoreAppIcon_0.png.tmp");
    EXPECT_FALSE(data.write("MoreAppIcon_0.png", "new"));
    std::string text;
    ASSERT_TRUE(data.read("MoreAppIcon_0.png", text));
    EXPECT_EQ(text, "old");
}

// The browser copies the folder out when the count moves: every change moves it, and nothing else.
TEST_F(Folder, CountsWhatChangedTheFolder) {
    // Later checks are relative to this value because the counter is a free function, not part of
    // data, and earlier tests in the same process may have moved it.
    std::uint64_t before = fileChanges();
    ASSERT_TRUE(data.write("prefs.json", "{}"));
    EXPECT_EQ(fileChanges(), before + 1) << "a write";
    std::string text;
    ASSERT_TRUE(data.read("prefs.json", text));
    EXPECT_FALSE(data.write("../prefs.json", "{}"));
    // Makes the next write fail although its name is valid, a different path from the refused
    // "../prefs.json" above. Neither may move the counter.
    std::filesystem::create_directory(dir + "/MoreAppIcon_0.png.tmp");
    EXPECT_FALSE(data.write("MoreAppIcon_0.png", "x"));
    EXPECT_FALSE(data.remove("MoreAppIcon_1.png"));
    EXPECT_EQ(fileChanges(), before + 1) << "reads, refused names, failed writes and removing nothing";
    EXPECT_TRUE(data.remove("prefs.json"));
    EXPECT_EQ(fileChanges(), before + 2) << "a removal";
}

TEST_F(Folder, NamesNeverLeaveTheFolder) {
    for (const char* bad :
         {"../prefs.json", "/etc/passwd", "a/b.png", ".hidden", "..", "", "MoreAppIcon_-1\n.png", "x\\y"}) {
        EXPECT_FALSE(DataFolder::validName(bad)) << bad;
        // A refused name gives an empty path, so a caller has to check for that before using the
        // result.
        EXPECT_EQ(data.path(bad), "") << bad;
        EXPECT_FALSE(data.write(bad, "x")) << bad;
    }
    EXPECT_TRUE(DataFolder::validName("MoreAppIcon_12.png"));
    // A write of "../prefs.json" that built its temporary before checking the name would leave
    // this file beside the folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "prefs.json.tmp"));
}

TEST(Picture, DecodesPngAndRefusesEveryOtherFormat) {
    auto png = decodePng(test::pngOf(120, 80, 77));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 120);
    EXPECT_EQ(png->height, 80);
    ASSERT_EQ(png->rgba.size(), 120u * 80u * 4u);
    // Byte 4 * 119 + 1 = 477 is the green value of pixel 119, the last one in the top row of a
    // picture 120 wide.
    EXPECT_EQ(png->rgba[4 * 119 + 1], 77) << "the pixels themselves";
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(test::pngOf(30, 20), w, h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);

    // The cut keeps the front of the file, where the PNG header with the size stands. That is why
    // the loop below asks decodePng to refuse this text but makes no demand on pngSize.
    const std::string half = test::pngOf(40, 40).substr(0, test::pngOf(40, 40).size() / 2);
    // A good picture with an empty image-data chunk first: the decoder copied it into a buffer it
    // had not made yet (found by the picture fuzz target).
    std::string emptyData = test::pngOf(4, 4);
    // Offset 33 is the end of the 8-byte signature and the 25-byte header chunk, so the new chunk
    // lands before the real data. The explicit length 12 is needed because the literal starts with
    // zero bytes and would otherwise be taken as empty.
    emptyData.insert(33, std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12));
    std::vector<std::pair<const char*, std::string>> bad = test::otherFormats();
    bad.insert(bad.end(), {{"html", "<html>not found</html>"},
                           {"empty", ""},
                           {"png cut short", half},
                           {"png with an empty image chunk", emptyData},
                           {"png signature only", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, '\0')}});
    for (const auto& [kind, bytes] : bad) {
        EXPECT_FALSE(decodePng(bytes)) << kind;
        if (std::string(kind) != "png cut short") {
            EXPECT_FALSE(pngSize(bytes, w, h)) << kind << ": its header";
        }
    }
    EXPECT_FALSE(decodePng(test::pngOf(64, 64), 32)) << "over the side limit";
    EXPECT_FALSE(pngSize(test::pngOf(64, 64), w, h, 32));
}

namespace {
// Left half red, right half see-through blue: where the halves land shows the scaling.
std::string halves(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p =
                &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            // Integer division: a width of 6 gives columns 0 to 2 to red and 3 to 5 to blue.
            const bool left = x < w / 2;
            p[0] = left ? 230 : 0;
            p[1] = 0;
            p[2] = left ? 0 : 220;
            // Partial opacity makes the colour check below meaningful: a scaler that left blue
            // multiplied by its alpha would give about 220 * 100 / 255 = 86 instead of 220.
            p[3] = left ? 255 : 100;
        }
    std::string out;
    stbi_write_png_to_func(test::appendTo, &out, w, h, 4, px.data(), w * 4);
    return out;
}
}  // namespace

// A picture larger than the side is made smaller, its proportions, colours and see-through parts
// kept; one within it is left byte for byte; what the decoder refuses stays refused.
TEST(Picture, FitsLargerPicturesToTheSide) {
    struct Case {
        const char* what;
        int w, h, fitW, fitH;
    };
    // The short side is rounded to the nearest pixel: 100 * 512 / 600 = 85.3 gives 85, and 6 * 512
    // / 2048 = 1.5 gives 2.
    for (const Case& c : {Case{"square at the limit", 2048, 2048, 512, 512}, Case{"wide", 2048, 1024, 512, 256},
                          Case{"thin and tall", 6, 2048, 2, 512}, Case{"one side over", 600, 100, 512, 85},
                          Case{"within", 300, 200, 300, 200}, Case{"at the side", 512, 300, 512, 300}}) {
        const std::string bytes = halves(c.w, c.h);
        std::optional<std::string> fitted = fitPng(bytes, 512);
        ASSERT_TRUE(fitted) << c.what;
        if (c.w <= 512 && c.h <= 512) {
            EXPECT_EQ(*fitted, bytes) << c.what << ": left as it is";
        }
        auto p = decodePng(*fitted);
        ASSERT_TRUE(p) << c.what << ": a PNG the decoder takes";
        EXPECT_EQ(p->width, c.fitW) << c.what;
        EXPECT_EQ(p->height, c.fitH) << c.what;
        const auto at = [&](int x, int y) {
            return &p->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p->width) +
                             static_cast<std::size_t>(x)) *
                            4];
        };
        // In a result 2 pixels wide, column 1 is the right half and column width - 2 = 0 the left,
        // so the samples below would be swapped.
        if (p->width < 8) continue;
        // Both samples lie one pixel in from the outer edges, far from the seam where scaling may
        // blend red and blue. The small tolerances allow for rounding.
        const unsigned char* red = at(1, p->height / 2);
        const unsigned char* blue = at(p->width - 2, p->height / 2);
        EXPECT_NEAR(red[0], 230, 2) << c.what;
        EXPECT_NEAR(red[3], 255, 1) << c.what;
        EXPECT_NEAR(blue[2], 220, 2) << c.what << ": a see-through colour stays itself";
        EXPECT_NEAR(blue[3], 100, 2) << c.what;
    }
    for (const auto& [kind, bytes] : test::otherFormats()) EXPECT_FALSE(fitPng(bytes, 512)) << kind;
    EXPECT_FALSE(fitPng(test::pngOf(4096, 8), 512)) << "past the decoder's limit";
    EXPECT_FALSE(fitPng(test::pngOf(8, 8), 0));
}
