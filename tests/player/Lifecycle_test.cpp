/*
 * Checks that Lifecycle turns SDL's app events into single pause and resume changes. Each case
 * feeds its events in order to a fresh Lifecycle, which remembers whether it is paused, and
 * compares the answer to each event.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "player/Lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace raduga {
namespace {

SDL_Event ev(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The events SDL sends on Android as the app goes behind another and comes back, in the orders seen there.
TEST(Lifecycle, BackgroundPausesOnceAndTheForegroundResumesOnce) {
    using C = Lifecycle::Change;
    struct Case {
        const char* name;
        std::vector<Uint32> events;
        std::vector<C> want;
    };
    // The pause comes with the first background event, and the second then changes nothing. The
    // resume waits for DIDENTERFOREGROUND, and without an earlier pause that event gives None.
    const Case cases[] = {
        {"home and back",
         {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND,
          SDL_APP_DIDENTERFOREGROUND},
         {C::Paused, C::None, C::None, C::Resumed}},
        {"only the late events", {SDL_APP_DIDENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}, {C::Paused, C::Resumed}},
        {"a foreground without a background", {SDL_APP_DIDENTERFOREGROUND}, {C::None}},
        {"touches and keys are no lifecycle",
         {SDL_FINGERDOWN, SDL_KEYDOWN, SDL_WINDOWEVENT},
         {C::None, C::None, C::None}},
    };
    for (const Case& c : cases) {
        Lifecycle l;
        std::vector<C> got;
        for (Uint32 t : c.events) got.push_back(l.handle(ev(t)));
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_FALSE(l.paused()) << c.name << " ends in front";
    }
    // The cases above all end in front, so paused() is seen true only here.
    Lifecycle l;
    l.handle(ev(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_TRUE(l.paused());
}

}  // namespace
}  // namespace raduga
#endif
