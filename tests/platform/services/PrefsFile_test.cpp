/*
 * Checks a key and value store kept in a JSON file: what it saves, what it refuses and what is
 * left on disk after bad input, failed writes or a killed process. Most tests change values
 * through one PrefsFile and then open a second one on the same path, or parse the file directly,
 * so that the result comes from disk and not from memory. Problems arrive through the callback
 * given to the constructor, and the tests count its lines. The last test runs real child processes
 * and kills them while they write.
 */
#include "platform/services/PrefsFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "support/TestRuntime.h"

using namespace raduga;

namespace {

TEST(PrefsFile, ValuesSurviveReopeningAndDeletion) {
    std::string path = test::tempDir("prefs") + "/prefs.json";
    {
        // The inner scope ends p before q opens the path, so what q returns was read from the
        // file.
        PrefsFile p(path);
        EXPECT_FALSE(p.has("musicOn"));
        EXPECT_EQ(p.getInt("musicOn", 1), 1);
        p.setInt("musicOn", 0);
        p.setString("DataNajaliNet", "23.12.2026 10:00:00");
        p.setInt("gone", 5);
        p.remove("gone");
    }
    PrefsFile q(path);
    EXPECT_TRUE(q.has("musicOn"));
    EXPECT_EQ(q.getInt("musicOn", 1), 0);
    EXPECT_EQ(q.getString("DataNajaliNet"), "23.12.2026 10:00:00");
    EXPECT_FALSE(q.has("gone"));
    EXPECT_EQ(q.getInt("DataNajaliNet", 4), 4) << "a text read as an integer gives the default";
}

TEST(PrefsFile, NumbersAreKeptAsWrittenAndNonFiniteOnesRefused) {
    std::string path = test::tempDir("prefs") + "/prefs.json";
    std::vector<std::string> errors;
    {
        PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
        p.setFloat("volumeVoice", 0.6f);
        p.setInt("whole", 3);
        // Infinity and NaN each add one error line and store nothing, so after reopening the first
        // key is absent and the second gives the caller's default.
        p.setFloat("volumeMusic", std::numeric_limits<float>::infinity());
        p.setFloat("volumeEffects", std::nanf(""));
        EXPECT_EQ(errors.size(), 2u) << "JSON cannot hold them";
    }
    // As a double, 0.6f is about 0.6000000238, and a plain widening would put those digits in the
    // file.
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(path))["volumeVoice"].dump(), "0.6") << "the float's own digits";
    PrefsFile q(path);
    EXPECT_FLOAT_EQ(q.getFloat("volumeVoice"), 0.6f);
    EXPECT_FLOAT_EQ(q.getFloat("whole"), 3.f) << "an integer reads as its value";
    EXPECT_FALSE(q.has("volumeMusic"));
    EXPECT_EQ(q.getFloat("volumeEffects", 1.f), 1.f);
    EXPECT_EQ(q.getInt("volumeVoice", 9), 9) << "a number with a fraction is no integer";
}

TEST(PrefsFile, CorruptFileGivesDefaultsAnErrorAndIsKeptAside) {
    std::string dir = test::tempDir("prefs");
    std::string path = dir + "/prefs.json";
    std::ofstream(path) << "{\"musicOn\": 0, \"trunc";
    std::vector<std::string> errors;
    PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
    // The pair "musicOn": 0 is complete in the broken text, yet the default 1 comes back: nothing
    // is salvaged from a file that does not parse.
    EXPECT_EQ(p.getInt("musicOn", 1), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(path + ".bad")) << "the unreadable file is not silently overwritten";
    p.setInt("musicOn", 0);
    EXPECT_EQ(PrefsFile(path).getInt("musicOn", 1), 0);
}

TEST(PrefsFile, BadStoredDataIsNeverSilentlyChangedNorLost) {
    std::string dir = test::tempDir("prefs");
    std::string path = dir + "/prefs.json";
    std::ofstream(path) << R"({"big": 3000000000, "low": -3000000000, "f": 1.5, "b": true, "n": null,
                               "o": {"x": [1, 2]}, "i": 7})";
    std::vector<std::string> errors;
    {
        PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
        // 3000000000 is above the int maximum of 2147483647; cut to 32 bits it would read as
        // -1294967296.
        EXPECT_EQ(p.getInt("big", 4), 4) << "past the int range reads as the default, not wrapped";
        EXPECT_EQ(p.getInt("low", 4), 4);
        EXPECT_EQ(p.getInt("i"), 7);
        EXPECT_EQ(errors.size(), 2u) << "one error line for each out-of-range integer";
        p.setInt("i", 8);  // a write keeps what the store does not own
    }
    // The file is parsed directly because getInt would hide the out-of-range numbers behind
    // defaults. Saving "i" must carry along the types the store has no setter for here, such as
    // null and nested objects.
    auto j = nlohmann::json::parse(std::ifstream(path));
    EXPECT_EQ(j["big"], 3000000000LL);
    EXPECT_EQ(j["low"], -3000000000LL);
    EXPECT_EQ(j["f"], 1.5);
    EXPECT_EQ(j["b"], true);
    EXPECT_TRUE(j.contains("n") && j["n"].is_null());
    EXPECT_EQ(j["o"]["x"][1], 2);
    EXPECT_EQ(j["i"], 8);

    // Text that is not UTF-8 is refused with an error line; the store and the file keep what they had.
    errors.clear();
    PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
    // Drops whatever opening the file may have logged, so the count below covers the refused texts
    // alone.
    errors.clear();
    const std::string bad[] = {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const std::string& b : bad) {
        p.setString("s", b);
        p.setString(b, "ok");
        p.setInt(b, 1);
    }
    // Three lines for each of the five texts, 15 in all: once as a value, once as the key of a
    // string and once as the key of an integer.
    EXPECT_EQ(errors.size(), 3 * std::size(bad));
    EXPECT_FALSE(p.has("s"));
    p.setString("s", "Красный ✓");
    EXPECT_EQ(PrefsFile(path).getString("s"), "Красный ✓");
}

TEST(PrefsFile, EachUnreadableFileIsKeptAsideUnderItsOwnNumber) {
    std::string dir = test::tempDir("prefs");
    std::string path = dir + "/prefs.json";
    for (const char* text : {"first {", "second {", "third {"}) {
        std::ofstream(path) << text;
        // Opening is enough to move the unreadable file aside; no setter is called. The next pass
        // then writes a new file at the same path.
        PrefsFile p(path);
    }
    auto read = [](const std::string& f) {
        std::string s;
        std::getline(std::ifstream(f), s);
        return s;
    };
    EXPECT_EQ(read(path + ".bad"), "first {");
    EXPECT_EQ(read(path + ".bad.1"), "second {");
    EXPECT_EQ(read(path + ".bad.2"), "third {");
}

// Nesting the JSON library would recurse into is refused before it does: the file is kept aside
// like any unreadable one and the game starts, at every depth up to what crashed it.
TEST(PrefsFile, DeeplyNestedValuesAreRefusedAndKeptAside) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The third text is also malformed, since an object cannot open with another brace, yet the
    // expected message is the one about nesting. Depth must therefore be judged before a syntax
    // error is reported.
    const std::string cases[] = {
        deep, "{\"musicOn\": 0, \"x\": " + deep + "}",
        "{\"x\": " + std::string(65, '{') + std::string(65, '}') + "}",  // just past the limit
    };
    for (const std::string& text : cases) {
        const std::string path = test::tempDir("prefs-deep") + "/prefs.json";
        std::ofstream(path) << text;
        std::vector<std::string> errors;
        PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
        EXPECT_EQ(p.getInt("musicOn", 1), 1) << text.substr(0, 40);
        ASSERT_EQ(errors.size(), 1u) << text.substr(0, 40);
        EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
        EXPECT_EQ(std::filesystem::file_size(path + ".bad"), text.size()) << "kept aside whole";
    }
    // Nesting the shipped files could have, and brackets inside texts, are read as usual.
    const std::string path = test::tempDir("prefs-deep") + "/prefs.json";
    // The 500 brackets inside the string must not count towards the depth; the real nesting is one
    // object and 40 arrays, 41 levels.
    std::ofstream(path) << "{\"musicOn\": 0, \"t\": \"" + std::string(500, '[') + "\", \"o\": " + std::string(40, '[') +
                               std::string(40, ']') + "}";
    EXPECT_EQ(PrefsFile(path).getInt("musicOn", 1), 0);
}

TEST(PrefsFile, AWriteThatFailsIsReportedAsFailed) {
    std::string dir = test::tempDir("prefs");
    std::string path = dir + "/prefs.json";
    std::filesystem::create_directories(path + ".tmp");  // the temporary file cannot be made
    std::vector<std::string> errors;
    std::vector<bool> written;
    PrefsFile p(path, [&](const std::string& e) { errors.push_back(e); });
    // The third argument tells whether the change reached the file, and the callback runs for a
    // failed write too.
    p.onChange = [&](const std::string&, const std::string&, bool w) { written.push_back(w); };
    p.setInt("musicOn", 0);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_FALSE(written[0]);
    EXPECT_EQ(errors.size(), 1u);
    // With the obstacle gone, the same object writes again without being reopened.
    std::filesystem::remove(path + ".tmp");
    p.setInt("musicOn", 1);
    EXPECT_TRUE(written.back());
}

// A writer killed at random moments never leaves a corrupt or empty file: readers see the old or the new state.
TEST(PrefsFile, KilledWriterNeverCorruptsTheFile) {
    std::string dir = test::tempDir("prefs-crash");
    std::string path = dir + "/prefs.json";
    {
        // Both keys must exist before the first child starts: it counts on from the stored n, and
        // a kill during its run must still leave n and s to be read.
        PrefsFile seed(path);
        seed.setInt("n", 0);
        seed.setString("s", "v0");
    }
    // A fixed seed repeats the same delays, although the scheduling of the processes still varies.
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
            // The child never leaves this loop, so it cannot fall through into the parent's
            // checks; SIGKILL ends it.
            for (int i = p.getInt("n") + 1;; ++i) {
                // The two setters save separately, so a kill between them leaves s one step ahead,
                // for example n = 7 with s = "v8". Swapping them would break the check below.
                p.setString("s", "v" + std::to_string(i));
                p.setInt("n", i);
                if (ready[1] >= 0) {  // one whole step is down: the kill may come from now on
                    (void)!write(ready[1], "r", 1);
                    close(ready[1]);
                    // Marks the pipe as used, so later rounds neither write to the closed
                    // descriptor nor close it again.
                    ready[1] = -1;
                }
            }
        }
        // The parent drops its own write end so that a child dying early makes the read return 0
        // instead of blocking forever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so no writer is active when the file is opened,
        // and leaves no zombie behind.
        waitpid(pid, &status, 0);
        std::vector<std::string> errors;
        PrefsFile r(path, [&](const std::string& e) { errors.push_back(e); });
        ASSERT_TRUE(errors.empty()) << "trial " << trial << ": " << errors[0];
        ASSERT_TRUE(r.has("n") && r.has("s")) << "trial " << trial;
        int n = r.getInt("n", -1);
        std::string s = r.getString("s");
        // The string is written first, so it is the same step or one ahead.
        EXPECT_TRUE(s == "v" + std::to_string(n) || s == "v" + std::to_string(n + 1)) << "trial " << trial << ": " << s;
        EXPECT_GE(n, lastSeen) << "a state once written is never lost";
        lastSeen = n;
    }
    // Each child reports only after saving a full step beyond the n it found, so 300 trials
    // starting from 0 must reach at least 300.
    EXPECT_GE(lastSeen, 300) << "every writer finished at least one step";
}

}  // namespace
