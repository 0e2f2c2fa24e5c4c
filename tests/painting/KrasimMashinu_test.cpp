/*
 * Builds a one-car scene from JSON text and checks how tapping the car recolours its line and
 * redraws it point by point. The fixture keeps a copy of the line as loaded, which the tests
 * compare with the line before, during and after a redraw. Time moves only when a test runs the
 * runtime, so each expected point count follows from the seconds run so far.
 */
#include "painting/KrasimMashinu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// A car of 30 points in three colours: red (as the scene draws it), green, blue.
std::string fixture() {
    std::string pts;
    // Point 4 becomes (0.8, 1, 0). The growing x makes each point unique, so a skipped or swapped
    // point shows up in the comparisons.
    for (int i = 0; i < 30; ++i)
        pts += std::string(pts.empty() ? "" : ", ") + "[" + std::to_string(i * 0.2) + ", " + std::to_string(i % 3) +
               ", 0]";
    return R"({"objects": [
      {"name": "Cam", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Mashina", "components": [
        {"type": "Polyline", "positions": [)" +
           pts + R"(], "pointCount": 30, "startColor": "#FF0000", "endColor": "#FF0000", "worldPoints": false},
        {"type": "SoundPlayer", "clip": "audio:sfx/brush"},
        {"type": "BoxShape", "size": [6, 3]},
        {"type": "KrasimMashinu", "massivCvetov": ["#FF0000", "#00FF00", "#0000FF"]}]}
    ]})";
}

struct KrasimMashinuTest : ::testing::Test {
    test::TestRuntime rt;
    KrasimMashinu* m = nullptr;
    Polyline* lr = nullptr;
    std::vector<Vec3> drawn;

    void SetUp() override {
        registerGame();
        std::vector<Node*> roots;
        LoadError err;
        ASSERT_TRUE(SceneLoader(*rt).loadScene("mashina.json", nlohmann::json::parse(fixture()), roots, err))
            << err.text();
        Node* o = Objects::find("/Mashina");
        lr = o->get<Polyline>();
        // Copied before the first frame, so it holds the scene's own points whatever the component
        // does once frames run.
        drawn = lr->positions;
        rt->frame(1.f / 60);
        m = o->get<KrasimMashinu>();
    }
};

TEST_F(KrasimMashinuTest, BeforeTheFirstTapTheLineIsTheScenesAndDrawnAboveTheRoom) {
    EXPECT_EQ(lr->drawOrder, 100);
    EXPECT_EQ(m->points(), drawn);
    EXPECT_EQ(lr->pointCount, 30);
    EXPECT_EQ(m->colourIndexValue(), 0);
}

TEST_F(KrasimMashinuTest, TapsWalkTheColoursFromTheSecondAndWrap) {
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    // The index starts at 0, so four taps give 1, 2, 0, 1: red is seen only after the wrap, and
    // the index ends at 1.
    const Color expected[] = {green, blue, red, green};
    for (const Color& c : expected) {
        m->NajaliMashinku();
        EXPECT_EQ(lr->startColor, c);
        EXPECT_EQ(lr->endColor, c);
        // Slightly longer than the three-second redraw; a tap made sooner would be dropped and the
        // next colour would not match.
        rt.run(3.05f);
    }
    EXPECT_EQ(m->colourIndexValue(), 1);
}

TEST_F(KrasimMashinuTest, TheRedrawGrowsPointByPointForThreeSecondsAndIgnoresTaps) {
    SoundPlayer* aus = Objects::find("/Mashina")->get<SoundPlayer>();
    m->NajaliMashinku();
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_TRUE(m->busy());
    EXPECT_EQ(lr->pointCount, 1) << "shrinks to one point at once";
    EXPECT_EQ(lr->getPosition(0), drawn[0]);

    rt.run(1.0f);
    // One point at the tap plus one for each 0.1 s: 1 + 10 = 11.
    EXPECT_EQ(lr->pointCount, 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(lr->getPosition(i), drawn[static_cast<std::size_t>(i)]) << i;

    m->NajaliMashinku();  // mid-redraw: dropped, not queued
    EXPECT_EQ(m->colourIndexValue(), 1);

    rt.run(1.9f);  // 2.9 s: the last point is drawn, its wait not yet over
    EXPECT_EQ(lr->pointCount, 30);
    EXPECT_TRUE(m->busy());
    m->NajaliMashinku();
    EXPECT_EQ(m->colourIndexValue(), 1);

    rt.run(0.1f);  // 3.0 s: 30 points × 0.1 s
    EXPECT_FALSE(m->busy());
    EXPECT_EQ(lr->positions, drawn);
    // Moving from 1 to exactly 2 shows that the line takes taps again and that neither dropped tap
    // was kept for later.
    m->NajaliMashinku();
    EXPECT_EQ(m->colourIndexValue(), 2);
}

}  // namespace
