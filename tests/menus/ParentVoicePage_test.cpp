// The corner's voice page end to end, as the player runs it: a take fed through --mic is stored
// trimmed and levelled, heard in a room on entry and after a flower is placed while the switch is
// on, and not heard with it off; takes with no word or shouted, and a missing microphone, change
// nothing but the message line.
#include "menus/ParentVoicePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Headless.h"
#include "conventions/ParentVoice.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"
#include "support/TestRuntime.h"

using namespace raduga;
using nlohmann::json;

namespace {

const std::string kAssets = std::string(RADUGA_SOURCE_DIR) + "/assets";
// Every run starts on the figures page, so scenarios for the voice page begin with these two taps,
// through the settings page.
const std::string kToPage = "tap /StranicaUspehov/KnopkaNastroiki\ntap /StranicaNastroek/VoiceButton\n";

// Opened in binary mode so that the bytes of a WAV file arrive unchanged; a file that can't be
// opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One player's folder on disk. The data folder lasts through all run calls, so a later run finds
// the takes and preferences of an earlier one; the destructor removes everything.
struct Player {
    std::string dir = test::tempDir("voice");
    std::string data = dir + "/data";
    ~Player() { std::filesystem::remove_all(dir); }

    /// A microphone sound made by sox from its synth effects.
    std::string mic(const std::string& name, const std::string& effects) const {
        // Writes 16-bit mono at 44100 samples a second and needs sox on the path. A failing
        // command is reported, but the path is still returned and the test goes on.
        const std::string f = dir + "/" + name + ".wav";
        const std::string cmd = "sox -n -r 44100 -b 16 -c 1 " + f + " " + effects + " 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return f;
    }
    /// Runs the scenario in `scene` on this player's data folder; the trace's lines.
    std::vector<json> run(const std::string& scene, const std::string& scenario, const std::string& micFile = "",
                          std::uint64_t seed = 1) const {
        registerGame();
        HeadlessOptions o;
        o.assetRoot = kAssets;
        o.scene = scene;
        o.seed = seed;
        o.dataDir = data;
        o.mic = micFile;
        // The scenario and the trace are overwritten by every run, so only the returned lines keep
        // an earlier trace.
        o.run = dir + "/scenario.txt";
        o.trace = dir + "/trace.jsonl";
        // The unnamed stream is closed at the end of this statement, so the scenario is fully
        // written before runHeadless reads it.
        std::ofstream(o.run) << scenario;
        EXPECT_EQ(runHeadless(o), 0) << scenario;
        std::vector<json> lines;
        std::istringstream in(slurp(o.trace));
        for (std::string l; std::getline(in, l);) lines.push_back(json::parse(l));
        return lines;
    }
};

/// The trace's play and overlay lines as "clip<-asked" (just "clip" when nothing stood in).
std::vector<std::string> sounds(const std::vector<json>& trace) {
    std::vector<std::string> out;
    // insteadOf is tested with contains first, because operator[] on a const json must not be
    // given a missing key.
    for (const json& l : trace)
        if (l["ev"] == "play" || l["ev"] == "overlay")
            out.push_back(l["clip"].get<std::string>() +
                          (l.contains("insteadOf") ? "<-" + l["insteadOf"].get<std::string>() : ""));
    return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The page's message in the last dump of /ParentVoice; earlier dumps are overwritten on the way. A
// scenario without such a dump gives an empty string.
std::string said(const std::vector<json>& trace) {
    std::string last;
    for (const json& l : trace)
        if (l["ev"] == "dump" && l["obj"] == "/ParentVoice")
            last = l["state"]["scripts"]["ParentVoicePage"]["said"].get<std::string>();
    return last;
}

// Half a second of quiet, a 0.8 s "word" well below the game's voice, 0.7 s of quiet.
constexpr const char* kQuietWord = "synth 0.5 sine 0 : synth 0.8 sine 220 gain -30 : synth 0.7 sine 0";

TEST(ParentVoicePage, ATakeThroughTheMicIsStoredLevelledAndHeardWhereTheGameSaysTheName) {
    Player p;
    const std::string word = p.mic("word", kQuietWord);
    // Every row, tap to start and tap to stop.
    std::string rec = kToPage;
    for (int k = 0; k < kColorCount; ++k)
        rec += "tap /VoicePage/Rows/Row" + std::to_string(k) + "/Record\nwait 1\ntap /VoicePage/Rows/Row" +
               std::to_string(k) + "/Record\nwait 0.2\n";
    rec += "dump /ParentVoice\n";
    const auto made = p.run("ParentCorner", rec, word);
    // The message belongs to the last take made, and the last row is pink.
    EXPECT_EQ(said(made), "Записано: «розовый»");
    EXPECT_TRUE(contains(sounds(made), "voice/parent_voice_rozovi.wav")) << "heard back at once";

    // Measured on the stored file: the word and its margins, at the shipped voice's level.
    const float target = medianVoiceLevel(kAssets + "/audio/voice");
    // A zero target would also make the tolerance below zero, and the level comparison would mean
    // nothing.
    ASSERT_GT(target, 0.f);
    Take t;
    std::string err;
    ASSERT_TRUE(readWav(slurp(p.data + "/parent_voice_krasni.wav"), t, err)) << err;
    // Samples divided by rate give seconds. Of the 2 s fed in (0.5 quiet, 0.8 word, 0.7 quiet)
    // about 0.86 s stays: the word and some 0.06 s of margin.
    EXPECT_NEAR(static_cast<float>(t.samples.size()) / static_cast<float>(t.rate), 0.86f, 0.02f);
    EXPECT_NEAR(speechLevel(t.samples, t.rate), target, 0.02f * target);

    // On: the red room says its name in the parent's voice; the flowers name theirs after a placement.
    const auto room = sounds(p.run("krasni", "wait 1\n"));
    // The left side is the clip played, the right side the one the game asked for. The next line
    // makes sure the shipped clip isn't heard as well.
    EXPECT_TRUE(contains(room, "voice/parent_voice_krasni.wav<-voice/krasni"));
    EXPECT_FALSE(contains(room, "voice/krasni"));
    const auto flowers =
        sounds(p.run("Cveti",
                     "wait 4.2\ntap @CvetokController.massivCvetochek[0]\ntap @CvetokController.massivVaz[0]\n"
                     "wait 1.5\n",
                     "", 5));
    int named = 0;
    for (const std::string& s : flowers) {
        // Sounds that played as asked carry no arrow and are passed over; only the replaced ones
        // are checked.
        if (s.find("<-") == std::string::npos) continue;
        ++named;
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(s.rfind("voice/parent_voice_", 0), 0u) << s;
        EXPECT_EQ(s.find("_mn"), std::string::npos) << "a prompt's case form stays synthesised: " << s;
        EXPECT_EQ(s.find("_rod"), std::string::npos) << s;
    }
    // Without this count the loop above would also pass when no clip had been replaced at all.
    EXPECT_GE(named, 1) << "the placed flower's name";

    // Off: exactly as before.
    p.run("ParentCorner", kToPage + "tap /VoicePage/Switch/Track\n");
    // The recordings above had turned the switch on, so the single tap in the run before this one
    // turned it off. The takes are still in the data folder, which shows that the switch alone
    // decides.
    const auto off = sounds(p.run("krasni", "wait 1\n"));
    EXPECT_TRUE(contains(off, "voice/krasni"));
    for (const std::string& s : off) EXPECT_EQ(s.find("<-"), std::string::npos) << s;
}

TEST(ParentVoicePage, TakesWithNoWordOrShoutedAndAMissingMicrophoneChangeOnlyTheMessage) {
    struct Case {
        const char* what;
        const char* effects;  ///< nullptr: no microphone
        std::string message;
    };
    // The first is two seconds of nothing. The second raises its tone by 12 dB, about four times,
    // so its peaks are cut off. The third passes no file, which leaves the player without a
    // microphone.
    const Case cases[] = {
        {"silence", "synth 2 sine 0", "Ничего не слышно. Скажите название ближе к микрофону"},
        {"clipped throughout", "synth 1.5 sine 220 gain 12", "Слишком громко. Отодвиньтесь немного и запишите ещё раз"},
        {"no microphone", nullptr, ParentVoicePage::kNoMicrophone},
    };
    for (const Case& c : cases) {
        // A new player for each case, so that no take or preference carries over from the one
        // before.
        Player p;
        const std::string mic = c.effects ? p.mic("take", c.effects) : "";
        const auto trace = p.run("ParentCorner",
                                 kToPage +
                                     "tap /VoicePage/Rows/Row6/Record\nwait 1\ntap /VoicePage/Rows/Row6/Record\n"
                                     "wait 0.2\ndump /ParentVoice\ndump /VoicePage/Rows/Row6/Record\n",
                                 mic);
        EXPECT_EQ(said(trace), c.message) << c.what;
        // Row 6 is blue's, so this is the file a kept take would have made.
        EXPECT_FALSE(std::filesystem::exists(p.data + "/" + ParentVoice::fileName(MyColors::Sini))) << c.what;
        // A written preference would appear in the trace as a "pref" line, so having none means
        // the switch wasn't touched.
        for (const json& l : trace) EXPECT_NE(l["ev"], "pref") << c.what << ": the switch stays as it was";
        // The switch will not come on with nothing recorded.
        const auto again = p.run("ParentCorner", kToPage + "tap /VoicePage/Switch/Track\ndump /ParentVoice\n");
        EXPECT_EQ(said(again), ParentVoicePage::kNothingYet) << c.what;
    }
}

TEST(ParentVoicePage, HeldToRecordAndEndedByItselfAtThreeSeconds) {
    Player p;
    const std::string word = p.mic("word", kQuietWord);
    // Red's record button sits at (4.5, -1.67): held for a second, then released.
    const auto held = p.run("ParentCorner",
                            kToPage +
                                "press 4.5 -1.67\nwait 1\nrelease\nwait 0.2\n"
                                "tap /VoicePage/Rows/Row0/Record\nwait 2.9\ndump /VoicePage/Rows/Row0/Record\n"
                                "wait 0.2\ndump /VoicePage/Rows/Row0/Record\n",
                            word);
    // Kept after a press of one second and a release, with no second tap: holding the button is a
    // second way to record.
    EXPECT_TRUE(std::filesystem::exists(p.data + "/parent_voice_krasni.wav"));
    // Collects the two dumps of row 0, taken 2.9 s and 3.1 s after its tap. Nothing taps it again,
    // so the change from true to false is the row's own doing.
    std::vector<bool> recording;
    for (const json& l : held)
        if (l["ev"] == "dump") recording.push_back(l["state"]["scripts"]["ParentVoiceRow"]["recording"].get<bool>());
    EXPECT_EQ(recording, (std::vector<bool>{true, false})) << "still listening at 2.9 s, done by 3.1 s";
    // The take that ended by itself is stored like any other.
    EXPECT_TRUE(std::filesystem::exists(p.data + "/parent_voice_beli.wav"));
}

TEST(ParentVoicePage, LeavingMidTakeDropsItAndLetsTheMicrophoneGo) {
    // Two ways out: the page's own back button, and a change of scene that takes the whole page
    // away.
    for (const char* leave : {"tap /VoicePage/Back\n", "load Main\n"}) {
        test::GameRuntime rt;
        auto mic = std::make_unique<HeadlessMicrophone>();
        mic->present = true;
        mic->heard.assign(44100, 0.f);
        // A steady tone, about 210 Hz at 44100 samples a second, so the dropped take isn't empty.
        for (std::size_t i = 0; i < mic->heard.size(); ++i)
            mic->heard[i] = 0.1f * std::sin(0.03f * static_cast<float>(i));
        // Kept because the unique_ptr moves into the services on the next line; it is valid only
        // as long as rt lives.
        HeadlessMicrophone* m = mic.get();
        rt->services().mic = std::move(mic);
        ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
        ScenarioRunner runner(*rt);
        std::istringstream in(kToPage + "tap /VoicePage/Rows/Row1/Record\nwait 0.5\n" + leave + "wait 0.2\n");
        ASSERT_TRUE(runner.run(in, "leave")) << runner.error();
        EXPECT_FALSE(m->listening()) << leave;
        // Row 1 is black's; half a second of it had been heard when the page was left, and none of
        // it may be kept.
        EXPECT_FALSE(ParentVoice::has(MyColors::Cherni)) << leave;
    }
}

/// A microphone asked as the browser's is: start() asks and says no, the answer comes later (here,
/// when the test gives it); once granted it hears a tone.
class AskedMicrophone : public HeadlessMicrophone {
public:
    // Set by the test to play the user's answer; start() itself only ever moves it to Asking.
    Permission answer = Permission::Unknown;
    // Counts prompts, not calls to start().
    int asked = 0;
    // From Unknown or Refused this opens a new prompt and counts it. While one is open it fails
    // again without counting, and once granted it hands over to the ordinary headless microphone.
    bool start(std::string& why) override {
        if (answer == Permission::Granted) return HeadlessMicrophone::start(why);
        if (answer != Permission::Asking) ++asked;
        answer = Permission::Asking;
        why = "asking";
        return false;
    }
    Permission permission() const override { return answer; }
};

TEST(ParentVoicePage, APermissionAnsweredLaterIsAwaitedThenTheNextTapRecords) {
    test::GameRuntime rt;
    auto owned = std::make_unique<AskedMicrophone>();
    AskedMicrophone* mic = owned.get();
    mic->present = true;
    mic->heard.assign(44100, 0.f);
    // Leaves 11025 samples, a quarter of a second, silent at each end, with half a second of tone
    // between.
    for (std::size_t i = 22050 / 2; i < mic->heard.size() - 22050 / 2; ++i)
        mic->heard[i] = 0.05f * std::sin(0.03f * static_cast<float>(i));
    rt->services().mic = std::move(owned);
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    // Runs further lines on the same runtime, so the page keeps its state from one call to the
    // next and the answer can be given in between.
    auto play = [&](const std::string& lines) {
        std::istringstream in(lines);
        ASSERT_TRUE(runner.run(in, "asked")) << runner.error();
    };
    // Looks the page up at each use instead of keeping a pointer across the scenario steps; row
    // does the same.
    auto page = [] { return Objects::find("/ParentVoice")->get<ParentVoicePage>(); };
    auto row = [] { return Objects::find("/VoicePage/Rows/Row0/Record")->get<ParentVoiceRow>(); };
    play(kToPage + "tap /VoicePage/Rows/Row0/Record\nwait 1\n");
    EXPECT_EQ(page()->said, ParentVoicePage::kAsking) << "while the prompt is up the page says so, and runs on";
    EXPECT_TRUE(page()->awaitingMicrophone);
    EXPECT_FALSE(row()->recording);
    play("tap /VoicePage/Rows/Row0/Record\nwait 0.2\n");
    EXPECT_EQ(mic->asked, 1) << "a tap while asking asks nothing more";
    EXPECT_EQ(page()->said, ParentVoicePage::kAsking);

    // Refused: the line says where to allow it, nothing else changes.
    mic->answer = Microphone::Permission::Refused;
    // Nothing is tapped here: the page has to notice the changed permission by itself within 0.1
    // s.
    play("wait 0.1\n");
    EXPECT_EQ(page()->said, ParentVoicePage::kRefused);
    EXPECT_FALSE(page()->awaitingMicrophone);
    EXPECT_FALSE(row()->recording);
    EXPECT_FALSE(ParentVoice::has(MyColors::Beli));
    EXPECT_FALSE(ParentVoice::on());

    // Asked again, granted: the page says the microphone is ready; the take starts at the next tap.
    play("tap /VoicePage/Rows/Row0/Record\nwait 0.2\n");
    // A refusal isn't final, as the next tap opens a second prompt.
    EXPECT_EQ(mic->asked, 2);
    EXPECT_EQ(page()->said, ParentVoicePage::kAsking);
    mic->answer = Microphone::Permission::Granted;
    play("wait 0.1\n");
    EXPECT_EQ(page()->said, ParentVoicePage::kReady);
    EXPECT_FALSE(row()->recording) << "nothing records by itself";
    // Only this tap starts a take, and the second one, a second later, ends and stores it.
    play("tap /VoicePage/Rows/Row0/Record\nwait 1\ntap /VoicePage/Rows/Row0/Record\nwait 0.2\n");
    EXPECT_EQ(page()->said, "Записано: «белый»");
    EXPECT_TRUE(ParentVoice::has(MyColors::Beli));
}

TEST(ParentVoicePage, EveryControlIsInViewAndApartAtEveryShape) {
    for (const test::ScreenShape& shape : test::screenShapes()) {
        test::GameRuntime rt;
        // Set before the scene loads, so the page is laid out for this shape from its start.
        rt->setScreenSize(shape.w, shape.h);
        ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
        ScenarioRunner runner(*rt);
        std::istringstream in(kToPage + "wait 0.5\n");
        ASSERT_TRUE(runner.run(in, "open")) << runner.error();
        // Every row shows its delete button too, as after a recording.
        for (int k = 0; k < kColorCount; ++k)
            Objects::find("/VoicePage/Rows/Row" + std::to_string(k) + "/Delete")->setLive(true);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        const Vec3 cp = cam->node()->transform().position();
        // The camera's size is half the height of the view in world units; the aspect turns it
        // into half the width.
        const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
        // The bounding rectangle of a touchable shape in world units, with its path for the
        // failure messages.
        struct Area {
            std::string path;
            float x0, y0, x1, y1;
        };
        std::vector<Area> areas;
        Node* page = Objects::find("/VoicePage");
        rt->world().forEach([&](Node& o) {
            if (!o.liveInTree()) return;
            bool under = false;
            // Climbs the parents to the root, so a shape counts when the page is any ancestor of
            // it or the node itself.
            for (const Node* g = &o; g; g = g->parent()) under = under || g == page;
            if (!under) return;
            std::string path;
            for (const Node* g = &o; g; g = g->parent()) path = "/" + g->name() + path;
            const Vec3 c = o.get<BodyShape>() ? o.get<BodyShape>()->worldCenter() : Vec3{};
            const Vec3 sc = o.transform().worldScale();
            if (auto* circle = o.get<CircleShape>()) {
                // Takes the larger scale of the two axes, so an unevenly scaled circle gets the
                // wider box.
                const float r = circle->radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
                areas.push_back({path, c.x - r, c.y - r, c.x + r, c.y + r});
            } else if (auto* box = o.get<BoxShape>()) {
                // fabs keeps the half sizes positive for a mirrored node, whose scale is negative.
                const float hx = box->size.x * std::fabs(sc.x) / 2, hy = box->size.y * std::fabs(sc.y) / 2;
                areas.push_back({path, c.x - hx, c.y - hy, c.x + hx, c.y + hy});
            }
        });
        // 12 rows of three plus two make 38. Checked before the loops below, which would pass
        // without a word over a missing button.
        ASSERT_EQ(areas.size(), 12u * 3 + 2) << shape.name << ": three buttons a row, the switch and the way back";
        for (const Area& a : areas) {
            EXPECT_TRUE(a.x0 >= cp.x - halfW && a.x1 <= cp.x + halfW && a.y0 >= cp.y - halfH && a.y1 <= cp.y + halfH)
                << shape.name << " " << a.path << " leaves the view";
            // The shorter side must measure at least one world unit, to be large enough for a
            // finger.
            EXPECT_GE(std::min(a.x1 - a.x0, a.y1 - a.y0), 1.0f) << shape.name << " " << a.path << " is small";
            for (const Area& b : areas) {
                if (&a == &b) continue;
                // Two areas overlap only if they do so on both axes. The comparisons are strict,
                // so edges that merely touch are allowed: one ending at x = 2 and another starting
                // there are apart.
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    << shape.name << " " << a.path << " overlaps " << b.path;
            }
        }
    }
}

}  // namespace
