/*
 * Builds small scenes by hand, saves each as a PNG through the player's screenshot code, loads it
 * back and checks chosen pixels for tint, draw order, masks, text, canvases, outlines and scroll
 * clipping. Nodes are made in the runtime's world and get their components through `attach`;
 * `take` turns the scene as it stands into a surface, and `at` reads a colour from that surface at
 * a world point. A change to the scene therefore shows only in the next `take`. The fixture owns
 * the surfaces until the test ends, so tests just borrow them.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "player/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/Registry.h"
#include "platform/ui/Ui.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

// Components made without the registry, so these scenes need nothing but the drawing state.
template <class T>
T* attach(Node* o) {
    // Static inside a template: each component type gets one TypeInfo of its own, built on the
    // first call and alive longer than the nodes made with it.
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = typeid(T).name();
        t.create = [] { return std::unique_ptr<Component>(new T()); };
        return t;
    }();
    // The cast holds because `info.create` makes exactly a T.
    return static_cast<T*>(o->addByType(info));
}

const Sprite* art(const char* name) {
    // A map keeps its elements in place as it grows, so a pointer handed out for "plain" stays
    // valid after "disc" is added. Components hold these bare pointers, which a vector of sprites
    // would break when it reallocates.
    static std::map<std::string, Sprite> sprites;
    Sprite& s = sprites[name];
    s.name = std::string("demo/") + name;
    s.path = std::string(RADUGA_SOURCE_DIR) + "/tests/assets/art/demo/" + name + ".svg";
    s.size = {1, 1};
    return &s;
}

struct Rgb {
    int r, g, b;
};
// Three steps of leeway in each channel absorb the rounding of float colours and blends, while the
// colours compared here lie much further apart.
bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }
constexpr Rgb kBackground{26, 26, 31};  // no camera in these scenes: the default background
constexpr Rgb kRed{229, 57, 53}, kBlue{30, 79, 216}, kGreen{67, 160, 71};

class Shot : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver lets SDL run with no display; it is read when SDL's video starts, so it
        // has to be set before the first picture is taken.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        rt->setScreenSize(160, 100);  // 10 pixels per world unit
    }
    // `name` only names the node: the art is the "plain" sprite whatever is passed, and the look
    // comes from size, colour and order. `size` is the side in world units, so 2 covers 20 pixels.
    Node* sprite(const char* name, Vec2 at, float size, Color c, int order) {
        Node* o = rt->world().create(name);
        o->transform().setLocalPosition(at);
        auto* sr = attach<SpriteView>(o);
        sr->sprite = art("plain");
        sr->size = {size, size};
        sr->color = c;
        sr->drawOrder = order;
        return o;
    }
    // The picture goes through the PNG on disk, so the saved file itself is what gets tested. It
    // is converted to ARGB8888 because `at` and `ink` pick channels out by fixed shifts. The
    // result may be null if loading fails, so tests check it before reading; the caller must not
    // free it, since `shots_` does.
    SDL_Surface* take() {
        std::string path = test::tempDir("shot") + "/frame.png";
        std::string err;
        EXPECT_TRUE(saveScreenshot(*rt, path, err)) << err;
        SDL_Surface* raw = IMG_Load(path.c_str());
        EXPECT_NE(raw, nullptr) << IMG_GetError();
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        shots_.emplace_back(s, SDL_FreeSurface);
        return s;
    }
    // The pixel at a world point (y up), as the renderer maps it for a 160 x 100 screen.
    static Rgb at(SDL_Surface* s, float wx, float wy) {
        // World (2, 1) becomes pixel (100, 40). Nothing checks the range: x must lie from -8 up to
        // but not including 8, and y above -5 up to 5, or the read leaves the surface. The numbers
        // fit a 160 x 100 screen only.
        int x = static_cast<int>(80 + wx * 10), y = static_cast<int>(50 - wy * 10);
        Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
    }
    test::TestRuntime rt;
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> shots_;
};

std::string show(Rgb g, Rgb w) {
    return "got " + std::to_string(g.r) + "," + std::to_string(g.g) + "," + std::to_string(g.b) + " want " +
           std::to_string(w.r) + "," + std::to_string(w.g) + "," + std::to_string(w.b);
}
// A macro, so that a failure is reported at the line of the test and not inside a helper. Colours
// written out as Rgb{...} need parentheses around them, because the preprocessor would split the
// braces at their commas.
#define EXPECT_RGB(got, want) EXPECT_TRUE(near((got), (want))) << show((got), (want))

TEST_F(Shot, TintedSpriteHasItsColourWhereItStands) {
    sprite("Red", {2, 1}, 2, Color(229 / 255.f, 57 / 255.f, 53 / 255.f), 0);
    sprite("Half", {-3, -2}, 2, Color(0, 0, 1, 0.5f), 0);
    SDL_Surface* s = take();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 160);
    EXPECT_EQ(s->h, 100);
    EXPECT_RGB(at(s, 2, 1), kRed);
    // The square reaches from 1 to 3 across and 0 to 2 up, so this point is just inside its corner
    // and the next one, at x = 3.3, just outside its side.
    EXPECT_RGB(at(s, 2.8f, 1.8f), kRed);
    EXPECT_RGB(at(s, 3.3f, 1), kBackground);
    // Half of each side: 26 / 2 = 13 for red and green, and 31 / 2 + 255 / 2 = 143 for blue.
    EXPECT_RGB(at(s, -3, -2), (Rgb{13, 13, 143}));  // half-transparent blue over the background
    EXPECT_RGB(at(s, 0, 0), kBackground);
}

TEST_F(Shot, HigherSortingOrdersDrawOnTop) {
    struct Case {
        int red, blue, groupOrder;
        Rgb want;
    };
    // groupOrder: the blue square sits in a sorting group of that order with its own order -100.
    const Case cases[] = {{5, 1, 0, kRed},
                          {1, 5, 0, kBlue},
                          {3, 3, 0, kBlue} /* tie: later in the hierarchy */,
                          {3, -100, 4, kBlue},
                          {3, 100, 2, kRed}};
    // The red square spans -1.5 to 1.5 and the blue one -1 to 2, so both cover the point (0.2,
    // 0.2) and the upper one gives its colour. In the last two cases the group's order is what
    // counts against the red square: -100 inside group 4 beats 3, and 100 inside group 2 loses to
    // it. A groupOrder of 0 means no group is made.
    for (const Case& c : cases) {
        rt->world().clearScene();
        sprite("Red", {0, 0}, 3, Color(229 / 255.f, 57 / 255.f, 53 / 255.f), c.red);
        Node* blue = sprite("Blue", {0.5f, 0}, 3, Color(30 / 255.f, 79 / 255.f, 216 / 255.f), c.blue);
        if (c.groupOrder) {
            Node* g = rt->world().create("Group");
            attach<DrawGroup>(g)->drawOrder = c.groupOrder;
            blue->setParent(g);
        }
        SDL_Surface* s = take();
        ASSERT_NE(s, nullptr);
        EXPECT_RGB(at(s, 0.2f, 0.2f), c.want) << "red " << c.red << " blue " << c.blue << " group " << c.groupOrder;
    }
}

TEST_F(Shot, MaskShowsTheSpriteInsideOrOutsideOnly) {
    for (MaskRule mi : {MaskRule::InsideMask, MaskRule::OutsideMask}) {
        rt->world().clearScene();
        // The mask and the sprites are separate roots, so the mask has to work on sprites that are
        // not its children.
        Node* m = rt->world().create("Window");
        auto* mask = attach<Cutout>(m);
        mask->sprite = art("disc");
        mask->size = {4, 4};
        Node* g = sprite("Green", {0, 0}, 7, Color(67 / 255.f, 160 / 255.f, 71 / 255.f), 0);
        g->get<SpriteView>()->maskRule = mi;
        sprite("Unmasked", {6, 0}, 1, Color(67 / 255.f, 160 / 255.f, 71 / 255.f), 0);
        SDL_Surface* s = take();
        ASSERT_NE(s, nullptr);
        bool inside = mi == MaskRule::InsideMask;
        EXPECT_RGB(at(s, 0, 0), inside ? kGreen : kBackground);
        // This point is about 1.7 units from the centre, which checks that the disc is drawn near
        // its full radius of 2 and not just around the middle.
        EXPECT_RGB(at(s, 1.2f, -1.2f), inside ? kGreen : kBackground);
        EXPECT_RGB(at(s, 3, 3), inside ? kBackground : kGreen);  // in the square, outside the disc
        EXPECT_RGB(at(s, -3.2f, 0), inside ? kBackground : kGreen);
        EXPECT_RGB(at(s, 6, 0), kGreen);  // sprites without a mask interaction ignore masks
    }
}

// Ink of the picture in the box, as a mask of bright pixels.
std::vector<bool> ink(SDL_Surface* s) {
    std::vector<bool> out;
    // The test looks at green alone: above 0x8000 means 129 or more. White letters pass and the
    // background's 26 does not. Entries run row by row, so masks of equally large pictures can be
    // compared whole.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back((static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFF00) > 0x8000);
    return out;
}

TEST_F(Shot, CyrillicTextDrawsItsOwnLettersInItsSpanColours) {
    // Twice the usual screen gives the letters more pixels to differ in. `at` does not fit this
    // size, so the test counts pixels over the whole picture instead.
    rt->setScreenSize(320, 200);
    Node* o = rt->world().create("Label");
    auto* t = attach<Text>(o);
    t->fontSize = 3;
    t->color = Color(1, 1, 1, 1);
    std::vector<std::vector<bool>> seen;
    for (const char* word : {"Ж", "Щ", "Я"}) {
        t->text = word;
        SDL_Surface* s = take();
        ASSERT_NE(s, nullptr);
        auto m = ink(s);
        EXPECT_GT(std::count(m.begin(), m.end(), true), 150) << word;
        // A font without these letters may draw the same box for each, which could pass the ink
        // count above; comparing the masks catches that.
        for (const auto& other : seen) EXPECT_NE(m, other) << word << " looks like another letter (a missing glyph?)";
        seen.push_back(m);
    }
    // The component's own colour is still white, so white pixels would mean that the span's colour
    // was ignored or the tag itself was drawn as text.
    t->text = "<color=#FF0000>Ж</color>";
    SDL_Surface* s = take();
    ASSERT_NE(s, nullptr);
    int red = 0, white = 0;
    for (int i = 0; i < s->w * s->h; ++i) {
        Uint32 p = static_cast<Uint32*>(s->pixels)[i];
        int r = (p >> 16) & 255, g = (p >> 8) & 255;
        red += r > 200 && g < 60;
        white += r > 200 && g > 200;
    }
    EXPECT_GT(red, 150);
    EXPECT_EQ(white, 0);
}

TEST_F(Shot, FadeImageCoversEverything) {
    // The world sprite and the text have order 30000 against the canvases' 1 and 100, so the test
    // fails if world and canvas orders are compared with each other.
    sprite("Red", {0, 0}, 4, Color(229 / 255.f, 57 / 255.f, 53 / 255.f), 30000);
    Node* label = rt->world().create("Label");
    auto* t = attach<Text>(label);
    t->text = "Радуга";
    t->drawOrder = 30000;
    Node* ui = rt->world().create("Canvas");
    attach<Canvas>(ui)->drawOrder = 1;
    Node* button = rt->world().create("Button", ui);
    auto* b = attach<Image>(button);
    b->color = Color(1, 1, 1, 1);
    b->size = {200, 200};
    Node* fadeCanvas = rt->world().create("Fade");
    attach<Canvas>(fadeCanvas)->drawOrder = 100;
    Node* fade = rt->world().create("Image", fadeCanvas);
    auto* img = attach<Image>(fade);
    // A canvas unit is a tenth of a pixel here, so 1600 x 1000 covers the 160 x 100 screen
    // exactly; the points at 7.9 and 4.9 check it close to the corners.
    img->size = {1600, 1000};
    img->color = Color(1, 214 / 255.f, 0, 1);
    SDL_Surface* s = take();
    ASSERT_NE(s, nullptr);
    for (auto [x, y] :
         std::vector<std::pair<float, float>>{{0, 0}, {-7.9f, 4.9f}, {7.9f, -4.9f}, {0.5f, 0.2f}, {-1, -1}})
        EXPECT_RGB(at(s, x, y), (Rgb{255, 214, 0}));
    img->color.a = 0;
    s = take();
    // The button is 200 canvas units wide, 1 world unit to each side, so x = 1.5 is past it but
    // still on the red square, which reaches to 2.
    EXPECT_RGB(at(s, 1.5f, 0), kRed);
    EXPECT_RGB(at(s, 0, 0), (Rgb{255, 255, 255}));  // the button, above the world
}

TEST_F(Shot, OutlineRingsTheSpriteInItsColourAndFadesWithIt) {
    Node* o = sprite("Box", {0, 0}, 2, Color(1, 1, 1, 1), 0);
    auto* ol = attach<Outline>(o);
    ol->color = Color(229 / 255.f, 57 / 255.f, 53 / 255.f, 1);
    ol->width = 0.3f;  // 3 pixels here
    SDL_Surface* s = take();
    ASSERT_NE(s, nullptr);
    EXPECT_RGB(at(s, 0.5f, 0.5f), (Rgb{255, 255, 255}));
    // The box ends at 1 and the ring at 1.3, so 1.1 and -1.15 fall on the ring and 1.6 beyond it.
    EXPECT_RGB(at(s, 1.1f, 0), kRed);
    EXPECT_RGB(at(s, 0, -1.15f), kRed);
    EXPECT_RGB(at(s, 1.6f, 0), kBackground);
    // The outline's own alpha stays 1; only the sprite's changes.
    o->get<SpriteView>()->color.a = 0;
    s = take();
    EXPECT_RGB(at(s, 1.1f, 0), kBackground) << "a faded sprite takes its outline with it";
}

TEST_F(Shot, ScrollViewShowsItsContentOnlyThroughTheViewport) {
    Node* ui = rt->world().create("Canvas");
    attach<Canvas>(ui);
    Node* view = rt->world().create("View", ui);
    attach<Scroller>(view)->viewportSize = {400, 400};  // 4 x 4 world units at this scale
    Node* content = rt->world().create("Content", view);
    content->transform().setLocalPosition({300, 0});
    auto* strip = attach<Image>(content);
    // Centred at 300, the strip runs from -400 to 1000, or -4 to 10 in world units, while the
    // viewport shows -2 to 2. Without clipping, the point at 2.5 would be white.
    strip->size = {1400, 200};
    strip->color = Color(1, 1, 1, 1);
    Node* bar = rt->world().create("Bar", ui);  // beside the view, not in it
    bar->transform().setLocalPosition({0, -300});
    auto* b = attach<Image>(bar);
    b->size = {1400, 100};
    b->color = Color(1, 1, 1, 1);
    SDL_Surface* s = take();
    ASSERT_NE(s, nullptr);
    EXPECT_RGB(at(s, 1.5f, 0), (Rgb{255, 255, 255}));
    EXPECT_RGB(at(s, -1.5f, 0), (Rgb{255, 255, 255}));
    EXPECT_RGB(at(s, 2.5f, 0), kBackground);  // the strip goes on to x = 10, hidden past the viewport
    // The bar comes after the view in the hierarchy, so this also shows that the clipping ends
    // with the view's own content.
    EXPECT_RGB(at(s, 6, -3), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace raduga
#endif
