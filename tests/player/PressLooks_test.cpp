#ifdef RADUGA_HAS_DESKTOP
// What a finger's press shows on the screen: the pressed object drawn a little smaller in the frame
// the finger lands, whatever its own tweens do to it, and a faint shadow under a lifted piece.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/Api.h"
#include "platform/input/PointerRouter.h"
#include "player/Screenshot.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

/// Takes taps and, with `drags`, follows the finger as room pieces do.
class Toy : public Script, public TapHandler, public DragStartHandler, public DragHandler {
public:
    void onTap(PointerEvent&) override {}
    void onDragStart(PointerEvent& e) override { onDragMove(e); }
    void onDragMove(PointerEvent& e) override { transform().setPosition(e.pressCamera->screenToWorld(e.position)); }
    static void reflect(TypeBuilder<Toy>&) {}
};

const Sprite* plain() {
    static Sprite s = [] {
        Sprite p;
        p.name = "demo/plain";
        p.path = std::string(RADUGA_SOURCE_DIR) + "/tests/assets/art/demo/plain.svg";
        p.size = {1, 1};
        return p;
    }();
    return &s;
}

struct PressLooks : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Registry::instance().add<Toy>("Toy");
        rt->setScreenSize(160, 100);  // no camera: 10 pixels per world unit, origin at the centre
    }
    Node* square(const char* name, float size, Color c, int order) {
        Node* o = Objects::create(name);
        auto* sr = o->add<SpriteView>();
        sr->sprite = plain();
        sr->size = {size, size};
        sr->color = c;
        sr->drawOrder = order;
        return o;
    }
    void send(InputEvent::Kind k, std::optional<Vec2> at) {
        rt->input().queue({k, 1, at});
        rt->frame(1.f / 60);
    }
    /// The frame as the player shows it.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> take() {
        std::string path = test::tempDir("press") + "/frame.png";
        std::string err;
        EXPECT_TRUE(saveScreenshot(*rt, path, err)) << err;
        SDL_Surface* raw = IMG_Load(path.c_str());
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        return {s, SDL_FreeSurface};
    }
    static Uint32 pixel(SDL_Surface* s, int x, int y) {
        return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    }
    static int red(Uint32 p) { return static_cast<int>((p >> 16) & 255); }
    /// Pixels of the middle row that are clearly red: the drawn width of a red square at the centre.
    static int redWidth(SDL_Surface* s) {
        int n = 0;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = pixel(s, x, s->h / 2);
            n += red(p) > 150 && ((p >> 8) & 255) < 100;
        }
        return n;
    }
    test::TestRuntime rt;
};

// In the frame the finger lands the object is drawn at 0.93 of its size, on top of what its own
// scale tween makes of it (the tween's numbers untouched), and as before once the finger lifts or
// the system takes the touch away.
TEST_F(PressLooks, APressSquashesTheDrawingNotTheObject) {
    Node* toy = square("Toy", 6, Color(0.9f, 0.2f, 0.2f), 0);
    toy->add<BoxShape>()->size = {6, 6};
    toy->add<Toy>();
    Tween::scale(toy, {1.2f, 1.2f, 1}, 2.f).pingPong(-1);
    struct Step {
        const char* what;
        std::optional<InputEvent::Kind> event;
        bool pressed;
    };
    const Step steps[] = {
        {"before", std::nullopt, false},
        {"press", InputEvent::Kind::Press, true},
        {"held", std::nullopt, true},
        {"release", InputEvent::Kind::Release, false},
        {"press again", InputEvent::Kind::Press, true},
        {"cancel", InputEvent::Kind::Cancel, false},
    };
    for (const Step& s : steps) {
        if (s.event)
            send(*s.event, *s.event == InputEvent::Kind::Press ? std::optional<Vec2>(Vec2{80, 50}) : std::nullopt);
        else
            rt->frame(1.f / 60);
        auto shot = take();
        ASSERT_TRUE(shot) << s.what;
        const float scale = toy->transform().localScale().x;
        EXPECT_GT(scale, 1.f) << s.what << ": the tween runs";
        const float want = 60 * scale * (s.pressed ? PointerRouter::kPressScale : 1.f);
        EXPECT_NEAR(redWidth(shot.get()), want, 1.5f) << s.what;
        EXPECT_EQ(rt->pointer().isPressed(*toy), s.pressed) << s.what;
    }
}

// A lifted piece casts a faint shadow a little down and to the right; let go, it casts none.
TEST_F(PressLooks, ALiftedPieceCastsAFaintShadow) {
    rt->setScreenSize(800, 500);  // 50 pixels per unit; the shadow falls 6 pixels off
    square("Wall", 16, Color(1, 1, 1), 0);
    Node* piece = square("Piece", 2, Color(0.9f, 0.2f, 0.2f), 5);
    piece->add<BoxShape>()->size = {2, 2};
    piece->add<Toy>();
    auto wallAt = [&](SDL_Surface* s) { return red(pixel(s, 400 + 49, 250 + 3)); };  // just off its right edge
    auto before = take();
    ASSERT_TRUE(before);
    EXPECT_GT(wallAt(before.get()), 250);
    send(InputEvent::Kind::Press, Vec2{400, 250});
    send(InputEvent::Kind::Move, Vec2{400, 220});
    send(InputEvent::Kind::Move, Vec2{400, 250});
    ASSERT_EQ(rt->pointer().dragObject(), piece);
    auto held = take();
    ASSERT_TRUE(held);
    EXPECT_LT(wallAt(held.get()), 225) << "a shadow";
    EXPECT_GT(wallAt(held.get()), 150) << "a faint one";
    send(InputEvent::Kind::Release, std::nullopt);
    auto after = take();
    ASSERT_TRUE(after);
    EXPECT_GT(wallAt(after.get()), 250);
}

}  // namespace
}  // namespace raduga
#endif
