/*
 * Passes argument lists to parseCommandLine and checks what comes back: the mode and fields of a
 * good line, or the error text of a bad one. An empty error marks a good line, so it is checked
 * before the fields of the longer lines. The mode decides which options are allowed and whether a
 * shared one such as --data-dir lands in the headless or the window options.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

using namespace raduga;

TEST(Options, GoodLinesSetTheirFields) {
    // The seed is 2^64 - 1, the largest value 64 bits hold; one more is refused in the bad lines
    // below.
    ParsedCommandLine p = parseCommandLine({"--headless",
                                            "--scene",
                                            "Shariki",
                                            "--seed",
                                            "18446744073709551615",
                                            "--dt",
                                            "0.02",
                                            "--data-dir",
                                            "/tmp/x",
                                            "--trace",
                                            "-",
                                            "--run",
                                            "a.txt",
                                            "--culture",
                                            "en-US",
                                            "--now",
                                            "2026-12-23T10:00:00",
                                            "--screen",
                                            "2520x1080",
                                            "--dpi",
                                            "264"});
    // An assertion rather than an expectation: after a parse error the field checks below would
    // only add noise.
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.line.mode, RunMode::Headless);
    EXPECT_EQ(p.line.headless.scene, "Shariki");
    EXPECT_EQ(p.line.headless.seed, 18446744073709551615ull);
    EXPECT_FLOAT_EQ(p.line.headless.dt, 0.02f);
    EXPECT_EQ(p.line.headless.dataDir, "/tmp/x");
    EXPECT_EQ(p.line.headless.trace, "-");
    EXPECT_EQ(p.line.headless.run, "a.txt");
    EXPECT_EQ(p.line.headless.culture, "en-US");
    EXPECT_EQ(p.line.headless.screenWidth, 2520);
    EXPECT_EQ(p.line.headless.screenHeight, 1080);
    EXPECT_EQ(p.line.headless.dpi, 264);
    // Without --dpi a headless run gets 160.
    EXPECT_EQ(parseCommandLine({"--headless"}).line.headless.dpi, 160);
    EXPECT_NE(usageText().find("--dpi N"), std::string::npos);

    // No mode option is given, so this line means a window, and --data-dir fills window.dataDir
    // instead of headless.dataDir.
    ParsedCommandLine w =
        parseCommandLine({"--fullscreen", "--quit-after", "2.5", "--assets", "art", "--data-dir", "d"});
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.line.mode, RunMode::Window);
    EXPECT_TRUE(w.line.window.fullscreen);
    EXPECT_FLOAT_EQ(w.line.window.quitAfter, 2.5f);
    EXPECT_EQ(w.line.assets, "art");
    EXPECT_EQ(w.line.window.dataDir, "d");

    EXPECT_EQ(parseCommandLine({"--lint", "--assets", "x"}).line.mode, RunMode::Lint);
    // Help wins even though --headless came first.
    EXPECT_EQ(parseCommandLine({"--headless", "-h"}).line.mode, RunMode::Help);
}

TEST(Options, BadLinesNameTheOptionAndTheFault) {
    struct Case {
        std::vector<std::string> args;
        // Only the start of the expected message, so a case can stop before the part that spells
        // out the limits.
        const char* error;
    };
    // Number cases come in two kinds: text that is no plain number ("nan", "0.1s") and numbers out
    // of range, each with its own wording for --dt. The --dt limits lie around the 0.02 accepted
    // above: 0.0009 is too small and 2 too large. The --data-dir cases rely on /etc/passwd being a
    // regular file; in the second it is a parent of the path, and the message names that file, not
    // the whole path.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "--scene"}, "--scene needs a value (NAME)"},
        {{"--headless", "--dt", "nan"}, "--dt expects a number of seconds, not \"nan\""},
        {{"--headless", "--dt", "inf"}, "--dt expects a number of seconds, not \"inf\""},
        {{"--headless", "--dt", "0"}, "--dt expects seconds from"},
        {{"--headless", "--dt", "2"}, "--dt expects seconds from"},
        {{"--headless", "--dt", "1e-30"}, "--dt expects seconds from"},  // the clock would stand still
        {{"--headless", "--dt", "0.0009"}, "--dt expects seconds from"},
        {{"--headless", "--dt", "0.1s"}, "--dt expects a number of seconds"},
        {{"--quit-after", "-1"}, "--quit-after expects seconds from"},
        {{"--headless", "--seed", "-1"}, "--seed expects a whole number"},
        {{"--headless", "--seed", "18446744073709551616"}, "--seed expects a whole number"},
        {{"--headless", "--seed", ""}, "--seed expects a whole number"},
        {{"--assets", ""}, "--assets needs a value"},
        {{"--headless", "--screen", "1600"}, "--screen expects WxH"},
        {{"--headless", "--screen", "1600x"}, "--screen expects WxH"},
        {{"--headless", "--screen", "15x1000"}, "--screen expects WxH"},
        {{"--headless", "--screen", "1600x99999999999"}, "--screen expects WxH"},
        {{"--headless", "--screen", "1600x1000x3"}, "--screen expects WxH"},
        {{"--run", "a.txt"}, "--run needs --headless"},
        {{"--headless", "--dpi", "39"}, "--dpi expects dots per inch"},
        {{"--headless", "--dpi", "2001"}, "--dpi expects dots per inch"},
        {{"--headless", "--dpi", "160.5"}, "--dpi expects dots per inch"},
        {{"--headless", "--dpi", "x"}, "--dpi expects dots per inch"},
        {{"--dpi", "160"}, "--dpi needs --headless"},
        {{"--headless", "--data-dir", "/etc/passwd"}, "--data-dir expects a folder, but /etc/passwd is a file"},
        {{"--data-dir", "/etc/passwd/prefs"}, "--data-dir expects a folder, but /etc/passwd is a file"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = parseCommandLine(c.args);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a matching prefix and npos otherwise. An empty error fails too, which catches a bad
        // line that was accepted. The failure text uses the first argument, so every case needs at
        // least one.
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << c.args.front() << ": got \"" << p.error << "\"";
    }
}
