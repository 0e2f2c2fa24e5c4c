/*
 * Writes a small asset folder, runs lintAssets on it and checks both the number it returns and its
 * message on stderr. The fixture supplies Home.json, whose back key leads to Room, and each case
 * supplies its own Room.json. Room must therefore be written before linting, or Home's own field
 * would name a missing scene.
 */
#include "app/Lint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// A tiny asset folder: two scenes, one of whose buttons and fields name scenes that exist and one
// that does not.
struct LintSceneNames : ::testing::Test {
    std::filesystem::path root = test::tempDir("lint");
    void SetUp() override {
        registerGame();
        std::filesystem::create_directories(root / "scenes");
        write("scenes/Home.json",
              R"({"objects": [{"name": "Back", "components": [{"type": "BackMenu", "sceneName": "Room"}]}]})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // linter reads it. It creates no folders: "scenes" has to exist first.
    void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(LintSceneNames, EveryFieldAndBindingArgumentNamesAnExistingScene) {
    struct Case {
        const char* name;
        const char* room;     // the scene file "Room"
        const char* message;  // expected on stderr, empty when clean
    };
    const Case cases[] = {
        {"all names exist",
         R"({"objects": [{"name": "Door", "components": [{"type": "SceneManagement"},
             {"type": "Button", "whenTapped": [{"target": "/Door", "method": "OpenScene", "arg": "Home"}]}]}]})",
         ""},
        {"a button opens a missing scene",
         R"({"objects": [{"name": "Door", "components": [{"type": "SceneManagement"},
             {"type": "Button", "whenTapped": [{"target": "/Door", "method": "OpenScene", "arg": "Attic"}]}]}]})",
         "Room.json: /Door: Button.whenTapped: no scene \"Attic\""},
        {"a back key leads to a missing scene",
         R"({"objects": [{"name": "Hall", "children": [{"name": "Back", "components": [{"type": "BackMenu", "sceneName": "Cellar"}]}]}]})",
         "Room.json: /Hall/Back: BackMenu.sceneName: no scene \"Cellar\""},
    };
    for (const Case& c : cases) {
        // Opening the stream truncates the file, so nothing of the previous case's Room is left.
        write("scenes/Room.json", c.room);
        ::testing::internal::CaptureStderr();
        int broken = lintAssets(root.string());
        std::string err = ::testing::internal::GetCapturedStderr();
        // The first character of an empty message is the terminating zero, so a clean case expects
        // 0. The others hold one bad name each and expect exactly 1.
        EXPECT_EQ(broken, *c.message ? 1 : 0) << c.name << "\n" << err;
        if (*c.message) {
            EXPECT_NE(err.find(c.message), std::string::npos) << c.name << "\n" << err;
        }
    }
}

}  // namespace
