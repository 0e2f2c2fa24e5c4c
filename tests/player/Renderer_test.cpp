#ifdef RADUGA_HAS_DESKTOP
#include "player/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/ui/Ui.h"
#include "player/Textures.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

// A software-rendered screen with the player's renderer on it.
struct Screen {
    SDL_Surface* surf;
    SDL_Renderer* r;
    std::unique_ptr<Renderer> painter;
    Screen(int w, int h, bool baking)
        : surf(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          r(SDL_CreateSoftwareRenderer(surf)),
          painter(std::make_unique<Renderer>(r, std::string(RADUGA_SOURCE_DIR) + "/assets/fonts")) {
        painter->setBaking(baking);
    }
    ~Screen() {
        painter.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surf);
    }
    void draw(Runtime& rt, int frames) {
        for (int i = 0; i < frames; ++i) painter->render(rt);
        SDL_RenderPresent(r);
    }
};

// The colour channels (the screen's own alpha aside: the window shows none) of two screens: the
// largest difference, and how many differ by more than 2.
void compare(const Screen& a, const Screen& b, int& worst, int& differing) {
    worst = differing = 0;
    for (int y = 0; y < a.surf->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a.surf->pixels) + static_cast<std::ptrdiff_t>(y) * a.surf->pitch;
        const auto* pb = static_cast<const Uint8*>(b.surf->pixels) + static_cast<std::ptrdiff_t>(y) * b.surf->pitch;
        for (int x = 0; x < a.surf->w * 4; ++x) {
            if (x % 4 == 3) continue;
            int d = std::abs(pa[x] - pb[x]);
            worst = std::max(worst, d);
            differing += d > 2;
        }
    }
}

struct RendererBaking : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    }
    /// A scene of the game's assets, or of the test assets (Demo, a scene of every kind of
    /// drawing, is no scene of the game); one runtime at a time.
    void load(const char* scene, const std::string& root = std::string(RADUGA_SOURCE_DIR) + "/assets") {
        if (root != root_) {
            holder.reset();
            holder = std::make_unique<test::TestRuntime>(root);
            root_ = root;
        }
        rt = &*holder;
        (*rt)->setScreenSize(800, 500);
        ASSERT_TRUE((*rt)->scenes().loadNow(scene)) << (*rt)->scenes().lastError();
        for (int i = 0; i < 120; ++i) (*rt)->frame(1.f / 60);  // past the opening moves
    }
    std::unique_ptr<test::TestRuntime> holder;
    std::string root_;
    test::TestRuntime* rt = nullptr;
};

// Baked drawings (tinted texts, turned toys, dim art, outlines made in their colour) must look as
// the same drawings made afresh every frame: only the rounding of a blend may differ.
TEST_F(RendererBaking, SteadyFramesLookTheSameBakedOrNot) {
    std::size_t bakedInAll = 0;
    for (const char* scene : {"Kisti", "krasni", "Demo", "ourgames"}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) == "Demo")
            load(scene, std::string(RADUGA_SOURCE_DIR) + "/tests/assets");
        else
            load(scene);
        Screen baked(800, 500, true), plain(800, 500, false);
        baked.draw(**rt, 8);
        plain.draw(**rt, 8);
        bakedInAll += baked.painter->bakedDrawings();
        EXPECT_EQ(plain.painter->bakedDrawings(), 0u);
        int worst = 0, differing = 0;
        compare(baked, plain, worst, differing);
        // Rounding of a blend differs by a unit or two; where translucent layers stack, a rare
        // pixel by a few.
        EXPECT_LE(worst, 6);
        EXPECT_LE(differing, 800 * 500 * 3 / 10000) << "colour channels off by more than 2";
    }
    EXPECT_GT(bakedInAll, 0u);
}

// A drawing that changes (a region coloured in, a toy turned) shows its new look in the very next
// frame, not its old bake.
TEST_F(RendererBaking, AChangedDrawingIsNotDrawnFromItsOldBake) {
    load("Kisti");
    Node* wall = (*rt)->world().findPath("/Kartinki/Dom/stena");
    ASSERT_TRUE(wall);
    Screen baked(800, 500, true), plain(800, 500, false);
    baked.draw(**rt, 8);
    plain.draw(**rt, 8);
    wall->get<SpriteView>()->color = Color(229 / 255.f, 57 / 255.f, 53 / 255.f);
    wall->transform().setLocalRotationZ(7);
    baked.draw(**rt, 1);
    plain.draw(**rt, 1);
    int worst = 0, differing = 0;
    compare(baked, plain, worst, differing);
    EXPECT_LE(worst, 6);
    EXPECT_LE(differing, 800 * 500 * 3 / 10000);
}

// A see-through cover over the whole screen (a fade) shows the scene under it blended with its
// colour, as a blended fill would; a change of colour between frames shows at once.
TEST_F(RendererBaking, AFadeCoverBlendsItsColourOverTheScene) {
    load("krasni");
    Node* cover = (*rt)->world().findPath("/FadeCanvas/FadeImage");
    ASSERT_TRUE(cover);
    Image* img = cover->get<Image>();
    ASSERT_TRUE(img);
    img->color.a = 0;
    Screen screen(800, 500, true);
    screen.draw(**rt, 8);
    const auto* pixels = static_cast<const Uint8*>(screen.surf->pixels);
    const std::vector<Uint8> bare(pixels, pixels + static_cast<std::ptrdiff_t>(screen.surf->pitch) * 500);
    struct Case {
        Color c;
        float alpha;
    };
    const Case cases[] = {{{1, 0, 0, 1}, 0.5f}, {{0.2f, 0.6f, 1, 1}, 0.25f}, {{1, 1, 1, 1}, 0.9f}};
    for (const Case& k : cases) {
        img->color = Color(k.c.r, k.c.g, k.c.b, k.alpha);
        screen.draw(**rt, 1);
        const SDL_Color want = {static_cast<Uint8>(k.c.r * 255), static_cast<Uint8>(k.c.g * 255),
                                static_cast<Uint8>(k.c.b * 255), 255};
        int worst = 0;
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 800; x += 5) {
                Uint8 br, bg, bb, cr, cg, cb;
                auto at = [&](const Uint8* p) {
                    return *reinterpret_cast<const Uint32*>(p + static_cast<std::ptrdiff_t>(y) * screen.surf->pitch +
                                                            x * 4);
                };
                SDL_GetRGB(at(bare.data()), screen.surf->format, &br, &bg, &bb);
                SDL_GetRGB(at(pixels), screen.surf->format, &cr, &cg, &cb);
                auto mix = [&](Uint8 under, Uint8 over) {
                    return static_cast<int>(std::lround(under * (1 - k.alpha) + over * k.alpha));
                };
                worst = std::max({worst, std::abs(cr - mix(br, want.r)), std::abs(cg - mix(bg, want.g)),
                                  std::abs(cb - mix(bb, want.b))});
            }
        EXPECT_LE(worst, 3) << "cover " << int(want.r) << "," << int(want.g) << "," << int(want.b) << " at " << k.alpha;
    }
}

// Under an opaque cover of the whole screen (a scene's first frame behind its fade) nothing is
// drawn and no picture is made; the cover is drawn all the same, and the scene as soon as it shows.
TEST_F(RendererBaking, NothingUnderAnOpaqueCoverIsDrawnOrMade) {
    load("krasni");
    Image* img = (*rt)->world().findPath("/FadeCanvas/FadeImage")->get<Image>();
    img->color = Color(1, 214 / 255.f, 0, 1);
    Screen screen(800, 500, true);
    screen.draw(**rt, 1);
    EXPECT_EQ(screen.painter->textures().rasterCount(), 0u);
    EXPECT_EQ(screen.painter->textures().mainThreadRasters(), 0u);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{400, 250}, std::pair{799, 499}}) {
        Uint8 r, g, b;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen.surf->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * screen.surf->pitch + x * 4),
                   screen.surf->format, &r, &g, &b);
        EXPECT_EQ(r, 255);
        EXPECT_EQ(g, 214);
        EXPECT_EQ(b, 0);
    }
    img->color.a = 0.99f;  // no longer opaque: the room shows through, its pictures made
    screen.draw(**rt, 1);
    EXPECT_GT(screen.painter->textures().rasterCount(), 0u);
}

// A scene's first frame under its fade-in's nearly opaque cover (the player's pictures made on
// the workers) does not wait for them nor make them itself; they come in the frames after.
TEST_F(RendererBaking, AFirstFrameUnderItsFadeInDoesNotWaitForPictures) {
    load("krasni");
    Image* img = (*rt)->world().findPath("/FadeCanvas/FadeImage")->get<Image>();
    img->color = Color(1, 1, 1, 0.97f);
    Screen screen(800, 500, true);
    Textures& tex = screen.painter->textures();
    tex.setAsync(true);
    screen.draw(**rt, 1);
    EXPECT_EQ(tex.waits(), 0u);
    EXPECT_EQ(tex.mainThreadRasters(), 0u);
    img->color.a = 0;
    for (int i = 0; i < 300 && tex.rasterCount() == 0; ++i) {
        SDL_Delay(5);
        screen.draw(**rt, 1);
    }
    EXPECT_GT(tex.workerRasters(), 0u);
}

// A text scaled anew every frame (a pulsing title) is drawn from glyphs rendered every few frames,
// a size or two of them held at a time; held still, it is rendered at its own size again.
TEST(RendererTexts, AScalingTextHoldsFewGlyphSizesAndEndsAtItsOwn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    test::TestRuntime rt;
    rt->setScreenSize(800, 500);
    Node* o = rt->world().create("Title");
    auto* text = o->add<Text>();
    text->text = "Радуга";
    text->fontSize = 1;
    Screen player(800, 500, true);
    Textures& tex = player.painter->textures();
    tex.setAsync(true);
    std::size_t most = 0;
    float scale = 1;
    for (int i = 0; i < 60; ++i) {
        scale = 1 + 0.02f * static_cast<float>(i);
        o->transform().setLocalScale({scale, scale, 1});
        player.draw(*rt, 1);
        most = std::max(most, tex.textCount());
    }
    EXPECT_LE(most, 2u);
    EXPECT_LT(tex.textsMade(), 20u) << "rendered anew for most of the 60 sizes";
    player.draw(*rt, 3);
    Screen still(800, 500, true);
    still.draw(*rt, 1);
    int worst = 0, differing = 0;
    compare(player, still, worst, differing);
    EXPECT_LE(worst, 2) << "held still, the text is drawn at its own size";
}

}  // namespace
}  // namespace raduga
#endif
