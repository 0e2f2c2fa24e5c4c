// The task said again, in every quiz and painting game, on its real scene: each game's scenario
// (tests/scenarios/*_task_again.txt) is played and its trace read. Without a touch the task comes back
// 8 s after the last line ends, twice, then waits; a touch lets it come once more; a tap on the
// colour's label says it at once, but never over a line still being spoken.
#include "frame/TaskReminder.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct GameCase {
    const char* file;
    const char* scene;
    const char* task;                 ///< the clip the task starts with
    std::vector<std::string> voices;  ///< the objects whose lines are the game's voice
    bool tapsLabel;                   ///< the scenario taps the label
};

// When the scenario touches: the touch elsewhere, then the label twice (see the scenario files).
constexpr double kTouchAt = 40;
constexpr double kLabelTapAt = 52;
constexpr double kLabelTapAgainAt = 53;
// A tap takes a couple of frames to land; a repeat comes on the first frame past its 8 s.
constexpr double kFrameSlack = 0.1;

const GameCase kGames[] = {
    {"shariki_task_again.txt", "Shariki", "voice/naidi", {"/Igra"}, true},
    {"frukti_task_again.txt", "Frukti", "voice/naidi_frukt", {"/Igra"}, true},
    {"predmeti_task_again.txt", "Predmeti", "voice/quiz/naidi_kartinku", {"/Igra"}, true},
    {"cveti_task_again.txt", "Cveti", "voice/pomogi_cvetochkam", {"/Igra", "/Informacia"}, false},
    {"ptici_task_again.txt", "Ptici", "voice/pomogi_ptichkam", {"/Igra", "/Informacia"}, false},
    {"kisti_task_again.txt", "Kisti", "voice/painting/kisti_info", {"/KistiController", "/Informacia"}, false},
    {"smeshivanie_task_again.txt",
     "Smeshivanie",
     "voice/painting/smeshivanie_info",
     {"/KistiController", "/Informacia"},
     false},
    {"mashina_task_again.txt", "Mashina", "voice/painting/mashina_info", {"/Podskazka"}, false},
};

void PrintTo(const GameCase& g, std::ostream* os) { *os << g.scene; }

double clipLength(const std::string& clip) {
    OggVorbis_File vf;
    const std::string path = std::string(RADUGA_SOURCE_DIR) + "/assets/audio/" + clip + ".ogg";
    if (ov_fopen(path.c_str(), &vf) != 0) {
        ADD_FAILURE() << path << ": cannot be read";
        return 0;
    }
    const double s = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return s;
}

struct SpokenLine {  ///< a line the voice spoke
    std::string clip;
    double start, end;
};

std::vector<SpokenLine> playScenario(const GameCase& g) {
    std::vector<nlohmann::json> events;
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 3);
    rt->trace().setSink([&](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
    EXPECT_TRUE(rt->scenes().loadNow(g.scene)) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/" + g.file);
    EXPECT_TRUE(in) << g.file;
    EXPECT_TRUE(runner.run(in, g.file)) << runner.error();
    rt->trace().setSink(nullptr);

    const std::set<std::string> voices(g.voices.begin(), g.voices.end());
    std::map<std::string, double> lengths;
    std::vector<SpokenLine> out;
    for (const auto& e : events) {
        if (e.value("ev", "") != "play" || !voices.count(e.value("obj", ""))) continue;
        const std::string clip = e["clip"];
        if (!lengths.count(clip)) lengths[clip] = clipLength(clip);
        const double t = e["t"];
        out.push_back({clip, t, t + lengths[clip]});
    }
    return out;
}

class TaskRepeat : public ::testing::TestWithParam<GameCase> {};

TEST_P(TaskRepeat, TheTaskComesBackAfterQuietAtMostTwiceAndAtOnceOnTheLabel) {
    const GameCase& g = GetParam();
    const std::vector<SpokenLine> lines = playScenario(g);
    std::vector<double> taskStarts;  // when the task began, each time
    for (const auto& l : lines)
        if (l.clip == g.task) taskStarts.push_back(l.start);
    ASSERT_FALSE(taskStarts.empty()) << g.scene << ": the task was never said";

    // Never a line over another: each starts once the one before it has ended.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines[i].start, lines[i - 1].end - kFrameSlack)
            << g.scene << ": " << lines[i].clip << " at " << lines[i].start << " s over " << lines[i - 1].clip
            << " (until " << lines[i - 1].end << " s)";

    // Quiet until the touch: the opening and two repeats, each 8 s after the last line ended.
    const auto beforeTouch = std::count_if(taskStarts.begin(), taskStarts.end(), [](double t) { return t < kTouchAt; });
    EXPECT_EQ(beforeTouch, 1 + TaskReminder::kInARow) << g.scene << ": the opening and two repeats before the touch";
    for (std::size_t i = 1; i < taskStarts.size() && taskStarts[i] < kTouchAt; ++i) {
        double lastEnd = 0;  // the end of the last line before this repeat
        for (const auto& l : lines)
            if (l.start < taskStarts[i]) lastEnd = std::max(lastEnd, l.end);
        EXPECT_GE(taskStarts[i] - lastEnd, TaskReminder::kQuiet - kFrameSlack)
            << g.scene << ": repeat " << i << " too soon";
        EXPECT_LE(taskStarts[i] - lastEnd, TaskReminder::kQuiet + 1) << g.scene << ": repeat " << i << " too late";
    }

    // A touch elsewhere: once more, 8 s after it.
    std::vector<double> afterTouch;
    for (double t : taskStarts)
        if (t >= kTouchAt && t < kLabelTapAt) afterTouch.push_back(t);
    ASSERT_EQ(afterTouch.size(), 1u) << g.scene << ": after the touch the task comes once more before the label";
    EXPECT_NEAR(afterTouch[0], kTouchAt + TaskReminder::kQuiet, 2 * kFrameSlack) << g.scene;

    if (!g.tapsLabel) return;
    // The label: at once, and not again over itself a second later.
    std::vector<double> onLabel;
    for (double t : taskStarts)
        if (t >= kLabelTapAt) onLabel.push_back(t);
    ASSERT_FALSE(onLabel.empty()) << g.scene << ": a tap on the label said nothing";
    EXPECT_LT(onLabel[0] - kLabelTapAt, 2 * kFrameSlack) << g.scene << ": the label's tap said the task late";
    for (double t : onLabel)
        EXPECT_FALSE(t > kLabelTapAgainAt - kFrameSlack && t < kLabelTapAgainAt + 1) << g.scene << " at " << t;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TaskRepeat, ::testing::ValuesIn(kGames),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
