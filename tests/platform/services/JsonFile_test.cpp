#include "platform/services/JsonFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "conventions/ProgressRecord.h"
#include "platform/services/PrefsFile.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

std::string contents(const std::string& f) {
    std::stringstream s;
    s << std::ifstream(f).rdbuf();
    return s.str();
}

// The game's two stores of its own, each read through JsonFile::load: opened on their file with a
// log, they make one change; reopened, they say whether it is there.
struct Store {
    const char* tag;  ///< for the test's name
    const char* name;
    const char* file;
    std::function<void(const std::string& path, std::vector<std::string>& log)> openAndChange;
    std::function<bool(const std::string& path)> holdsChange;
};

const Store kStores[] = {
    {"Prefs", "preferences", "prefs.json",
     [](const std::string& path, std::vector<std::string>& log) {
         PrefsFile p(path, [&](const std::string& l) { log.push_back(l); });
         EXPECT_FALSE(p.has("musicOn")) << "nothing of the unreadable file is read";
         p.setInt("musicOn", 0);
     },
     [](const std::string& path) { return PrefsFile(path).getInt("musicOn", 1) == 0; }},
    {"Progress", "progress record", "progress.json",
     [](const std::string& path, std::vector<std::string>& log) {
         ProgressRecord r(path, [&](const std::string& l) { log.push_back(l); });
         EXPECT_TRUE(r.lastAnswers(MyColors::Krasni).empty()) << "nothing of the unreadable file is read";
         r.add(MyColors::Krasni, true, 1.5f, 1800000000);
     },
     [](const std::string& path) { return ProgressRecord(path).lastAnswers(MyColors::Krasni).size() == 1; }},
};

class StoreFile : public ::testing::TestWithParam<Store> {};

// One sequence for both: an unreadable file goes aside under the next free number (the copies set
// aside before it stay as they were), one line says so and where it went, and the store starts
// fresh and writes its file again.
TEST_P(StoreFile, AnUnreadableFileIsSetAsideUnderTheNextNumberWithOneLine) {
    const Store& s = GetParam();
    const std::string path = test::tempDir("store") + "/" + s.file;
    std::ofstream(path + ".bad") << "older {";
    std::ofstream(path + ".bad.1") << "old {";
    std::ofstream(path) << "{\"unfinished\": ";

    std::vector<std::string> log;
    s.openAndChange(path, log);

    ASSERT_EQ(log.size(), 1u) << s.name;
    EXPECT_NE(log[0].find(s.name), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("kept as " + path + ".bad.2"), std::string::npos) << log[0];
    EXPECT_EQ(contents(path + ".bad"), "older {") << "nothing set aside before is lost";
    EXPECT_EQ(contents(path + ".bad.1"), "old {");
    EXPECT_EQ(contents(path + ".bad.2"), "{\"unfinished\": ") << "kept as it was";
    EXPECT_TRUE(s.holdsChange(path)) << "a fresh file took the change";
}

INSTANTIATE_TEST_SUITE_P(BothStores, StoreFile, ::testing::ValuesIn(kStores),
                         [](const auto& i) { return std::string(i.param.tag); });

TEST(JsonFile, LoadLeavesAGoodFileTakenWholeAndAnAbsentOneAlone) {
    const std::string dir = test::tempDir("jsonfile");
    int reports = 0;
    const auto report = [&](const JsonFile::Loaded&, const std::string&) { ++reports; };
    const JsonFile absent(dir + "/none.json");
    const JsonFile::Loaded a =
        absent.load([](const nlohmann::json&, std::string&) { return JsonFile::Taken::all; }, report);
    EXPECT_EQ(a.read, JsonFile::Read::absent);
    EXPECT_TRUE(a.writable);

    const JsonFile good(dir + "/good.json");
    ASSERT_TRUE(good.write(nlohmann::json{{"a", 1}}));
    const JsonFile::Loaded g =
        good.load([](const nlohmann::json& j,
                     std::string&) { return j.is_object() ? JsonFile::Taken::all : JsonFile::Taken::none; },
                  report);
    EXPECT_EQ(g.taken, JsonFile::Taken::all);
    EXPECT_TRUE(g.aside.empty());
    EXPECT_EQ(reports, 0);

    // Taken in part: set aside and reported, with the reason the store gave.
    std::string said;
    const JsonFile::Loaded p = good.load(
        [](const nlohmann::json&, std::string& why) {
            why = "one bad entry";
            return JsonFile::Taken::part;
        },
        [&](const JsonFile::Loaded&, const std::string& why) { said = why; });
    EXPECT_EQ(p.taken, JsonFile::Taken::part);
    EXPECT_EQ(p.aside, good.path() + ".bad");
    EXPECT_EQ(said, "one bad entry");
}

}  // namespace
