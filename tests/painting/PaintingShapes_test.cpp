#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "painting/ColormixKistiController.h"
#include "painting/RaskrasMenyaColormix.h"
#include "platform/Api.h"
#include "platform/core/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "support/Shapes.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

/// What a child must reach: every control, and every region of the picture on show.
std::vector<BodyShape*> reachable(Node* o) {
    std::vector<BodyShape*> out;
    if (!o->liveInTree()) return out;
    if (auto* c = o->get<BodyShape>();
        c && (o->get<Button>() || o->get<TouchBindings>() || o->get<RaskrasMenyaColormix>()))
        out.push_back(c);
    for (Node* k : o->children())
        for (BodyShape* c : reachable(k)) out.push_back(c);
    return out;
}

/// The collider's outline in world units (a circle as its four extreme points).
std::vector<Vec2> worldOutline(const BodyShape* c) {
    std::vector<Vec2> pts;
    const Transform& t = c->node()->transform();
    if (auto* circle = dynamic_cast<const CircleShape*>(c)) {
        const Vec3 centre = c->worldCenter();
        const float r = circle->radius * std::abs(t.worldScale().x);
        for (Vec2 d : {Vec2{r, 0}, Vec2{-r, 0}, Vec2{0, r}, Vec2{0, -r}})
            pts.push_back({centre.x + d.x, centre.y + d.y});
        return pts;
    }
    for (Vec2 p : c->localOutline()) pts.push_back(t.localToWorld({p.x, p.y, 0}).xy());
    return pts;
}

// The scene table test sees each scene as it opens; here every picture of the mixing scene is shown in
// turn, each with its own column of brushes: on every screen shape, each control and each region of
// the shown picture lies wholly in view, and a tap at its centre lands on it rather than on something
// drawn over it.
TEST(PaintingShapes, EveryMixingPictureFitsEveryScreen) {
    const std::string scene = "Smeshivanie";
    const float settle = 1.6f;  // the last brush of five has arrived
    for (const test::ScreenShape& s : test::screenShapes()) {
        SCOPED_TRACE(scene + " at " + s.name);
        registerGame();
        const std::string dir = test::tempDir("shapes");
        {
            RuntimeOptions o;
            o.assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets";
            o.screenWidth = s.w;
            o.screenHeight = s.h;
            Runtime rt(o, Services::headless(dir, 1, 0, "ru-RU"));
            ASSERT_TRUE(rt.scenes().loadNow(scene)) << rt.scenes().lastError();
            for (int i = 0; i < static_cast<int>(settle * 60); ++i) rt.frame(1.f / 60);
            Camera* cam = Camera::main();
            ASSERT_TRUE(cam);
            const Vec3 c = cam->node()->transform().position();
            const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
            EXPECT_NEAR(cam->aspect(), s.w / s.h, 1e-3f);
            ColormixKistiController* k = ColormixKistiController::instance.get();
            ASSERT_TRUE(k);
            const int pages = static_cast<int>(k->massivKartinok.size());
            for (int page = 0; page < pages; ++page) {
                SCOPED_TRACE("picture " + std::to_string(page));
                if (page > 0) {
                    k->NextButtonClick();
                    for (int i = 0; i < static_cast<int>(settle * 60); ++i) rt.frame(1.f / 60);
                }
                int seen = 0;
                for (Node* root : rt.world().roots())
                    for (BodyShape* col : reachable(root)) {
                        ++seen;
                        const std::string path = col->node()->path();
                        for (Vec2 p : worldOutline(col)) {
                            EXPECT_LE(std::abs(p.x - c.x), halfW + 1e-3f) << path << " leaves the view sideways";
                            EXPECT_LE(std::abs(p.y - c.y), halfH + 1e-3f)
                                << path << " leaves the view at the top or bottom";
                        }
                        const Vec3 tap = col->worldCenter();
                        EXPECT_EQ(Physics::shapeAt(tap.xy()), col) << path << " is covered where it is tapped";
                    }
                EXPECT_GE(seen, 2);
            }
        }
        std::filesystem::remove_all(dir);
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(dir).parent_path(), ec);  // once it is empty
    }
}

}  // namespace
