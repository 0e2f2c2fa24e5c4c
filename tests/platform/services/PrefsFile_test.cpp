#include "platform/services/PrefsFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/TestRuntime.h"

using namespace raduga;

namespace {

TEST(PrefsFile, ValuesSurviveReopeningAndDeletion) {
    std::string path = test::tempDir("prefs") + "/prefs.json";
    {
        PrefsFile p(path);
        EXPECT_FALSE(p.hasKey("musicOn"));
        EXPECT_EQ(p.getInt("musicOn", 1), 1);
        p.setInt("musicOn", 0);
        p.setString("DataNajaliNet", "23.12.2026 10:00:00");
        p.setInt("gone", 5);
        p.deleteKey("gone");
    }
    PrefsFile q(path);
    EXPECT_TRUE(q.hasKey("musicOn"));
    EXPECT_EQ(q.getInt("musicOn", 1), 0);
    EXPECT_EQ(q.getString("DataNajaliNet"), "23.12.2026 10:00:00");
    EXPECT_FALSE(q.hasKey("gone"));
    EXPECT_EQ(q.getInt("DataNajaliNet", 4), 4) << "a text read as an integer gives the default";
}

TEST(PrefsFile, CorruptFileGivesDefaultsAnErrorAndIsKeptAside) {
    std::string dir = test::tempDir("prefs");
    std::string path = dir + "/prefs.json";
    std::ofstream(path) << "{\"musicOn\": 0, \"trunc";
    std::vector<std::string> errors;
    PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(p.getInt("musicOn", 1), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(path + ".bad")) << "the unreadable file is not silently overwritten";
    p.setInt("musicOn", 0);
    EXPECT_EQ(PrefsFile(path).getInt("musicOn", 1), 0);
}

// A writer killed at random moments never leaves a corrupt or empty file: readers see the old or the new state.
TEST(PrefsFile, KilledWriterNeverCorruptsTheFile) {
    std::string dir = test::tempDir("prefs-crash");
    std::string path = dir + "/prefs.json";
    {
        PrefsFile seed(path);
        seed.setInt("n", 0);
        seed.setString("s", "v0");
    }
    std::mt19937 rng(12345);
    int lastSeen = 0;
    for (int trial = 0; trial < 300; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            PrefsFile p(path);
            for (int i = p.getInt("n") + 1;; ++i) {
                p.setString("s", "v" + std::to_string(i));
                p.setInt("n", i);
                if (ready[1] >= 0) {  // one whole step is down: the kill may come from now on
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
        PrefsFile r(path, [&](const std::string& e) { errors.push_back(e); });
        ASSERT_TRUE(errors.empty()) << "trial " << trial << ": " << errors[0];
        ASSERT_TRUE(r.hasKey("n") && r.hasKey("s")) << "trial " << trial;
        int n = r.getInt("n", -1);
        std::string s = r.getString("s");
        // The string is written first, so it is the same step or one ahead.
        EXPECT_TRUE(s == "v" + std::to_string(n) || s == "v" + std::to_string(n + 1)) << "trial " << trial << ": " << s;
        EXPECT_GE(n, lastSeen) << "a state once written is never lost";
        lastSeen = n;
    }
    EXPECT_GE(lastSeen, 300) << "every writer finished at least one step";
}

}  // namespace
