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

struct Igra {
    const char* file;
    const char* scene;
    const char* task;                 ///< the clip the task starts with
    std::vector<std::string> voices;  ///< the objects whose lines are the game's voice
    bool nadpis;                      ///< the scenario taps the label
};

// When the scenario touches: the touch elsewhere, then the label twice (see the scenario files).
constexpr double kKasanie = 40;
constexpr double kNadpis = 52;
constexpr double kNadpisSnova = 53;
// A tap takes a couple of frames to land; a repeat comes on the first frame past its 8 s.
constexpr double kKadri = 0.1;

const Igra kIgri[] = {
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

void PrintTo(const Igra& g, std::ostream* os) { *os << g.scene; }

double dlina(const std::string& clip) {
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

struct Strochka {  ///< a line the voice spoke
    std::string clip;
    double nachalo, konec;
};

std::vector<Strochka> sigrat(const Igra& g) {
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
    std::map<std::string, double> dlini;
    std::vector<Strochka> out;
    for (const auto& e : events) {
        if (e.value("ev", "") != "play" || !voices.count(e.value("obj", ""))) continue;
        const std::string clip = e["clip"];
        if (!dlini.count(clip)) dlini[clip] = dlina(clip);
        const double t = e["t"];
        out.push_back({clip, t, t + dlini[clip]});
    }
    return out;
}

class Povtor : public ::testing::TestWithParam<Igra> {};

TEST_P(Povtor, TheTaskComesBackAfterQuietAtMostTwiceAndAtOnceOnTheLabel) {
    const Igra& g = GetParam();
    const std::vector<Strochka> lines = sigrat(g);
    std::vector<double> zadachi;  // when the task began, each time
    for (const auto& l : lines)
        if (l.clip == g.task) zadachi.push_back(l.nachalo);
    ASSERT_FALSE(zadachi.empty()) << g.scene << ": the task was never said";

    // Never a line over another: each starts once the one before it has ended.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines[i].nachalo, lines[i - 1].konec - kKadri)
            << g.scene << ": " << lines[i].clip << " at " << lines[i].nachalo << " s over " << lines[i - 1].clip
            << " (until " << lines[i - 1].konec << " s)";

    // Quiet until the touch: the opening and two repeats, each 8 s after the last line ended.
    const auto doKasaniya = std::count_if(zadachi.begin(), zadachi.end(), [](double t) { return t < kKasanie; });
    EXPECT_EQ(doKasaniya, 1 + TaskReminder::kInARow) << g.scene << ": the opening and two repeats before the touch";
    for (std::size_t i = 1; i < zadachi.size() && zadachi[i] < kKasanie; ++i) {
        double konec = 0;  // the end of the last line before this repeat
        for (const auto& l : lines)
            if (l.nachalo < zadachi[i]) konec = std::max(konec, l.konec);
        EXPECT_GE(zadachi[i] - konec, TaskReminder::kQuiet - kKadri) << g.scene << ": repeat " << i << " too soon";
        EXPECT_LE(zadachi[i] - konec, TaskReminder::kQuiet + 1) << g.scene << ": repeat " << i << " too late";
    }

    // A touch elsewhere: once more, 8 s after it.
    std::vector<double> posle;
    for (double t : zadachi)
        if (t >= kKasanie && t < kNadpis) posle.push_back(t);
    ASSERT_EQ(posle.size(), 1u) << g.scene << ": after the touch the task comes once more before the label";
    EXPECT_NEAR(posle[0], kKasanie + TaskReminder::kQuiet, 2 * kKadri) << g.scene;

    if (!g.nadpis) return;
    // The label: at once, and not again over itself a second later.
    std::vector<double> naNadpis;
    for (double t : zadachi)
        if (t >= kNadpis) naNadpis.push_back(t);
    ASSERT_FALSE(naNadpis.empty()) << g.scene << ": a tap on the label said nothing";
    EXPECT_LT(naNadpis[0] - kNadpis, 2 * kKadri) << g.scene << ": the label's tap said the task late";
    for (double t : naNadpis) EXPECT_FALSE(t > kNadpisSnova - kKadri && t < kNadpisSnova + 1) << g.scene << " at " << t;
}

INSTANTIATE_TEST_SUITE_P(KazhdayaIgra, Povtor, ::testing::ValuesIn(kIgri),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
