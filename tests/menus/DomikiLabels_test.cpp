#ifdef RADUGA_HAS_DESKTOP
// The colour names under the houses, measured with the font the player draws them in: each fits
// its house's share of the row, so neighbouring names never run into one word.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

TEST(DomikiLabels, EveryNameFitsItsHouseWithAGapToTheNext) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("Domiki")) << rt->scenes().lastError();
    Node* a = Objects::find("/Slider/Stage_1");
    Node* b = Objects::find("/Slider/Stage_2");
    ASSERT_TRUE(a && b);
    const float step = b->transform().position().x - a->transform().position().x;
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    const std::string fontPath = std::string(RADUGA_SOURCE_DIR) + "/assets/fonts/DejaVuSans-Bold.ttf";
    int houses = 0;
    for (Node* house : Objects::find("/Slider")->children()) {
        Node* label = Objects::find(house->path() + "/Nazvanie");
        ASSERT_NE(label, nullptr) << house->path();
        const Text* t = label->get<Text>();
        ASSERT_NE(t, nullptr);
        // As the player sizes it: a line of fontSize units at 100 px a unit, DejaVu's line 1.164 of its point size.
        TTF_Font* f = TTF_OpenFont(fontPath.c_str(), static_cast<int>(std::lround(t->fontSize * 100 / 1.164)));
        ASSERT_NE(f, nullptr) << TTF_GetError();
        int w = 0, h = 0;
        TTF_SizeUTF8(f, t->text.c_str(), &w, &h);
        TTF_CloseFont(f);
        EXPECT_LE(static_cast<float>(w) / 100.f, step - 0.4f)
            << t->text << " runs into its neighbours: " << static_cast<float>(w) / 100.f << " units at " << t->fontSize;
        ++houses;
    }
    EXPECT_EQ(houses, 12);
}
#endif
