/*
 * Drives unpackAssets with an in-memory package and a real temporary folder. The tests change the
 * package, the list or the build string between calls and read from the result and the disk
 * whether files were copied again. One test follows the good path, the other the refusals and the
 * recovery after them.
 */
#include "android/AssetUnpacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace raduga::android;
namespace fs = std::filesystem;

namespace {

struct AssetUnpackerTest : testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("raduga-unpack-" + std::to_string(::getpid()));
    std::map<std::string, std::string> apk = {
        {"list", "scenes/Main.json\nart/red/gnom.svg\n"}, {"scenes/Main.json", "{}"}, {"art/red/gnom.svg", "<svg/>"}};
    int reads = 0;
    // An absent name gives nullopt, which is different from an asset that is present but empty.
    AssetReader reader = [this](const std::string& n) -> std::optional<std::string> {
        ++reads;
        auto it = apk.find(n);
        if (it == apk.end()) return std::nullopt;
        return it->second;
    };
    void TearDown() override { fs::remove_all(dir); }
    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // proves the file exists.
    std::string file(const std::string& n) {
        std::ifstream in(dir / n, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(AssetUnpackerTest, CopiesOncePerBuildAndAgainWhenTheBuildOrListChanges) {
    UnpackResult r = unpackAssets(reader, "list", dir.string(), "1");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(file("scenes/Main.json"), "{}");
    EXPECT_EQ(file("art/red/gnom.svg"), "<svg/>");

    r = unpackAssets(reader, "list", dir.string(), "1");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.written, 0) << "same build: nothing copied";

    apk["scenes/Main.json"] = "{\"objects\": []}";
    r = unpackAssets(reader, "list", dir.string(), "2");
    EXPECT_EQ(r.written, 2) << "a new build copies again";
    EXPECT_EQ(file("scenes/Main.json"), "{\"objects\": []}");

    apk["list"] += "art/red/fon.svg\n";
    apk["art/red/fon.svg"] = "<svg></svg>";
    r = unpackAssets(reader, "list", dir.string(), "2");
    // All three files are written, not just the new one, though the build string is still "2".
    EXPECT_EQ(r.written, 3) << "a changed list copies again";
}

TEST_F(AssetUnpackerTest, BadListsAndMissingAssetsFailNamingTheAssetAndAreRedoneNextTime) {
    // Each bad entry follows a good one. They cover climbing out of the folder, an absolute path,
    // an empty part, a backslash and a trailing slash.
    for (const char* bad : {"../outside", "/etc/passwd", "art/../../x", "art//x", "art\\x", "art/"}) {
        apk["list"] = std::string("scenes/Main.json\n") + bad + "\n";
        UnpackResult r = unpackAssets(reader, "list", dir.string(), "1");
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_NE(r.error.find(bad), std::string::npos) << r.error;
    }
    // This is where "../outside" would have landed.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside"));

    apk["list"] = "scenes/Main.json\nart/red/missing.svg\n";
    UnpackResult r = unpackAssets(reader, "list", dir.string(), "1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("art/red/missing.svg"), std::string::npos);
    apk["art/red/missing.svg"] = "<svg/>";
    // Same list and same build as the failed call: had that call counted as done, nothing would be
    // written here.
    r = unpackAssets(reader, "list", dir.string(), "1");
    EXPECT_TRUE(r.ok) << "an unpack cut short is redone: " << r.error;
    EXPECT_EQ(r.written, 2);

    EXPECT_FALSE(unpackAssets(reader, "no-such-list", dir.string(), "1").ok);
}

}  // namespace
