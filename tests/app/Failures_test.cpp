// Runs that cannot do what they were asked say so and exit non-zero.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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
    const std::string wait = dir + "/wait.txt";
    std::ofstream(wait) << "wait 0.1\n";
    const std::string shot = dir + "/shot.txt";
    std::ofstream(shot) << "screenshot /dev/full\n";
    struct Case {
        const char* what;
        std::string run, dataDir, trace, mic;
    };
    const Case cases[] = {
        {"--run of a folder", dir, "", "", ""},
        {"--run of a missing file", dir + "/nope.txt", "", "", ""},
        {"--run of an endless line", noLineEnds, "", "", ""},
        {"--data-dir under a file", "", dataFile + "/sub", "", ""},
        // A full disk takes the first bytes without a word; the run must not say it wrote them.
        {"--trace to a full disk", wait, "", "/dev/full", ""},
        {"--trace to a full disk, no scenario", "", "", "/dev/full", ""},
#ifdef RADUGA_HAS_DESKTOP
        {"a screenshot to a full disk", shot, "", "", ""},
#endif
        {"--mic of a missing file", "", "", "", dir + "/nope.wav"},
        {"--mic of a file that is no WAV", "", "", "", dataFile},
    };
    for (const Case& c : cases) {
        HeadlessOptions o;
        o.assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets";
        o.run = c.run;
        o.dataDir = c.dataDir;
        o.trace = c.trace;
        o.mic = c.mic;
        testing::internal::CaptureStderr();
        EXPECT_NE(runHeadless(o), 0) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.trace.empty()) EXPECT_NE(said.find("cannot write the trace to /dev/full"), std::string::npos) << said;
    }
    EXPECT_NE(lintAssets(dir + "/no-such-folder"), 0) << "--lint of a missing folder";
    std::filesystem::remove_all(dir);
}

// A run stopped by a signal ends the usual way: it says so in its exit code and takes its
// temporary data folder with it.
TEST(Failures, ARunEndedBySignalLeavesNoDataFolder) {
    registerGame();
    const std::string dir = test::tempDir("signal");
    const std::string longRun = dir + "/long.txt";
    std::ofstream(longRun) << "wait 3600\n";
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            HeadlessOptions o;
            o.assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets";
            o.run = longRun;
            _exit(runHeadless(o));
        }
        const std::string mine = "raduga-headless-" + std::to_string(pid) + "-";
        auto left = [&] {
            int n = 0;
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec))
                n += e.path().filename().string().rfind(mine, 0) == 0 ? 1 : 0;
            return n;
        };
        // Under way once its data folder is there (and a little more, so the scene is loading or running).
        for (int i = 0; i < 1000 && left() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(left(), 1) << "the run keeps its data in a folder of its own";
        kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << sig << " ended it before it could clean up";
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        EXPECT_EQ(left(), 0) << "signal " << sig;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
