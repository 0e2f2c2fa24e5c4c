/*
 * Drives an Animator frame by frame and checks what its controller does to a small node tree:
 * states entered, curves applied, events called and triggers taken. Events reach AnimProbe through
 * its reflected method names, and the probe appends each call with its game time to the global
 * g_heard, which the tests read back. Since a trigger or play() takes effect in the next frame,
 * the timing checks allow one frame for entering a state before its clip time runs. Controllers
 * come from the test assets or are parsed from JSON in the test, and the animator holds them by
 * plain pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/anim/AnimController.h"
#include "platform/core/Trace.h"
#include "platform/scene/Assets.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// With a step of 1/60 s, counting frames is counting time: 6 frames are 0.1 s and 12 are 0.2 s.
constexpr float kDt = 1.0f / 60.0f;
const std::string kAssets = std::string(RADUGA_SOURCE_DIR) + "/tests/assets";

// One call received by the probe: the method name with its argument as text, and the game time of
// the call.
struct Heard {
    std::string what;
    double t;
};
// Global so that the tests can read it without holding the probe. It outlives each test in the
// process, so it must be cleared before a test starts listening.
std::vector<Heard> g_heard;

// Stands on the animated node and records the calls that clip events make. Its methods between
// them take no argument, a string, an int and a node, so the handing over of each kind can be
// checked.
class AnimProbe : public Script {
public:
    void Tick() { g_heard.push_back({"Tick", Time::now()}); }
    void Say(std::string s) { g_heard.push_back({"Say " + s, Time::now()}); }
    void Count(int n) { g_heard.push_back({"Count " + std::to_string(n), Time::now()}); }
    void MojnoNajat() { g_heard.push_back({"MojnoNajat", Time::now()}); }
    // An event may name a node that does not exist. The null is recorded as "nothing" and not
    // dereferenced.
    void Take(Node* o) { g_heard.push_back({"Take " + (o ? o->name() : std::string("nothing")), Time::now()}); }
    static void reflect(TypeBuilder<AnimProbe>& t) {
        // Events find a method by the string given here, so these names must match those in the
        // controller files.
        t.method("Tick", &AnimProbe::Tick).method("Say", &AnimProbe::Say).method("Count", &AnimProbe::Count);
        t.method("Take", &AnimProbe::Take);
        t.method("MojnoNajat", &AnimProbe::MojnoNajat);
    }
};

// Builds Gnome with the child Eyes and the grandchild Lid. The probe and the animator sit on the
// root and the sprite on Eyes, so curves and events have to reach down by path. The pointers are
// borrowed from rt.
struct AnimatorTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        Registry::instance().add<AnimProbe>("AnimProbe");
        g_heard.clear();
        ctrl = rt->assets().get<AnimController>("test", err);
        ASSERT_TRUE(ctrl) << err;
        root = Objects::create("Gnome");
        eyes = Objects::create("Eyes", root);
        lid = Objects::create("Lid", eyes);
        eyesSr = eyes->add<SpriteView>();
        root->add<AnimProbe>();
        anim = root->add<Animator>();
        // Set before any frame runs, so the first frame a test runs enters the default state.
        anim->controller = ctrl;
    }
    // Leaves the times out, so a test can compare the calls and their order in one go.
    std::vector<std::string> heardNames() const {
        std::vector<std::string> v;
        for (auto& h : g_heard) v.push_back(h.what);
        return v;
    }
    test::TestRuntime rt{kAssets};
    std::string err;
    const AnimController* ctrl = nullptr;
    Node *root = nullptr, *eyes = nullptr, *lid = nullptr;
    SpriteView* eyesSr = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ControllerFileLoadsStatesClipsAndTransitions) {
    EXPECT_EQ(ctrl->defaultState, "idle");
    ASSERT_EQ(ctrl->states.size(), 3u);
    ASSERT_NE(ctrl->state("spin"), nullptr);
    const AnimClip* spin = ctrl->clipOf(*ctrl->state("spin"));
    ASSERT_NE(spin, nullptr) << "a clip from its own file";
    EXPECT_TRUE(spin->loop);
    EXPECT_EQ(ctrl->transitions.size(), 3u);
    // The "*" stands for a transition out of any state; ATriggerWaitsForAStateThatTakesIt shows it
    // at work.
    EXPECT_EQ(ctrl->transitions[1].from, "*");
    const AnimClip* press = ctrl->clipOf(*ctrl->state("press"));
    EXPECT_FLOAT_EQ(press->length, 0.4f);
    EXPECT_EQ(press->events.size(), 3u);
}

TEST_F(AnimatorTest, BrokenFilesNameWhatIsWrong) {
    // Each case pairs a text with one mistake and a piece of the message expected for it. Where a
    // message gives the place as well, the piece includes it, so the path to the faulty key is
    // checked too.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"states": []})", "states: expected a list"},
        {R"({"states": [{"name": "a", "clip": "nope"}]})", "no clip 'nope'"},
        {R"({"states": [{"name": "a"}], "transitions": [{"trigger": "on", "to": "b"}]})", "transitions[0]: to:"},
        {R"({"states": [{"name": "a", "clip": "c"}], "clips": {"c": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
         "clips.c: curves[0]: property: unknown 'wobble'"},
        {R"({"states": [{"name": "a", "clip": "c"}], "clips": {"c": {"curves": [{"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}]}}})",
         "keys[1]: times must rise"},
        {R"({"states": [{"name": "a", "clip": "c"}], "clips": {"c": {"curves": [{"property": "sprite", "keys": [[0, "art:missing"]]}]}}})",
         "art:missing"},
        {R"({"states": [{"name": "a", "next": "b"}]})", "next: no state 'b'"},
        {R"({"states": [{"name": "a"}], "default": "z"})", "default:"},
        {R"({"states": [{"name": "a"}], "speed": 2})", "unknown key 'speed'"},
        {R"({"states": [{"name": "a", "clip": "c"}], "clips": {"c": {"events": [{"time": 0, "method": "Take", "arg": {"object": 3}}]}}})",
         "events[0]: arg: expected"},
    };
    for (const auto& c : cases) {
        std::string e;
        EXPECT_EQ(AnimController::parse(rt->assets(), "bad.json", c.text, e), nullptr) << c.text;
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the message begin with the file's name.
        EXPECT_EQ(e.rfind("bad.json: ", 0), 0u) << e;
    }
}

TEST_F(AnimatorTest, EventsFireAtTheirTimesWithTheirArguments) {
    rt->frame(kDt);
    double t0 = rt->time();
    anim->fire("on");
    rt.run(0.5f);
    // Asserted before the entries are read by index below, so a missing event ends the test
    // instead of reading past the end.
    ASSERT_EQ(heardNames(), (std::vector<std::string>{"Say start", "Count 7", "Say end"}));
    // The trigger was set after the frame at t0, so the state starts in the next frame.
    double entry = t0 + kDt;
    EXPECT_NEAR(g_heard[0].t, entry, 1e-4);
    EXPECT_NEAR(g_heard[1].t, entry + 0.1, 1e-4);
    // The press clip is 0.4 s long, so this event lies exactly on its end. It still has to be
    // called before the state goes on to idle.
    EXPECT_NEAR(g_heard[2].t, entry + 0.4, 1e-4);
    EXPECT_EQ(anim->currentState(), "idle") << "press goes on to idle when its clip ends";
}

TEST_F(AnimatorTest, AnEventCanHandOverAChildOfTheAnimatedObject) {
    std::string e;
    auto c =
        AnimController::parse(rt->assets(), "take.json", R"({"states": [{"name": "a", "clip": "c"}], "clips": {"c": {
        "length": 1, "events": [{"time": 0.1, "method": "Take", "arg": {"object": "Eyes/Lid"}},
                                {"time": 0.2, "method": "Take", "arg": {"object": "Ears"}}]}}})",
                              e);
    // c owns the controller for this test only, while the animator keeps a plain pointer to it.
    ASSERT_NE(c, nullptr) << e;
    anim->controller = c.get();
    rt.run(0.5f);
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"Take Lid", "Take nothing"}))
        << "a missing child is handed over as none";
    // c is destroyed when the body ends, before the fixture is, so the animator is given back a
    // controller that the runtime's assets keep.
    anim->controller = ctrl;
}

TEST_F(AnimatorTest, CurvesMoveTheObjectAndItsChildren) {
    rt->frame(kDt);
    // The first frame already applies the default state's curves: the eyes have their open sprite
    // and the lid has been switched off.
    EXPECT_EQ(eyesSr->sprite->name, "dot");
    EXPECT_FALSE(lid->liveSelf());
    rt.run(0.8f);
    EXPECT_EQ(eyesSr->sprite->name, "dot_closed") << "blink swaps the sprite at 0.8 s";
    EXPECT_TRUE(lid->liveSelf()) << "and switches the lid on";

    anim->play("press");
    rt->frame(kDt);                               // entered; its time runs from the next frame
    for (int i = 0; i < 12; ++i) rt->frame(kDt);  // 0.2 s into press
    Vec3 p = root->transform().localPosition();
    // The position is read halfway through the 0.4 s clip.
    EXPECT_NEAR(p.x, 1.f, 1e-3f);
    EXPECT_NEAR(p.y, 2.f, 1e-3f);
    EXPECT_FLOAT_EQ(root->transform().localRotationZ(), 30.f) << "a stepped curve jumps at its key";
    EXPECT_NEAR(eyesSr->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(eyesSr->color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(eyesSr->color.a, 1.f, 1e-3f);
    for (int i = 0; i < 6; ++i) rt->frame(kDt);  // 0.3 s
    // The colour curve left alpha at 1 a moment ago. The separate alpha curve now has it at half,
    // so the two must not overwrite each other.
    EXPECT_NEAR(eyesSr->color.a, 0.5f, 1e-3f) << "alpha follows its own curve over the colour";
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLap) {
    rt.run(3.2f);
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    // One event in each lap of a 1 s clip: 3.2 s hold three of them, and neighbours are one second
    // apart across the jump back to the start.
    EXPECT_NEAR(g_heard[2].t - g_heard[1].t, 1.0, 1e-3);
    anim->fire("spin");
    // The extra step is the frame that enters spin; its clip time starts to run after that.
    rt.run(1.25f + kDt);
    // After 1.25 laps the clip is a quarter of the way through its second turn, and a quarter of
    // 360 degrees is 90.
    EXPECT_NEAR(root->transform().localRotationZ(), 90.f, 0.5f) << "1.25 laps of a full turn";
}

TEST_F(AnimatorTest, DisabledItFreezesAndResumes) {
    std::vector<nlohmann::json> lines;
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        // Only triggers and animator switches are kept, so the line count further down does not
        // depend on other trace events.
        if (j["ev"] == "trigger" || j["ev"] == "animator") lines.push_back(j);
    });
    rt->frame(kDt);
    anim->fire("on");
    // Seven frames: the first enters press and the other six make up 0.1 s.
    for (int i = 0; i < 7; ++i) rt->frame(kDt);  // 0.1 s into press
    float x = root->transform().localPosition().x;
    anim->setEnabled(false);
    rt.run(2.f);
    EXPECT_EQ(anim->currentState(), "press");
    EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-3f);
    EXPECT_EQ(root->transform().localPosition().x, x) << "frozen pose";
    // The events at 0 and 0.1 s have been called. The one at 0.4 s must wait, though two seconds
    // of game time went by.
    EXPECT_EQ(heardNames(), (std::vector<std::string>{"Say start", "Count 7"}));
    anim->setEnabled(true);
    rt.run(0.3f);
    EXPECT_EQ(heardNames().back(), "Say end");
    // Count comes at 0.1 s of the clip and the end at 0.4 s, so 0.3 s of playing plus 2 s of
    // standing still lie between them.
    EXPECT_NEAR(g_heard.back().t - g_heard[1].t, 2.3, 1e-3) << "0.3 s of clip after 2 s frozen";

    // Frozen by its object going inactive as well.
    root->setLive(false);
    rt.run(1.f);
    // The state is idle again by now, and idle would call Tick within this second if it ran.
    EXPECT_EQ(g_heard.size(), 3u) << "no Tick while the object is off";
    root->setLive(true);
    // The sink refers to the local lines, and the runtime outlives this body, so it is taken off
    // before lines goes.
    rt->trace().setSink(nullptr);
    // One line for the trigger, then four for the switches: disabled, enabled, node off, node on.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["ev"], "trigger");
    EXPECT_EQ(lines[0]["name"], "on");
    EXPECT_EQ(lines[0]["obj"], "/Gnome");
    const bool states[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i + 1)]["ev"], "animator");
        EXPECT_EQ(lines[static_cast<std::size_t>(i + 1)]["enabled"], states[i]);
    }
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesIt) {
    rt->frame(kDt);
    anim->fire("on");
    rt->frame(kDt);
    EXPECT_EQ(anim->currentState(), "press");
    anim->fire("on");  // press has no transition on "on": it stays set
    rt.run(0.2f);
    EXPECT_TRUE(anim->triggerWaiting("on"));
    // Cleared while press still runs. Left set, it would be taken on the return to idle and start
    // press a second time.
    anim->clearTrigger("on");
    rt.run(0.3f);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FALSE(anim->triggerWaiting("on"));
    anim->fire("off");  // "*" takes it even from idle, starting idle again
    rt->frame(kDt);
    EXPECT_FALSE(anim->triggerWaiting("off"));
    // Idle had been running for about 0.1 s, so a time of zero shows that it was entered afresh
    // and not merely left running.
    EXPECT_NEAR(anim->stateTime(), 0.f, 1e-6f);
}

TEST_F(AnimatorTest, ANewControllerStartsAtItsDefaultState) {
    rt.run(0.5f);
    std::string e;
    auto other = AnimController::parse(rt->assets(), "other.json",
                                       R"({"default": "b", "states": [{"name": "a"}, {"name": "b"}]})", e);
    ASSERT_TRUE(other) << e;
    anim->controller = other.get();
    rt->frame(kDt);
    // State "a" stands first in the list, so reaching "b" shows that the named default decides and
    // not the order.
    EXPECT_EQ(anim->currentState(), "b");
    anim->controller = nullptr;  // before `other` goes
}

TEST(AnimatorExample, PressSquashesAndCallsMojnoNajatAtTheEnd) {
    registerPlatformTypes();
    Registry::instance().add<AnimProbe>("AnimProbe");
    // This test has no fixture, so calls left over from the tests above have to be cleared by
    // hand.
    g_heard.clear();
    test::TestRuntime rt;  // the game's own assets
    std::string err;
    const AnimController* press = rt->assets().get<AnimController>("examples/press", err);
    ASSERT_TRUE(press) << err;
    Node* o = Objects::create("Button");
    o->add<AnimProbe>();
    auto* a = o->add<Animator>();
    a->controller = press;
    rt->frame(kDt);
    EXPECT_EQ(a->currentState(), "idle");
    a->fire("on");
    for (int i = 0; i < 7; ++i) rt->frame(kDt);  // 0.1 s
    // Read 0.1 s into press, after one frame to enter it: wider than tall at this moment.
    EXPECT_NEAR(o->transform().localScale().x, 1.25f, 1e-3f);
    EXPECT_NEAR(o->transform().localScale().y, 0.8f, 1e-3f);
    rt.run(0.2f);
    // Exactly one call by 0.3 s, when the state is already back at idle; a second would mean the
    // clip's end was handled twice.
    ASSERT_EQ(g_heard.size(), 1u);
    EXPECT_EQ(g_heard[0].what, "MojnoNajat");
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
