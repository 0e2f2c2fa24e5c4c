// Runs that cannot do what they were asked say so and exit non-zero.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Headless.h"
#include "app/Lint.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

TEST(Failures, RunsThatCannotDoTheirJobExitNonZero) {
    registerGame();
    const std::string dir = test::tempDir("fail");
    const std::string noLineEnds = dir + "/endless.txt";
    std::ofstream(noLineEnds) << std::string(100000, 'w');  // a stream with no line end in sight
    const std::string dataFile = dir + "/file";
    std::ofstream(dataFile) << "x";
    struct Case {
        const char* what;
        std::string run, dataDir, mic;
    };
    const Case cases[] = {
        {"--run of a folder", dir, ""},
        {"--run of a missing file", dir + "/nope.txt", ""},
        {"--run of an endless line", noLineEnds, ""},
        {"--data-dir under a file", "", dataFile + "/sub"},
        {"--mic of a missing file", "", "", dir + "/nope.wav"},
        {"--mic of a file that is no WAV", "", "", dataFile},
    };
    for (const Case& c : cases) {
        HeadlessOptions o;
        o.assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets";
        o.run = c.run;
        o.dataDir = c.dataDir;
        o.mic = c.mic;
        EXPECT_NE(runHeadless(o), 0) << c.what;
    }
    EXPECT_NE(lintAssets(dir + "/no-such-folder"), 0) << "--lint of a missing folder";
    std::filesystem::remove_all(dir);
}

}  // namespace
