#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/core/Trace.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

constexpr float kDt = 1.0f / 60.0f;
std::vector<std::string> g_calls;

class TweenProbe : public Script {
public:
    void Done() { g_calls.push_back(node()->name() + ".Done"); }
    static void reflect(TypeBuilder<TweenProbe>& t) { t.method("Done", &TweenProbe::Done); }
};

struct TweenTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        Registry::instance().add<TweenProbe>("TweenProbe");
        g_calls.clear();
    }
    test::TestRuntime rt;
};

TEST_F(TweenTest, MovesLinearlyAndLandsOnTheTargetWhenItsTimeIsReached) {
    Node* o = Objects::create("A");
    o->transform().setPosition({0, 0, 0});
    TweenRef r = Tween::move(o, {2, 4, 0}, 0.5f);
    for (int i = 0; i < 15; ++i) rt->frame(kDt);
    EXPECT_NEAR(o->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, 2.f, 1e-4f);
    for (int i = 0; i < 14; ++i) rt->frame(kDt);
    EXPECT_TRUE(Tween::exists(r.id())) << "29 frames are short of 0.5 s";
    rt->frame(kDt);
    EXPECT_FALSE(Tween::exists(r.id()));
    EXPECT_EQ(o->transform().position(), (Vec3{2, 4, 0}));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAMovedParent) {
    Node* parent = Objects::create("P");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 1});
    Node* a = Objects::create("A", parent);
    Node* b = Objects::create("B", parent);
    Tween::move(a, {1, 1, 0}, 0.5f);
    Tween::moveInParent(b, {1, 1, 0}, 0.5f);
    Tween::moveY(parent, 3.f, 0.5f).after(0.5f);
    rt.run(0.5f);
    EXPECT_NEAR(a->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(a->transform().position().y, 1.f, 1e-4f);
    EXPECT_EQ(b->transform().localPosition(), (Vec3{1, 1, 0}));
    EXPECT_NEAR(b->transform().position().x, 12.f, 1e-4f);
    rt.run(0.5f);
    EXPECT_NEAR(parent->transform().position().y, 3.f, 1e-4f);
    EXPECT_NEAR(b->transform().position().y, 5.f, 1e-4f) << "children ride along with the parent";
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    Node* o = Objects::create("A");
    Tween::moveX(o, 10.f, 1.f).after(0.5f);
    rt.run(0.25f);
    EXPECT_EQ(o->transform().position().x, 0.f) << "nothing moves during the delay";
    o->transform().setPosition({6, 0, 0});  // moved by someone else before the tween starts
    rt.run(0.25f + 0.5f);
    EXPECT_NEAR(o->transform().position().x, 8.f, 1e-3f) << "half-way from 6, not from 0";
}

TEST_F(TweenTest, TweenStartedDuringAFrameCountsFromThatFrame) {
    rt.run(0.2f);
    Node* o = Objects::create("A");
    double started = rt->time();
    Tween::scale(o, {3, 3, 1}, 0.3f).then([&] { g_calls.push_back(std::to_string(rt->time() - started)); });
    rt.run(0.6f);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_NEAR(std::stod(g_calls[0]), 0.3, 1e-4);
    EXPECT_EQ(o->transform().localScale(), (Vec3{3, 3, 1}));
}

TEST_F(TweenTest, EaseShapesTheWay) {
    Node* o = Objects::create("A");
    Tween::moveInParentY(o, 1.f, 1.f).curve(Ease::OutBack);
    rt.run(0.5f);
    EXPECT_NEAR(o->transform().localPosition().y, ease(Ease::OutBack, 0.5f), 1e-3f);
    EXPECT_GT(o->transform().localPosition().y, 1.f) << "out-back overshoots half-way through";
}

// How many times the value reached the far end and turned back, and when the tween ended.
struct PingPongRun {
    // Times the value turned from rising to falling.
    int peaks;
    // Runtime clock at the completion call, or -1 if none came.
    double endedAt;
    float last;
};
PingPongRun runPingPong(test::TestRuntime& rt, int cycles, float seconds) {
    Node* o = Objects::create("P");
    double endedAt = -1;
    TweenRef r = Tween::moveX(o, 1.f, 0.5f).pingPong(cycles).then([&] { endedAt = rt->time(); });
    int peaks = 0;
    float prev = 0, prevDelta = 0;
    double until = rt->time() + seconds;
    while (rt->time() < until - 1e-6) {
        rt->frame(kDt);
        float x = o->transform().position().x;
        float d = x - prev;
        if (prevDelta > 0 && d < 0) ++peaks;
        if (d != 0) prevDelta = d;
        prev = x;
    }
    if (cycles < 0) {
        EXPECT_TRUE(Tween::exists(r.id())) << "an endless loop runs until cancelled";
        Tween::cancel(r.id());
    }
    return {peaks, endedAt, o->transform().position().x};
}

TEST_F(TweenTest, PingPongGoesThereAndBackNTimes) {
    // One cycle is the way there and back, 2 * 0.5 s, so three cycles end at 3.0. The 4 s run
    // leaves time to notice a turn too many.
    const struct {
        int cycles;
        int peaks;
        double endsAt;
    } cases[] = {{1, 1, 1.0}, {2, 2, 2.0}, {3, 3, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        // A new runtime starts its clock at 0, so endedAt can be compared directly with endsAt.
        test::TestRuntime fresh;
        PingPongRun r = runPingPong(fresh, c.cycles, 4.f);
        EXPECT_EQ(r.peaks, c.peaks);
        EXPECT_NEAR(r.endedAt, c.endsAt, 1e-4);
        EXPECT_FLOAT_EQ(r.last, 0.f) << "ping-pong ends where it began";
    }
}

TEST_F(TweenTest, EndlessPingPongRunsUntilCancelled) {
    PingPongRun r = runPingPong(rt, -1, 10.f);
    // At 1 s for each cycle the peaks fall at 0.5, 1.5 and so on up to 9.5.
    EXPECT_EQ(r.peaks, 10);
    EXPECT_LT(r.endedAt, 0) << "no completion for an endless loop";
    // runPingPong has cancelled the tween by now, and the engine must hold no remains of it.
    EXPECT_EQ(rt->tweens().count(), 0u);
}

TEST_F(TweenTest, RestartLoopBeginsAgainFromTheStart) {
    Node* o = Objects::create("A");
    int done = 0;
    Tween::moveX(o, 1.f, 0.5f).repeat(2).then([&] { ++done; });
    rt.run(0.75f);
    EXPECT_NEAR(o->transform().position().x, 0.5f, 1e-3f) << "second pass, half-way";
    rt.run(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o->transform().position().x, 1.f);
}

TEST_F(TweenTest, PauseAndResumeById) {
    Node* o = Objects::create("A");
    TweenRef a = Tween::moveX(o, 1.f, 1.f);
    TweenRef b = Tween::spinTo(o, 90.f, 1.f);
    rt.run(0.25f);
    Tween::pause(a.id());
    rt.run(1.f);
    EXPECT_NEAR(o->transform().position().x, 0.25f, 1e-3f) << "paused where it was";
    EXPECT_FALSE(Tween::exists(b.id())) << "the other tween of the object ran on";
    EXPECT_FLOAT_EQ(o->transform().localRotationZ(), 90.f);
    EXPECT_TRUE(Tween::exists(a.id()));
    Tween::resume(a.id());
    rt.run(0.5f);
    EXPECT_NEAR(o->transform().position().x, 0.75f, 1e-3f);
    rt.run(0.25f);
    EXPECT_FALSE(Tween::exists(a.id()));
    EXPECT_FLOAT_EQ(o->transform().position().x, 1.f);
}

TEST_F(TweenTest, CancelByObjectEndsItsTweensWithoutCompletion) {
    Node* o = Objects::create("A");
    Node* other = Objects::create("B");
    o->add<TweenProbe>();
    int calls = 0;
    Tween::moveX(o, 1.f, 1.f).then([&] { ++calls; });
    Tween::alpha(o, 0.f, 1.f).then(o->get<TweenProbe>(), "Done");
    TweenRef keep = Tween::moveY(other, 1.f, 1.f).then([&] { ++calls; });
    TweenRef byId = Tween::moveX(other, 1.f, 1.f);
    rt.run(0.5f);
    Tween::cancel(o);
    Tween::cancel(byId.id());
    EXPECT_FALSE(Tween::busy(o));
    EXPECT_TRUE(Tween::busy(other));
    float x = o->transform().position().x;
    rt.run(1.f);
    EXPECT_EQ(o->transform().position().x, x) << "cancelled tweens stop where they are";
    EXPECT_NEAR(other->transform().position().x, 0.5f, 1e-3f);
    EXPECT_EQ(calls, 1) << "only the tween that was not cancelled completes";
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(Tween::exists(keep.id()));
}

TEST_F(TweenTest, CompletionCallsComeInOrderOfFinishThenOfStart) {
    Node* a = Objects::create("A");
    Node* b = Objects::create("B");
    a->add<TweenProbe>();
    b->add<TweenProbe>();
    Tween::moveX(a, 1.f, 1.f).then([] { g_calls.push_back("long"); });
    Tween::moveX(b, 1.f, 0.5f).then(b->get<TweenProbe>(), "Done");
    Tween::moveY(a, 1.f, 1.f).then(a->get<TweenProbe>(), "Done");
    Tween::spinTo(b, 1.f, 1.f).then([b] {
        g_calls.push_back("chain");
        // A tween started from a completion call runs from the next frame.
        Tween::moveY(b, 3.f, 0.5f).then([] { g_calls.push_back("chained done"); });
    });
    rt.run(1.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Done", "long", "A.Done", "chain"}));
    rt.run(0.5f);
    EXPECT_EQ(g_calls.back(), "chained done");
    EXPECT_FLOAT_EQ(b->transform().position().y, 3.f);
}

TEST_F(TweenTest, DestroyOnCompletion) {
    Node* o = Objects::create("A");
    Node* child = Objects::create("C", o);
    ObjRef h = o, hc = child;
    Tween::scale(o, {0, 0, 0}, 0.5f).thenDestroy();
    rt.run(0.5f - kDt);
    EXPECT_TRUE(h);
    rt->frame(kDt);
    EXPECT_FALSE(h) << "destroyed at the end of the frame it completed";
    EXPECT_FALSE(hc);
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsQuietly) {
    Node* o = Objects::create("A");
    Node* caller = Objects::create("Caller");
    caller->add<TweenProbe>();
    int calls = 0;
    TweenRef r = Tween::move(o, {5, 5, 0}, 1.f).then([&] { ++calls; });
    Tween::value(o, 0.f, 1.f, 1.f, [&](float) { ++calls; });
    TweenRef paused = Tween::scale(o, {2, 2, 1}, 1.f);
    Tween::pause(paused.id());
    rt.run(0.5f);
    Objects::destroy(o);
    rt->frame(kDt);  // the object lives to the end of this frame
    calls = 0;
    EXPECT_FALSE(Tween::exists(r.id()));
    EXPECT_FALSE(Tween::exists(paused.id())) << "a paused tween ends with its object too";
    rt.run(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rt->tweens().count(), 0u);

    // The object whose script should hear of the completion went first: the call is dropped.
    Node* m = Objects::create("M");
    Tween::moveX(m, 1.f, 0.5f).then(caller->get<TweenProbe>(), "Done");
    Objects::destroyNow(caller);
    rt.run(1.f);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FLOAT_EQ(m->transform().position().x, 1.f);

    // The last update destroys the object at once: the tween ends there, without its completion.
    rt->trace().setSink([](const std::string&) {});
    Node* v = Objects::create("V");
    ObjRef hv = v;
    Tween::value(v, 0.f, 1.f, 0.25f, [v](float x) {
        if (x >= 1.f) Objects::destroyNow(v);
    }).then([&] { ++calls; });
    rt.run(0.5f);
    rt->trace().setSink(nullptr);
    EXPECT_FALSE(hv);
    EXPECT_EQ(calls, 0);

    // Starting on nothing gives an empty tween whose options do nothing.
    TweenRef none = Tween::moveX(nullptr, 1.f, 1.f).curve(Ease::OutBack);
    EXPECT_FALSE(none.id());
    EXPECT_FALSE(Tween::exists(TweenId{}));
}

TEST_F(TweenTest, ColourAlphaRotationAndValue) {
    Node* s = Objects::create("S");
    auto* sr = s->add<SpriteView>();
    Node* t = Objects::create("T");
    auto* tx = t->add<Text>();
    Node* ol = Objects::create("O");
    auto* outline = ol->add<Outline>();
    sr->color = {1, 0, 0, 1};
    Tween::color(s, {0, 0, 1, 0.5f}, 1.f);
    Tween::alpha(t, 0.f, 1.f);
    Tween::outlineAlpha(ol, 0.f, 1.f);
    Tween::orbit(t, {0, 1, 0}, 180.f, 1.f);
    float seen = -1;
    Tween::value(ol, 10.f, 20.f, 1.f, [&](float v) { seen = v; });
    rt.run(0.5f);
    EXPECT_NEAR(sr->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(sr->color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(sr->color.a, 0.75f, 1e-3f);
    EXPECT_NEAR(tx->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(outline->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(t->transform().localEuler().y, 90.f, 0.1f);
    EXPECT_NEAR(seen, 15.f, 1e-2f);
    rt.run(0.5f);
    EXPECT_EQ(sr->color, (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(seen, 20.f);
    EXPECT_FLOAT_EQ(t->transform().localEuler().y, 180.f);
}

TEST_F(TweenTest, StartAndCompleteAppearInTheTrace) {
    std::vector<nlohmann::json> lines;
    rt->trace().setSink([&](const std::string& l) { lines.push_back(nlohmann::json::parse(l)); });
    Node* o = Objects::create("A");
    Tween::moveX(o, 1.f, 0.5f).after(0.25f);
    rt.run(1.f);
    std::vector<std::pair<std::string, double>> tw;
    for (auto& l : lines)
        if (l["ev"] == "tween") tw.emplace_back(l["phase"].get<std::string>(), l["t"].get<double>());
    ASSERT_EQ(tw.size(), 2u);
    EXPECT_EQ(tw[0].first, "start");
    EXPECT_NEAR(tw[0].second, 0.25, 1e-3);
    EXPECT_EQ(tw[1].first, "complete");
    EXPECT_NEAR(tw[1].second, 0.75, 1e-3);
    rt->trace().setSink(nullptr);
}

}  // namespace
