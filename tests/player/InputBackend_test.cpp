/*
 * Feeds scripted SDL events through InputBackend and checks which input events come out for mouse,
 * touch and keys. Small helpers build the events, each Step pairs one with its expected result,
 * and play runs a list through a single backend. Order within a list matters: a mouse move or
 * release counts only after a press, and a finger's number depends on which others are down.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "player/InputBackend.h"

#include <gtest/gtest.h>

namespace raduga {
namespace {

using K = InputEvent::Kind;

SDL_Event button(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// SDL_Event is a union, so a movement is filled in through e.motion. Its button state stays zero,
// so a drag is known only by the press that came before it.
SDL_Event motion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives touch positions as fractions of the window from its top left: on a 200 by 100 screen,
// (0.25, 0.25) comes out as (50, 75).
SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode sym, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
}

// When yields is false, the fields after it are fillers that play never compares. For Back, pos is
// not compared either.
struct Step {
    SDL_Event e;
    bool yields;
    K kind;
    int finger;
    Vec2 pos;
};

void play(const std::vector<Step>& steps, float mouseScale = 1) {
    InputBackend in;
    in.setScreen(200, 100, mouseScale);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto got = in.convert(steps[i].e);
        ASSERT_EQ(got.has_value(), steps[i].yields) << "step " << i;
        if (!got) continue;
        EXPECT_EQ(got->kind, steps[i].kind) << "step " << i;
        EXPECT_EQ(got->finger, steps[i].finger) << "step " << i;
        if (steps[i].kind != K::Back) {
            ASSERT_TRUE(got->position) << "step " << i;
            EXPECT_FLOAT_EQ(got->position->x, steps[i].pos.x) << "step " << i;
            EXPECT_FLOAT_EQ(got->position->y, steps[i].pos.y) << "step " << i;
        }
    }
}

TEST(InputBackend, MouseBecomesFingerZeroWithTheOriginBottomLeft) {
    play({
        {motion(0, 10, 10), false, K::Move, 0, {}},                        // hovering is not input
        {button(SDL_MOUSEBUTTONUP, 0, 10, 10), false, K::Release, 0, {}},  // released without a press
        {button(SDL_MOUSEBUTTONDOWN, 0, 10, 20), true, K::Press, 0, {10, 80}},
        {motion(0, 30, 90), true, K::Move, 0, {30, 10}},
        {button(SDL_MOUSEBUTTONUP, 0, 30, 90), true, K::Release, 0, {30, 10}},
    });
}

// The scale applies before y is turned over: (10, 20) becomes (20, 40), then 100 - 40 gives 60.
// The other way round, y would be 160, off the screen.
TEST(InputBackend, HighDpiMouseIsScaledToDrawingPixels) {
    play({{button(SDL_MOUSEBUTTONDOWN, 0, 10, 20), true, K::Press, 0, {20, 60}}}, 2);
}

// SDL can report one touch as a mouse click too, and the reverse, marked by these special ids.
// Letting both through would make two presses of one. Real fingers count from 1, as 0 is the
// mouse.
TEST(InputBackend, MouseMadeUpFromTouchAndTouchMadeUpFromMouseAreIgnored) {
    play({
        {finger(SDL_FINGERDOWN, 7, 42, 0.25f, 0.25f), true, K::Press, 1, {50, 75}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 50, 25), false, K::Press, 0, {}},
        {motion(SDL_TOUCH_MOUSEID, 60, 25), false, K::Move, 0, {}},
        {finger(SDL_FINGERMOTION, 7, 42, 0.5f, 0.5f), true, K::Move, 1, {100, 50}},
        {button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 60, 25), false, K::Release, 0, {}},
        {finger(SDL_FINGERUP, 7, 42, 0.5f, 0.5f), true, K::Release, 1, {100, 50}},
        {finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.1f, 0.1f), false, K::Press, 0, {}},
    });
}

// A new finger takes the lowest free number: 300 gets 1 after 100 lifts, while 200 stays 2
// throughout.
TEST(InputBackend, FingersKeepTheirNumbersWhileDown) {
    play({
        {finger(SDL_FINGERDOWN, 1, 100, 0.1f, 0.1f), true, K::Press, 1, {20, 90}},
        {finger(SDL_FINGERDOWN, 1, 200, 0.9f, 0.9f), true, K::Press, 2, {180, 10}},
        {finger(SDL_FINGERUP, 1, 100, 0.1f, 0.1f), true, K::Release, 1, {20, 90}},
        {finger(SDL_FINGERMOTION, 1, 200, 0.8f, 0.9f), true, K::Move, 2, {160, 10}},
        {finger(SDL_FINGERDOWN, 1, 300, 0.5f, 0.5f), true, K::Press, 1, {100, 50}},  // 1 is free again
        {finger(SDL_FINGERMOTION, 1, 999, 0.5f, 0.5f), false, K::Move, 0, {}},       // never went down
    });
}

TEST(InputBackend, EscapeAndTheAndroidBackKeyAreBack) {
    play({
        {key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), true, K::Back, 0, {}},
        {key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), true, K::Back, 0, {}},
        {key(SDLK_a, SDL_SCANCODE_A), false, K::Back, 0, {}},
    });
}

}  // namespace
}  // namespace raduga
#endif
