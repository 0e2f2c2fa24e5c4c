#ifdef RADUGA_HAS_DESKTOP
#include "player/Textures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Api.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/scene/Template.h"
#include "platform/script/Registry.h"
#include "platform/tween/TweenEngine.h"
#include "player/Renderer.h"
#include "support/Pictures.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

namespace fs = std::filesystem;

/// A game's dealer as far as its pictures go: the art it may put up, and a template it copies in.
class Dealer : public Script {
public:
    std::vector<const Sprite*> deck;
    const Template* card = nullptr;
    static void reflect(TypeBuilder<Dealer>& t) { t.field("deck", &Dealer::deck).field("card", &Dealer::card); }
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A wall far wider than the screen (a strip of blue off its left edge, a green panel in its
// middle) and a red ball, in scenes of their own; the screen is 2560 x 1600, so the camera of size
// 5 shows 160 pixels a unit and the middle 16 of the wall's 24.4 units.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        TTF_Init();
        root = test::tempDir("pictures");
        write(root / "art/t/wall.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2440\" height=\"1240\" viewBox=\"-420 -120 2440 "
              "1240\"><rect x=\"-420\" y=\"-120\" width=\"2440\" height=\"1240\" fill=\"#FDECEA\"/>"
              "<rect x=\"-420\" y=\"-120\" width=\"120\" height=\"1240\" fill=\"#1E4FD8\"/>"
              "<rect x=\"700\" y=\"-120\" width=\"200\" height=\"1240\" fill=\"#43A047\"/></svg>");
        for (const char* name : {"ball", "gone"})
            write(root / "art/t" / (std::string(name) + ".svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 200 200\">"
                  "<circle cx=\"100\" cy=\"100\" r=\"96\" fill=\"#E53935\"/></svg>");
        // A sheet (a rounded, stroked box of one colour over its shadow), a translucent night over
        // the whole view box, and each again with a dot too small to see, which makes it a picture
        // like any other.
        const std::string sheet =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1060\" height=\"660\" viewBox=\"0 0 1060 660\">"
            "<rect x=\"6\" y=\"12\" width=\"1048\" height=\"648\" rx=\"46\" opacity=\"0.15\"/>"
            "<rect x=\"6\" y=\"6\" width=\"1048\" height=\"648\" rx=\"46\" fill=\"#FFFDF8\" stroke=\"#E2D2B4\" "
            "stroke-width=\"10\"/>";
        const std::string night =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2440\" height=\"1240\" viewBox=\"0 0 2440 1240\">"
            "<rect width=\"2440\" height=\"1240\" fill=\"#1A237E\" opacity=\"0.55\"/>";
        const std::string dot = "<circle cx=\"530\" cy=\"330\" r=\"0.01\" fill=\"#FFFDF8\"/>";
        write(root / "art/t/sheet.svg", sheet + "</svg>");
        write(root / "art/t/sheet_drawn.svg", sheet + dot + "</svg>");
        write(root / "art/t/night.svg", night + "</svg>");
        write(root / "art/t/night_drawn.svg", night + dot + "</svg>");
        write(root / "scenes/A.json", "{\"objects\": []}");
        std::string camera =
            "{\"name\": \"Main Camera\", \"tag\": \"PrimaryCamera\", \"components\": [{\"type\": \"Camera\", "
            "\"orthographicSize\": 5}]}";
        write(root / "scenes/B.json",
              "{\"objects\": [" + camera +
                  ", {\"name\": \"Wall\", \"components\": [{\"type\": \"SpriteView\", \"sprite\": \"art:t/wall\"}]},"
                  " {\"name\": \"Ball\", \"pos\": [5, 3], \"components\": [{\"type\": \"SpriteView\", "
                  "\"sprite\": \"art:t/ball\", \"drawOrder\": 1}]}]}");
        write(root / "scenes/D.json",
              "{\"objects\": [{\"name\": \"Main Camera\", \"tag\": \"PrimaryCamera\", \"components\": "
              "[{\"type\": \"Camera\", \"orthographicSize\": 4}]}, {\"name\": \"Wall\", \"components\": "
              "[{\"type\": \"SpriteView\", \"sprite\": \"art:t/wall\"}]}]}");
        write(root / "scenes/E.json",
              "{\"objects\": [" + camera +
                  ", {\"name\": \"Night\", \"components\": [{\"type\": \"SpriteView\", \"sprite\": "
                  "\"art:t/wall\", \"color\": [1, 1, 1, 0]}]}, {\"name\": \"Ball\", \"pos\": [5, 3], "
                  "\"components\": [{\"type\": \"SpriteView\", \"sprite\": \"art:t/ball\", \"color\": [1, 1, "
                  "1, 0]}]}]}");
        for (const char* scale : {"[2, 2, 1]", "[2, 1, 1]"})
            for (std::string outline : {"", ", {\"type\": \"Outline\", \"color\": \"#1E4FD8\", \"width\": 0.1}"})
                write(root / "scenes" / (std::string("F") + scale[4] + (outline.empty() ? "" : "o") + ".json"),
                      "{\"objects\": [" + camera + ", {\"name\": \"Ball\", \"scale\": " + scale +
                          ", \"components\": [{\"type\": \"SpriteView\", \"sprite\": \"art:t/ball\"}" + outline +
                          "]}]}");
        for (std::string art : {"sheet", "sheet_drawn"})
            write(root / "scenes" / ("S_" + art + ".json"),
                  "{\"objects\": [" + camera +
                      ", {\"name\": \"Sheet\", \"pos\": [0.3033, 0.2036], \"components\": "
                      "[{\"type\": \"SpriteView\", \"sprite\": \"art:t/" +
                      art +
                      "\", \"color\": [1, 0.6, 0.8, 0.7]}]}, "
                      "{\"name\": \"Night\", \"scale\": [1.1, 1.4, 1], \"components\": [{\"type\": \"SpriteView\", "
                      "\"sprite\": \"art:t/night" +
                      art.substr(5) + "\", \"drawOrder\": 1}]}]}");
        write(root / "scenes/C.json",
              "{\"objects\": [" + camera +
                  ", {\"name\": \"Gone\", \"components\": [{\"type\": \"SpriteView\", \"sprite\": "
                  "\"art:t/gone\"}]}]}");
        // A game that deals: a dealer holding art and a template, an empty slot and the template's
        // card both at no scale until dealt. Drawn in W's slot, its art is a fifth of a screenful
        // each (880 pixels square); in P's, more than a quarter (1440).
        for (const char* name : {"pear", "plum", "card", "wide1", "wide2", "wide3", "wide4", "wide5", "wide6"})
            write(root / "art/t" / (std::string(name) + ".svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                  "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#43A047\"/></svg>");
        write(root / "templates/Card.json",
              R"({"name": "Card", "scale": [0, 0, 0], "components": [{"type": "SpriteView", "sprite": "art:t/card", )"
              R"("size": [2, 2]}]})");
        const char* wide =
            R"(["art:t/wide1", "art:t/wide2", "art:t/wide3", "art:t/wide4", "art:t/wide5", "art:t/wide6"])";
        for (auto [name, deck, slot] : {std::tuple{"G", R"(["art:t/pear", "art:t/plum"])", "2"},
                                        std::tuple{"W", wide, "5.5"}, std::tuple{"P", R"(["art:t/wide1"])", "9"}})
            write(root / "scenes" / (std::string(name) + ".json"),
                  "{\"objects\": [" + camera +
                      ", {\"name\": \"Igra\", \"components\": [{\"type\": \"Dealer\", \"deck\": " + deck +
                      ", \"card\": \"template:Card\"}]}, {\"name\": \"Slot\", \"scale\": [0, 0, 0], "
                      "\"components\": [{\"type\": \"SpriteView\", \"size\": [" +
                      slot + ", " + slot + "]}]}]}");
        Registry::instance().add<Dealer>("Dealer");
        rt = std::make_unique<test::TestRuntime>(root.string());
        (*rt)->setScreenSize(kW, kH);
        surf = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surf);
        painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
        ASSERT_TRUE((*rt)->scenes().loadNow("A"));
    }
    void TearDown() override {
        painter.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surf);
        rt.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    /// The pixel at (x, y) of the last frame, as 0xRRGGBB.
    Uint32 at(int x, int y) const {
        return static_cast<Uint32*>(surf->pixels)[static_cast<std::ptrdiff_t>(y) * (surf->pitch / 4) + x] & 0xFFFFFFu;
    }
    /// The wall is an opaque ground, which the software renderer keeps in 16 bits a pixel: its
    /// colours come within that precision.
    static bool ground(Uint32 got, Uint32 want) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((got >> shift) & 255) - static_cast<int>((want >> shift) & 255)) > 8)
                return false;
        return true;
    }
    static constexpr int kW = 2560, kH = 1600;
    fs::path root;
    std::unique_ptr<test::TestRuntime> rt;
    SDL_Surface* surf = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> painter;
};

// Asked for while the current scene still shows, the next scene's pictures are made by the
// workers; its first frame and the steady one after draw them, and nothing is rasterised again.
TEST_F(Pictures, NextScenePicturesAreMadeBeforeItsFirstFrameAndAreTheOnesDrawn) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    painter->render(**rt);
    (*rt)->scenes().expect("B");
    for (int i = 0; i < 1000 && tex.workerRasters() < 2; ++i) {
        painter->render(**rt);
        SDL_Delay(2);
    }
    ASSERT_EQ(tex.workerRasters(), 2u);
    ASSERT_TRUE((*rt)->scenes().loadNow("B"));
    painter->render(**rt);
    EXPECT_EQ(at(2080, 320), 0xE53935u) << "the ball";
    EXPECT_PRED2(ground, at(1280, 800), 0x43A047u) << "the wall's middle";
    EXPECT_PRED2(ground, at(4, 800), 0xFDECEAu) << "the wall at the screen's left edge, not its off-screen strip";
    EXPECT_PRED2(ground, at(2555, 1595), 0xFDECEAu);
    painter->render(**rt);
    EXPECT_EQ(tex.mainThreadRasters(), 0u);
    EXPECT_EQ(tex.workerRasters(), 2u);
    // The wall was made only where it shows: about the screen, not its whole 3904 x 1984 pixels.
    EXPECT_LT(tex.rasterBytes(), std::size_t{3904} * 1984 * 4 * 3 / 4);
}

// Announced during a frame's game step (a fade-out begins), the next scene's pictures go to the
// workers when that same frame is drawn (not while the scripts run), and nothing is made on the
// main thread for them.
TEST_F(Pictures, AnAnnouncedScenesPicturesStartInTheFrameOfTheAnnouncement) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    painter->render(**rt);
    ASSERT_EQ(tex.picturesUnderway() + tex.workerRasters(), 0u);
    (*rt)->scenes().expect("B");
    EXPECT_EQ(tex.picturesUnderway(), 0u) << "nothing built while the game's scripts run";
    painter->render(**rt);
    EXPECT_EQ(tex.picturesUnderway() + tex.workerRasters(), 2u) << "the wall and the ball, in this frame";
    EXPECT_EQ(tex.mainThreadRasters(), 0u);
}

// What a game deals after its fade-in (art from its script's fields into an empty slot, a
// template's copy), both grown in from no scale, is made during the fade-out at the size it is
// drawn at, and kept for the deal: the deal makes nothing.
TEST_F(Pictures, WhatAGameDealsIsMadeBeforeItsSceneOpens) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    painter->render(**rt);
    (*rt)->scenes().expect("G");
    painter->render(**rt);
    EXPECT_EQ(tex.picturesUnderway() + tex.workerRasters(), 3u) << "pear and plum in the slot, and the card";
    for (int i = 0; i < 1000 && tex.workerRasters() < 3; ++i) {
        painter->render(**rt);
        SDL_Delay(2);
    }
    ASSERT_EQ(tex.workerRasters(), 3u);
    ASSERT_TRUE((*rt)->scenes().loadNow("G"));
    for (int i = 0; i < 45; ++i) painter->render(**rt);  // the fade-in, and the wait before the deal
    Node* slot = (*rt)->world().findPath("/Slot");
    ASSERT_NE(slot, nullptr);
    std::string err;
    slot->get<SpriteView>()->sprite = (*rt)->assets().get<Sprite>("t/plum", err);
    slot->transform().setLocalScale({1, 1, 1});
    Node* card = Objects::spawn((*rt)->assets().get<Template>("Card", err));
    ASSERT_NE(card, nullptr) << err;
    card->transform().setLocalScale({1, 1, 1});
    for (int i = 0; i < 3; ++i) painter->render(**rt);
    EXPECT_EQ(at(1280, 800), 0x43A047u) << "the dealt art is drawn";
    EXPECT_EQ(tex.workerRasters(), 3u) << "and nothing was made for the deal";
    EXPECT_EQ(tex.mainThreadRasters(), 0u);
}

// Guesses at what a game deals take at most a screenful of pixels, none more than a quarter of
// it: of six pictures a fifth each, five are made ahead (with the small card); a page of more
// than a quarter is not.
TEST_F(Pictures, WhatAGameMayDealIsMadeAheadWithinAScreenful) {
    struct Case {
        const char* scene;
        std::size_t made;
    };
    for (const Case& c : {Case{"W", 6}, Case{"P", 1}}) {
        SCOPED_TRACE(c.scene);
        painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
        Textures& tex = painter->textures();
        tex.setAsync(true);
        painter->render(**rt);
        (*rt)->scenes().expect(c.scene);
        painter->render(**rt);
        EXPECT_EQ(tex.picturesUnderway() + tex.workerRasters(), c.made);
        for (int i = 0; i < 1000 && tex.workerRasters() < c.made; ++i) {
            painter->render(**rt);
            SDL_Delay(2);
        }
        EXPECT_EQ(tex.workerRasters(), c.made);
        EXPECT_LE(tex.rasterBytes(), std::size_t{kW} * kH * 4);
    }
}

// Where no thread can start (the browser), the same pictures are made between frames on the main
// thread, a few milliseconds a frame: still before the next scene's first frame, and never again.
TEST_F(Pictures, WithoutThreadsTheNextScenePicturesAreMadeBetweenFrames) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    tex.setThreads(false);
    painter->render(**rt);
    (*rt)->scenes().expect("B");
    int frames = 0;
    for (; frames < 100 && tex.workerRasters() < 2; ++frames) painter->render(**rt);
    ASSERT_EQ(tex.workerRasters(), 2u) << "made within " << frames << " frames";
    EXPECT_EQ(tex.threadCount(), 0u);
    ASSERT_TRUE((*rt)->scenes().loadNow("B"));
    painter->render(**rt);
    EXPECT_EQ(at(2080, 320), 0xE53935u) << "the ball";
    EXPECT_PRED2(ground, at(1280, 800), 0x43A047u) << "the wall's middle";
    painter->render(**rt);
    EXPECT_EQ(tex.mainThreadRasters(), 0u) << "nothing made at once on the first frame";
    EXPECT_EQ(tex.workerRasters(), 2u);
    EXPECT_EQ(tex.threadCount(), 0u);
}

// Of the next scene's see-through sprites (about to fade in), the small ball is made ahead; the
// wall, a screenful, is not: it would hold that memory until it shows.
TEST_F(Pictures, ABigSeeThroughSpriteIsNotMadeAhead) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    painter->render(**rt);
    (*rt)->scenes().expect("E");
    for (int i = 0; i < 1000 && tex.workerRasters() < 1; ++i) {
        painter->render(**rt);
        SDL_Delay(2);
    }
    for (int i = 0; i < 100; ++i) {  // time for a second picture, if one were made
        painter->render(**rt);
        SDL_Delay(2);
    }
    EXPECT_EQ(tex.workerRasters(), 1u);
    EXPECT_LT(tex.rasterBytes(), std::size_t{1} << 20);
}

// A ball squashed to twice its height across is made at those proportions (about half the pixels
// of the round one as wide), so it is copied 1:1, not scaled; so is its outline, which rings it
// evenly: as far out above it as beside it.
TEST_F(Pictures, ArtDrawnAtOtherProportionsIsMadeAtThem) {
    for (std::string outlined : {"", "o"}) {
        SCOPED_TRACE(outlined.empty() ? "plain" : "outlined");
        std::size_t bytes[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
            Textures& tex = painter->textures();
            tex.setAsync(true);
            ASSERT_TRUE((*rt)->scenes().loadNow((i == 0 ? "F2" : "F1") + outlined));
            painter->render(**rt);
            painter->render(**rt);
            bytes[i] = tex.rasterBytes();
        }
        ASSERT_GT(bytes[0], 0u);
        EXPECT_NEAR(static_cast<double>(bytes[1]) / static_cast<double>(bytes[0]), 0.5, 0.05);
        EXPECT_EQ(at(1280, 800), 0xE53935u) << "the ball's middle";
        if (outlined.empty()) continue;
        // The ring's reach beside the ball and above it, from the ball's own edge.
        auto reach = [&](int x, int y, int dx, int dy) {
            while (at(x, y) == 0xE53935u) x += dx, y += dy;
            int n = 0;
            for (; at(x, y) != at(3, 3) && n < 200; x += dx, y += dy) ++n;
            return n;
        };
        int side = reach(1280, 800, 1, 0), top = reach(1280, 800, 0, -1);
        EXPECT_GT(side, 4);
        EXPECT_NEAR(side, top, 3);
    }
}

// Closer up (200 pixels a unit) the wall is 4880 pixels wide, more than a raster made whole may
// be: made where it shows, it is still made at the size it is drawn, so it is copied 1:1 (sharp,
// and with nothing for the software renderer to scale or bake) and holds about a screen's pixels,
// at two bytes each.
TEST_F(Pictures, ArtWiderThanAWholeRasterIsMadeAtItsDrawnSizeWhereItShows) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    ASSERT_TRUE((*rt)->scenes().loadNow("D"));
    painter->render(**rt);
    painter->render(**rt);
    EXPECT_PRED2(ground, at(1079, 800), 0xFDECEAu);
    EXPECT_PRED2(ground, at(1080, 800), 0x43A047u) << "the panel's left edge on its own pixel, not scaled over two";
    EXPECT_PRED2(ground, at(1479, 800), 0x43A047u);
    EXPECT_PRED2(ground, at(1480, 800), 0xFDECEAu);
    const std::size_t screen = std::size_t{kW} * kH * 2;
    EXPECT_GE(tex.rasterBytes(), screen);
    EXPECT_LT(tex.rasterBytes(), screen * 11 / 10);
}

// A sheet and a night are drawn as their frames and flat boxes: pixel for pixel as the whole
// pictures would be (tinted, faded, stretched, off whole pixels), holding a fraction of their
// memory; they hold through a bounce of their size without being made again in that frame.
TEST_F(Pictures, APlainBoxIsDrawnAsItsFrameAndItsColour) {
    std::vector<Uint32> drawn[2];
    std::size_t bytes[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
        painter->textures().setAsync(true);
        ASSERT_TRUE((*rt)->scenes().loadNow(i == 0 ? "S_sheet" : "S_sheet_drawn"));
        painter->render(**rt);
        painter->render(**rt);
        bytes[i] = painter->textures().rasterBytes();
        const auto* px = static_cast<const Uint32*>(surf->pixels);
        drawn[i].assign(px, px + static_cast<std::ptrdiff_t>(kH) * (surf->pitch / 4));
    }
    int worst = 0, where = -1;
    for (std::size_t k = 0; k < drawn[0].size(); ++k)
        for (int shift : {0, 8, 16}) {
            int d = std::abs(static_cast<int>((drawn[0][k] >> shift) & 255) -
                             static_cast<int>((drawn[1][k] >> shift) & 255));
            if (d > worst) worst = d, where = static_cast<int>(k);
        }
    EXPECT_LE(worst, 3) << "at " << where % (surf->pitch / 4) << "," << where / (surf->pitch / 4);
    // The whole sheet alone is 1696 x 1056 pixels, the night a screenful and more.
    EXPECT_GT(bytes[1], std::size_t{kW} * kH * 4);
    EXPECT_LT(bytes[0], std::size_t{1696} * 1056 * 4 / 3);

    painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
    Textures& tex = painter->textures();
    tex.setAsync(true);
    ASSERT_TRUE((*rt)->scenes().loadNow("S_sheet"));
    painter->render(**rt);
    painter->render(**rt);
    std::uint64_t mainMade = tex.mainThreadRasters();
    Uint32 middle = at(1328, 768);
    Node* sheet = (*rt)->world().findByName("Sheet");
    ASSERT_NE(sheet, nullptr);
    sheet->transform().setLocalScale({1.03f, 1.03f, 1});
    painter->render(**rt);
    EXPECT_EQ(at(1328, 768), middle) << "drawn from its parts at the size before";
    EXPECT_EQ(tex.mainThreadRasters(), mainMade);
}

// A door swinging open (its width shrinking frame by frame, its height steady) is drawn from the
// raster it has while it moves, not made again at every width; once it holds still it is made
// exactly.
TEST_F(Pictures, ArtWhoseWidthKeepsChangingIsNotMadeAtEveryWidth) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    ASSERT_TRUE((*rt)->scenes().loadNow("F2"));
    Node* door = (*rt)->world().findByName("Ball");
    ASSERT_NE(door, nullptr);
    painter->render(**rt);
    std::uint64_t first = tex.mainThreadRasters() + tex.workerRasters();
    for (int i = 1; i <= 60; ++i) {
        door->transform().setLocalScale({2.f - static_cast<float>(i) / 50.f, 2, 1});
        painter->render(**rt);
        SDL_Delay(2);
        EXPECT_EQ(at(1280, 800), 0xE53935u) << "frame " << i;
    }
    EXPECT_EQ(tex.mainThreadRasters() + tex.workerRasters(), first);
    for (int i = 0; i < 200 && tex.mainThreadRasters() + tex.workerRasters() == first; ++i) {
        painter->render(**rt);
        SDL_Delay(2);
    }
    EXPECT_EQ(tex.mainThreadRasters() + tex.workerRasters(), first + 1) << "made at the width it stopped at";
    EXPECT_EQ(at(1280, 800), 0xE53935u);
}

// A picture growing in from nothing (a scale tween, as dealt pictures do) is made once, at the
// size it comes to rest at, and drawn from that raster while it grows: not at the sizes it passes.
TEST_F(Pictures, APictureGrowingInIsMadeOnceAtTheSizeItComesToRestAt) {
    Textures& tex = painter->textures();
    tex.setAsync(true);
    ASSERT_TRUE((*rt)->scenes().loadNow("F2"));
    Node* ball = (*rt)->world().findByName("Ball");
    ASSERT_NE(ball, nullptr);
    painter->render(**rt);  // the scene's first frame, the ball at full size
    tex.clearRasters();
    std::uint64_t made = tex.mainThreadRasters() + tex.workerRasters();
    ball->transform().setLocalScale({0, 0, 1});
    (*rt)->tweens().start(TweenProp::Scale, ball, {2, 2, 1, 0}, 0.4f);
    for (int i = 0; i < 40; ++i) {
        (*rt)->frame(1.f / 60);
        painter->render(**rt);
        SDL_Delay(2);
    }
    EXPECT_EQ(tex.mainThreadRasters() + tex.workerRasters(), made + 1);
    EXPECT_EQ(tex.rasterCount(), 1u);
    EXPECT_EQ(tex.rasterBytes(), std::size_t{640} * 640 * 4) << "the ball at rest is 640 pixels across";
    EXPECT_EQ(at(1280, 800), 0xE53935u);
}

// Art whose file went away after its scene was checked gives its error once, naming the art and
// the file, draws nothing and is not tried again, whether the workers or the main thread make it.
TEST_F(Pictures, ArtThatCannotBeMadeSaysSoOnceAndDrawsNothing) {
    for (bool async : {true, false}) {
        SCOPED_TRACE(async ? "made by the workers" : "made at once");
        painter = std::make_unique<Renderer>(sdl, (root / "fonts").string());
        Textures& tex = painter->textures();
        tex.setAsync(async);
        std::string err;
        const Sprite* gone = (*rt)->assets().get<Sprite>("t/gone", err);
        ASSERT_NE(gone, nullptr) << err;
        fs::remove(gone->path);
        testing::internal::CaptureStderr();
        painter->render(**rt);
        if (async) (*rt)->scenes().expect("C");
        for (int i = 0; i < 50; ++i) painter->render(**rt);
        ASSERT_TRUE((*rt)->scenes().loadNow("C"));
        for (int i = 0; i < 5; ++i) painter->render(**rt);
        std::string out = testing::internal::GetCapturedStderr();
        std::string line = "art t/gone: cannot rasterise " + gone->path;
        ASSERT_NE(out.find(line), std::string::npos) << out;
        EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos) << "said more than once: " << out;
        EXPECT_LE(tex.mainThreadRasters() + tex.workerRasters(), 1u);
        EXPECT_EQ(at(1280, 800), at(3, 3)) << "nothing drawn where the art would be";
        write(gone->path, "<svg width=\"200\" height=\"200\"></svg>");
        ASSERT_TRUE((*rt)->scenes().loadNow("A"));
    }
}

// A downloaded icon is drawn from the pixels the check decoded; bytes of any other format, even
// under an icon's name, draw nothing (a general decoder read past some of them).
TEST_F(Pictures, IconsAreDrawnFromTheirPngAndNothingElse) {
    ASSERT_TRUE((*rt)->scenes().loadNow("B"));
    SpriteView* ball = Objects::find("/Ball")->get<SpriteView>();
    const Uint32 wall = [&] {
        ball->setEnabled(false);
        painter->render(**rt);
        ball->setEnabled(true);
        return at(2080, 320);
    }();
    ASSERT_TRUE(DataFiles::write("MoreAppIcon_0.png", test::pngOf(200, 200, 255)));
    ball->sprite = DataFiles::loadSprite("MoreAppIcon_0.png");
    ASSERT_NE(ball->sprite, nullptr);
    for (int i = 0; i < 5; ++i) painter->render(**rt);
    EXPECT_EQ(at(2080, 320), 0xFFFFFFu) << "the icon's own white";
    for (const auto& [kind, bytes] : test::otherFormats()) {
        SCOPED_TRACE(kind);
        const std::string name = std::string("MoreAppIcon_") + std::to_string(bytes.size()) + ".png";
        ASSERT_TRUE(DataFiles::write(name, bytes));
        Sprite* s = new Sprite{"data:" + name, DataFiles::path(name), {2, 2}};
        ball->sprite = (*rt)->assets().keep(std::unique_ptr<Sprite>(s));
        testing::internal::CaptureStderr();
        for (int i = 0; i < 5; ++i) painter->render(**rt);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ground(at(2080, 320), wall)) << "nothing drawn over the wall, yet " << std::hex << at(2080, 320);
    }
}

// A damaged font whose metrics claim a line tens of thousands of pixels long (found by fuzzing)
// draws nothing rather than a gigabyte's surface for one caption.
TEST(TextCache, ALineTooLargeToRenderDrawsNothing) {
    TTF_Init();
    const fs::path dir = test::tempDir("fonts");
    fs::create_directories(dir);
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        fs::copy_file(fs::path(RADUGA_SOURCE_DIR) / "tests/assets/fonts/huge-line.ttf", dir / name);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    {
        Textures tex(r, dir.string());
        int w = -1, h = -1;
        EXPECT_EQ(tex.text("Красный", 84, true, w, h), nullptr);
        EXPECT_LE(w, 8192);
        EXPECT_LE(h, 8192);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace raduga
#endif
