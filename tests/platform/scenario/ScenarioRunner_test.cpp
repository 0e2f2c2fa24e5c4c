/*
 * Runs scenario scripts against a small test scene and checks what they did through the trace, the
 * prefs, the clock and the objects themselves. The fixture collects trace lines as JSON; run feeds
 * a script to a fresh ScenarioRunner and keeps its error, and of picks the collected events of one
 * kind. The scene holds two objects with a Talker, Box and Friend, which react to taps, drags, the
 * back key and a method call. The lines pile up over several runs until a test clears them.
 */
#include "platform/scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// The scripted object the scenarios act on. It counts taps and back presses, follows the finger
// while dragged and points to other objects; reflect exposes these fields and Ask by name, which
// is how selectors, dumps and callScripts reach them.
class Talker : public Script, public TapHandler, public DragStartHandler, public DragHandler {
public:
    int taps = 0;
    void onTap(PointerEvent&) override { ++taps; }
    void onDragStart(PointerEvent&) override {}
    // The finger's position is converted by the camera the press went through, and the object
    // moves right onto it, without keeping the offset at which it was grabbed.
    void onDragMove(PointerEvent& e) override { transform().setPosition(e.pressCamera->screenToWorld(e.position)); }
    ObjRef friend_;
    std::vector<ObjRef> friends;
    int backs = 0;
    void update() override {
        if (Input::backPressed()) {
            ++backs;
            Platform::device().showToast("Нажмите ещё раз для выхода", false);
            if (backs == 2) Platform::device().quit();
        }
    }
    void Ask() {
        Device::Dialog d;
        d.title = "Оценить";
        d.positive = "Да";
        d.negative = "Нет";
        d.onPositive = [] {
            Platform::device().openUrl("https://play.google.com/store/apps/details?id=ru.raduga.colors");
        };
        Platform::device().showDialog(d);
    }
    static void reflect(TypeBuilder<Talker>& t) {
        t.field("taps", &Talker::taps)
            .field("friend", &Talker::friend_)
            .field("friends", &Talker::friends)
            .field("backs", &Talker::backs);
        t.method("Ask", &Talker::Ask);
    }
};

struct RunnerTest : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Talker>("Talker");
        // Installed before the scene loads, so the trace of loading is collected too.
        rt->trace().setSink([this](const std::string& l) { lines.push_back(nlohmann::json::parse(l)); });
        // Turns each prefs change into a trace line. The value arrives as JSON text and is parsed,
        // so a deleted key shows up as null rather than as a word.
        rt->services().prefs->onChange = [](const std::string& k, const std::string& v, bool) {
            trace("pref", nullptr, {{"key", k}, {"value", nlohmann::json::parse(v)}});
        };
        ASSERT_TRUE(rt->scenes().loadNow("Runner")) << rt->scenes().lastError();
    }
    // The name t.txt given here is what errors start with, followed by the script's line, as in
    // t.txt:2:. Each call makes a new runner, but the world, the time and the collected lines
    // carry over from one call to the next.
    bool run(const std::string& script) {
        ScenarioRunner r(*rt);
        std::istringstream in(script);
        bool ok = r.run(in, "t.txt");
        error = r.error();
        return ok;
    }
    std::vector<nlohmann::json> of(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l["ev"] == ev) out.push_back(l);
        return out;
    }
    test::TestRuntime rt{std::string(RADUGA_SOURCE_DIR) + "/tests/assets"};
    std::vector<nlohmann::json> lines;
    std::string error;
};

TEST_F(RunnerTest, SelectorsFollowScriptFields) {
    ScenarioRunner r(*rt);
    std::string err;
    EXPECT_EQ(r.select("/Box", err), Objects::find("/Box"));
    // Without an index the first object with the script is meant; indexes count from 0, so [1] is
    // the second.
    EXPECT_EQ(r.select("@Talker", err), Objects::find("/Box"));
    EXPECT_EQ(r.select("@Talker[1]", err), Objects::find("/Friend"));
    EXPECT_EQ(r.select("@Talker.friend", err), Objects::find("/Friend"));
    EXPECT_EQ(r.select("@Talker.friends[1]", err), Objects::find("/Box"));
    // In turn: no leading slash, no such object, no such script, a script index past the end, an
    // unknown field, a list index past the end, and a field that is a number, not a reference.
    for (const char* bad :
         {"Box", "/Nope", "@Nope", "@Talker[9]", "@Talker.nope", "@Talker.friends[5]", "@Talker.backs"}) {
        EXPECT_EQ(r.select(bad, err), nullptr) << bad;
        EXPECT_FALSE(err.empty());
        err.clear();
    }
}

// Rows made at run time share one name (and so one path): a selector follows the reference held.
TEST_F(RunnerTest, SelectorsFollowTheReferenceNotItsPath) {
    Node* holder = Objects::create("Holder");
    auto* talker = holder->add<Talker>();
    std::vector<Node*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Objects::create("Row", holder));
        talker->friends.emplace_back(rows.back());
    }
    talker->friend_ = ObjRef(rows[2]);
    ScenarioRunner r(*rt);
    std::string err;
    // The scene already has two talkers, so the one added here is number 2. The three rows share
    // the path /Holder/Row, so a selector that went through the path could not tell them apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.select("@Talker[2].friends[" + std::to_string(i) + "]", err), rows[static_cast<std::size_t>(i)])
            << i << ": " << err;
    EXPECT_EQ(r.select("@Talker[2].friend", err), rows[2]) << err;
    // The list keeps its entry after the row is gone, so the index is still valid and the error is
    // about the reference.
    Objects::destroyNow(rows[1]);
    EXPECT_EQ(r.select("@Talker[2].friends[1]", err), nullptr);
    EXPECT_NE(err.find("refers to nothing"), std::string::npos) << err;
}

// The text of set-string is the rest of the line as written, after a plain or a quoted key.
TEST_F(RunnerTest, SetStringTakesTheRestOfTheLine) {
    // Blanks after the key are dropped, those inside the text stay, and those at the end of the
    // line go. Without a text an empty string is stored, which differs from the "?" returned for a
    // missing key.
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"pref set-string Name    two  words  ", "Name", "two  words"},
        {"pref set-string \"my key\" hello there", "my key", "hello there"},
        {"pref set-string \"my key\"   spaced", "my key", "spaced"},
        {"pref set-string Empty", "Empty", ""},
        {"pref set-string Name set-string", "Name", "set-string"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(c.line)) << c.line << ": " << error;
        EXPECT_EQ(rt->services().prefs->getString(c.key, "?"), c.value) << c.line;
    }
}

TEST_F(RunnerTest, CommandsDriveTheGameAndTraceWhatHappened) {
    ASSERT_TRUE(run(R"(
# comments and blank lines are skipped

wait 0.5
frames 3
pref set musicOn 0
pref set-string DataNajaliNet 23.12.2026 10:00:00
pref delete musicOn
clock +25
dump @Talker
key back
key back
)")) << error;
    // 0.5 s of waiting, 3 frames, and one frame for each back key: about 0.583 s. The other
    // commands take no time.
    EXPECT_NEAR(rt->time(), 0.5 + 3.0 / 60 + 2.0 / 60, 1e-3);
    auto prefs = of("pref");
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[1]["value"], "23.12.2026 10:00:00");
    EXPECT_TRUE(prefs[2]["value"].is_null());
    auto dumps = of("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["obj"], "/Box");
    EXPECT_EQ(dumps[0]["state"]["scripts"]["Talker"]["friend"], "/Friend");
    EXPECT_EQ(dumps[0]["state"]["pos"][0], 2.0);
    EXPECT_EQ(of("toast").size(), 4u) << "both talkers hear both presses";
    EXPECT_EQ(of("toast")[0]["text"], "Нажмите ещё раз для выхода");
    // Both talkers reach their second press and call quit, yet the trace has one quit event.
    EXPECT_EQ(of("quit").size(), 1u);
    // clock +25 moves the local time on by 25 hours, which is 90000 s.
    EXPECT_EQ(Platform::clock().nowLocal(), 25 * 3600);
}

// A dump says which object a finger holds down: from the press frame until the release or the cancel.
TEST_F(RunnerTest, ADumpShowsTheObjectAFingerHolds) {
    ASSERT_TRUE(
        run("dump /Box\npress 2 1\ndump /Box\ndump /Friend\nmove 2.05 1\ndump /Box\nrelease\ndump /Box\n"
            "press 2 1 finger 3\ndump /Box\ncancel finger 3\ndump /Box\n"))
        << error;
    // The seven dumps in order: before the press, Box and then Friend during it, after the move,
    // after the release, during the press of finger 3, and after its cancel.
    std::vector<bool> pressed;
    for (auto& d : of("dump")) pressed.push_back(d["state"]["pressed"].get<bool>());
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, false, true, false, true, false}));
}

// A file saved with a byte-order mark runs from its first command; the mark is nothing elsewhere.
TEST_F(RunnerTest, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    // The last hex escape ends at the p, which is no hex digit. A command such as dump would have
    // its first letter read as part of the escape.
    ASSERT_TRUE(run("\xEF\xBB\xBFpref set musicOn 0\nwait 0.1\n")) << error;
    ASSERT_EQ(of("pref").size(), 1u) << "the first command ran";
    EXPECT_FALSE(run("wait 0.1\n\xEF\xBB\xBFwait 0.1\n")) << "only the file's first bytes";
    EXPECT_NE(error.find("t.txt:2:"), std::string::npos) << error;
}

TEST_F(RunnerTest, TapsAndDragsGoThroughHitTesting) {
    ASSERT_TRUE(run("tap /Box\ntap @Talker.friend\ntap-at 2.5 1.5\ntap-at 6 -4\ndrag /Friend to 4 -3 over 0.2\n"))
        << error;
    EXPECT_EQ(Objects::find("/Box")->get<Talker>()->taps, 2)
        << "the tap by point lands inside the box; the far one misses";
    auto* f = Objects::find("/Friend");
    EXPECT_EQ(f->get<Talker>()->taps, 1) << "a drag is no tap";
    EXPECT_NEAR(f->transform().position().x, 4, 0.05);
    EXPECT_NEAR(f->transform().position().y, -3, 0.05);
}

TEST_F(RunnerTest, QuotedSelectorsKeepTheirSpaces) {
    ASSERT_TRUE(run("dump \"/Main Camera\"\ntap \"/Box\"\n")) << error;
    auto dumps = of("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["obj"], "/Main Camera");
    EXPECT_EQ(Objects::find("/Box")->get<Talker>()->taps, 1);
    EXPECT_FALSE(run("dump /Main Camera\n")) << "unquoted, the name stops at the space";
}

// A fling lifts the finger in the frame of the last move: one frame fewer than a drag that rests,
// and the release lands while the finger still moves, whatever the physics steps of that frame.
TEST_F(RunnerTest, AFlingDragReleasesInTheFrameOfItsLastMove) {
    double t0 = rt->time();
    ASSERT_TRUE(run("drag /Friend to 4 -3 over 0.1\n")) << error;
    double plain = rt->time() - t0;
    t0 = rt->time();
    ASSERT_TRUE(run("drag /Friend to -3 0 over 0.1 fling\n")) << error;
    double flung = rt->time() - t0;
    EXPECT_NEAR(plain - flung, 1.0 / 60, 1e-6);
    auto* f = Objects::find("/Friend");
    EXPECT_NEAR(f->transform().position().x, -3, 0.05);
    EXPECT_FALSE(rt->pointer().pressed()) << "the finger is up";
    EXPECT_FALSE(run("drag /Friend to 1 1 fling over 0.2\n")) << "fling comes last";
}

// The check pass before a load builds a copy of the scene and throws it away; none of that is
// something the game did, so the trace holds no destroy lines for it.
TEST_F(RunnerTest, TheCheckBeforeALoadLeavesNothingInTheTrace) {
    EXPECT_TRUE(of("destroy").empty()) << "loading into an empty world destroys nothing";
    lines.clear();
    ASSERT_TRUE(run("load Runner\n")) << error;
    std::vector<std::string> destroyed;
    for (auto& l : of("destroy")) destroyed.push_back(l["obj"]);
    EXPECT_EQ(destroyed.size(), 3u) << "the old scene's three objects, once each";
}

TEST_F(RunnerTest, DialogsAreAnsweredAndBadLinesStopTheRun) {
    Objects::find("/Box")->callScripts("Ask");
    ASSERT_TRUE(run("dialog positive\n")) << error;
    ASSERT_EQ(of("url").size(), 1u);
    EXPECT_FALSE(run("dialog positive\n")) << "no dialog is open any more";
    for (const char* bad :
         {"jump 3", "wait", "wait x", "tap /Nope", "drag /Box /Friend", "pref set k x", "clock 5", "key home",
          "load NoSuchScene",
          // numbers from outside: not finite, past their range, or not whole
          "wait inf", "wait nan", "wait -1", "wait 1e9", "wait 1e39", "frames 3000000000", "frames 1.5", "frames -1",
          "pref set k 3000000000", "pref set k 1.5", "tap-at inf 0", "tap-at 1e30 0", "press nan 0", "clock +inf",
          "clock +1e30", "drag /Box to 1 1 over 1e30", "tap /Box[99999999999]",
          // fingers: 1 to 10, named after the point
          "press 0 0 finger 0", "press 0 0 finger 11", "move 0 0 finger", "release finger x", "cancel 2",
          "release finger 1 2", "press 0 0 hand 2"}) {
        EXPECT_FALSE(run(std::string("wait 0.1\n") + bad + "\n")) << bad;
        EXPECT_NE(error.find("t.txt:2:"), std::string::npos) << error;
    }
}

TEST_F(RunnerTest, AWrongLineIsToldItsCommandsUsage) {
    // Every command answers a line with one word too many with the usage written in its table row.
    for (const ScenarioRunner::Command& c : ScenarioRunner::commands()) {
        std::string name(c.name), usage(c.usage);
        EXPECT_EQ(usage.rfind(name, 0), 0u) << usage << " does not start with its command";
        if (name == "pref set-string" || name == "drag") continue;  // these take a tail of any length
        // The usage words stand where real values would, so the extra word has to be noticed
        // before any value is read. For "screenshot FILE extra" the error is "t.txt:1: usage:
        // screenshot FILE".
        EXPECT_FALSE(run(usage + " extra\n")) << usage;
        EXPECT_EQ(error, "t.txt:1: usage: " + usage) << name;
    }
    EXPECT_NE(ScenarioRunner::usage().find("screenshot FILE\n"), std::string::npos);
}

}  // namespace
