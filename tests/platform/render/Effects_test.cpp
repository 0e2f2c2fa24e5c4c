/*
 * Runs the visual components through a test runtime and checks their state: particles, trails,
 * lines, and the fields a scene file sets on them. The fixture only registers the component types;
 * tests that need time or a world build their own runtime, with the asset folder or seed they
 * want. The particle and trail tests advance time with run or frame and then read the component's
 * own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/anim/AnimController.h"
#include "platform/core/Trace.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct EffectsTest : ::testing::Test {
    void SetUp() override { registerPlatformTypes(); }
};

// The particles are returned by value because the runtime they were made under ends with this
// function. Each call starts from a fresh runtime, so between calls with the same time the seed is
// the only thing that differs.
std::vector<Sparks::Particle> burstAfter(std::uint64_t seed, float seconds) {
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/tests/assets", seed);
    auto* ps = Objects::create("Confetti")->add<Sparks>();
    ps->burst = 20;
    ps->play();
    rt.run(seconds);
    return ps->particles;
}

TEST_F(EffectsTest, ParticlesRepeatWithTheSeed) {
    auto a = burstAfter(7, 0.3f), b = burstAfter(7, 0.3f), c = burstAfter(8, 0.3f);
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(a.size(), b.size());
    // Starts true only when the counts agree; one particle at a different place is enough to clear
    // it.
    bool sameAsOtherSeed = a.size() == c.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].pos, b[i].pos);
        if (i < c.size() && !(a[i].pos == c[i].pos)) sameAsOtherSeed = false;
    }
    EXPECT_FALSE(sameAsOtherSeed) << "another seed gives another burst";
}

TEST_F(EffectsTest, ParticlesPlayStopAndFadeOut) {
    test::TestRuntime rt;
    std::vector<std::string> evs;
    // The sink gets each trace line as JSON text; only the actions of particle events are kept.
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        if (j["ev"] == "particles") evs.push_back(j["action"].get<std::string>());
    });
    Node* o = Objects::create("Sparks");
    o->transform().setPosition({2, 1, 0});
    auto* ps = o->add<Sparks>();
    ps->startColor = {1, 0.8f, 0, 1};
    ps->burst = 5;
    ps->perSecond = 60;
    ps->looping = true;
    ps->lifetime = 0.5f;
    ps->play();
    // The burst is out as soon as play returns, before any frame has run.
    ASSERT_EQ(ps->particles.size(), 5u);
    EXPECT_EQ(ps->particles[0].pos, (Vec3{2, 1, 0})) << "born at the object";
    EXPECT_EQ(ps->particles[0].color, ps->startColor);
    // A quarter second at 60 per second adds about 15 particles, and with a lifetime of 0.5 s the
    // first 5 are still alive.
    rt.run(0.25f);
    EXPECT_GT(ps->particles.size(), 5u) << "continuous emission while playing";
    for (auto& p : ps->particles) EXPECT_LT(p.color.a, 1.f);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive()) << "live particles stay to fade out";
    // 0.6 s is longer than the 0.5 s lifetime, so even a particle born just before stop is gone by
    // the end.
    rt.run(0.6f);
    EXPECT_TRUE(ps->particles.empty());
    EXPECT_FALSE(ps->isAlive());
    // The sink refers to evs, which is destroyed before rt because it was declared later, so the
    // sink has to go before the vector does.
    rt->trace().setSink(nullptr);
    EXPECT_EQ(evs, (std::vector<std::string>{"play", "stop"}));
}

TEST_F(EffectsTest, TrailKeepsPointsForItsTime) {
    test::TestRuntime rt;
    Node* o = Objects::create("Comet");
    auto* tr = o->add<TrailLine>();
    tr->time = 0.2f;
    for (int i = 0; i < 30; ++i) {
        o->transform().setPosition({static_cast<float>(i) * 0.1f, 0, 0});
        rt->frame(kDt);
    }
    ASSERT_FALSE(tr->points.empty());
    EXPECT_EQ(tr->points.back().pos, o->transform().position());
    EXPECT_LE(rt->time() - tr->points.front().born, 0.2 + 1e-6);
    // At 60 frames a second, 0.2 s spans 12 frames; with the point at the start that makes 13,
    // give or take one for rounding.
    EXPECT_NEAR(static_cast<double>(tr->points.size()), 0.2 * 60 + 1, 1.0);
    // Without new points the old ones still age out: 0.3 s outlasts the 0.2 s they are kept.
    tr->emitting = false;
    rt.run(0.3f);
    EXPECT_TRUE(tr->points.empty());
}

TEST_F(EffectsTest, LinePointsStayInsideTheirCount) {
    Polyline l;
    l.setPointCount(3);
    l.setPosition(0, {1, 2, 0});
    l.setPosition(2, {3, 4, 0});
    l.setPosition(3, {9, 9, 9});  // past the end: ignored
    l.setPosition(-1, {9, 9, 9});
    EXPECT_EQ(l.positions.size(), 3u);
    EXPECT_EQ(l.getPosition(2), (Vec3{3, 4, 0}));
    // Reading outside the count gives a zero vector, just as writing there changes nothing.
    EXPECT_EQ(l.getPosition(5), (Vec3{}));
    l.setPointCount(1);
    EXPECT_EQ(l.positions.size(), 1u);
    EXPECT_EQ(l.getPosition(0), (Vec3{1, 2, 0}));
}

TEST_F(EffectsTest, SceneFilesSetTheVisualComponents) {
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/tests/assets");
    auto data = nlohmann::json::parse(R"({"objects": [{"name": "Gnome", "components": [
        {"type": "SpriteView", "sprite": "art:dot", "color": [1, 0, 0, 1], "drawOrder": 5,
         "maskRule": "InsideMask"},
        {"type": "DrawGroup", "drawOrder": 3},
        {"type": "Outline", "color": [1, 1, 1, 0.5], "width": 0.1},
        {"type": "Text", "text": "<color=#FF0000>Красный</color>", "align": "Left"},
        {"type": "Polyline", "positions": [[0, 0], [1, 1]], "pointCount": 2, "startColor": [0, 0, 1, 1]},
        {"type": "TrailLine", "time": 0.3},
        {"type": "Sparks", "startColor": [1, 1, 0, 1], "burst": 4, "playOnWake": true},
        {"type": "SoundPlayer", "clip": "audio:beep", "pitch": 2, "loop": true},
        {"type": "Animator", "controller": "anim:test", "speed": 0.5}
      ], "children": [{"name": "Mask", "components": [{"type": "Cutout", "sprite": "art:dot_closed"}]},
                      {"name": "Eyes", "components": [{"type": "SpriteView"}]}]}]})");
    std::vector<Node*> roots;
    LoadError err;
    ASSERT_TRUE(SceneLoader(*rt).loadScene("inline.json", data, roots, err)) << err.text();
    Node* g = roots.at(0);
    auto* sr = g->get<SpriteView>();
    EXPECT_EQ(sr->sprite->name, "dot");
    EXPECT_EQ(sr->drawOrder, 5);
    EXPECT_EQ(sr->maskRule, MaskRule::InsideMask);
    EXPECT_EQ(g->get<DrawGroup>()->drawOrder, 3);
    EXPECT_FLOAT_EQ(g->get<Outline>()->color.a, 0.5f);
    EXPECT_EQ(g->get<Text>()->spans().size(), 1u);
    EXPECT_EQ(g->get<Text>()->align, TextAlign::Left);
    EXPECT_EQ(g->get<Polyline>()->getPosition(1), (Vec3{1, 1, 0}));
    EXPECT_FLOAT_EQ(g->get<TrailLine>()->time, 0.3f);
    // No frame has been run: loading wakes the objects, and waking plays the burst of 4.
    EXPECT_EQ(g->get<Sparks>()->particles.size(), 4u) << "played on wake";
    EXPECT_FLOAT_EQ(g->get<SoundPlayer>()->pitch, 2.f);
    EXPECT_EQ(g->get<Animator>()->controller->name, "test");
    EXPECT_EQ(g->find("Mask")->get<Cutout>()->sprite->name, "dot_closed");

    // A wrong value is named with its field.
    auto bad = nlohmann::json::parse(
        R"({"objects": [{"name": "X", "components": [{"type": "SpriteView", "maskRule": "Sometimes"}]}]})");
    EXPECT_FALSE(SceneLoader(*rt).loadScene("bad.json", bad, roots, err));
    EXPECT_NE(err.text().find("maskRule"), std::string::npos) << err.text();
}

}  // namespace
