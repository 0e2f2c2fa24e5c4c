#ifdef RADUGA_HAS_DESKTOP
// The names under the tiles of the games and paints menus, measured with the font the player draws
// them in, at the size each screen shape gives them: neighbours in a row keep a gap between them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Api.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

constexpr float kGap = 0.4f;  // units between two names, as under the colour houses

struct PlacedName {
    std::string text;
    float lo, hi, y;
};

class TileLabels : public ::testing::TestWithParam<std::tuple<const char*, test::ScreenShape>> {};

TEST_P(TileLabels, NeighboursInARowKeepAGap) {
    const auto& [scene, shape] = GetParam();
    test::GameRuntime rt;
    rt->setScreenSize(shape.w, shape.h);
    ASSERT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError();
    rt.run(1.0f);
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float pxPerUnit = shape.h / (2 * cam->orthographicSize);
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    const std::string fontPath = std::string(RADUGA_SOURCE_DIR) + "/assets/fonts/DejaVuSans-Bold.ttf";
    std::vector<PlacedName> names;
    rt->world().forEach([&](Node& o) {
        const Text* t = o.get<Text>();
        if (!t || o.name() != "Nazvanie" || !o.liveInTree()) return;
        const float k = t->fontSize * std::fabs(o.transform().worldScale().y);
        // As the player draws it: a line of k units, DejaVu's line 1.164 of its point size, and the
        // outline of px / 14 either side.
        const int px = static_cast<int>(std::lround(k * pxPerUnit));
        TTF_Font* f = TTF_OpenFont(fontPath.c_str(), std::max(3, static_cast<int>(std::lround(px / 1.164))));
        ASSERT_NE(f, nullptr) << TTF_GetError();
        int w = 0, h = 0;
        TTF_SizeUTF8(f, t->text.c_str(), &w, &h);
        TTF_CloseFont(f);
        const float width = static_cast<float>(w + 2 * std::max(1, px / 14)) / pxPerUnit;
        const Vec3 p = o.transform().position();
        names.push_back({t->text, p.x - width / 2, p.x + width / 2, p.y});
    });
    ASSERT_GE(names.size(), 3u) << scene;
    std::sort(names.begin(), names.end(), [](const PlacedName& a, const PlacedName& b) { return a.lo < b.lo; });
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (std::fabs(names[i].y - names[j].y) > 0.5f) continue;
            EXPECT_GE(names[j].lo - names[i].hi, kGap)
                << scene << ": \"" << names[i].text << "\" and \"" << names[j].text << "\"";
        }
}

INSTANTIATE_TEST_SUITE_P(Menus, TileLabels,
                         ::testing::Combine(::testing::Values("MenuIgr", "MenuRaskraska"),
                                            ::testing::ValuesIn(test::screenShapes())),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
#endif
