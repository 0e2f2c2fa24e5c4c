/*
 * Checks what the desktop device does with store links, dialogs and toasts. The tests supply all
 * the input themselves: clicks and keys are hand-built SDL events passed to handleEvent with a
 * window size, and time is whatever setNow was last given. Cases in a table or loop that need a
 * device make a fresh one, so no dialog, link or toast carries over.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "player/DesktopDevice.h"

#include <gtest/gtest.h>

#include "frame/Nastroiki.h"

namespace raduga {
namespace {

TEST(DesktopDevice, OpensOnlyTheStorePagesTheGameBuilds) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=ru.raduga.colors", true},
        {"appmarket://details?id=ru.raduga.colors.huawei", true},
        {"https://www.rustore.ru/catalog/app/ru.raduga_colors2", true},
        {"https://play.google.com/store/apps/details?id=", false},               // no package
        {"https://play.google.com/store/apps/details?id=ru.raduga&x=1", false},  // extra query
        {"https://www.rustore.ru/catalog/app/ru/../../evil", false},
        {"http://play.google.com/store/apps/details?id=ru.raduga.colors", false},  // not https
        {"https://play.google.com.evil.ru/store/apps/details?id=ru.raduga", false},
        {"file:///etc/passwd", false},
        {"appmarket://details?id=ru.raduga colors", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isStoreUrl(c.url), c.ok) << c.url;
        DesktopDevice d;
        // Set before openUrl. The link is then read back from opened, which stays empty when the
        // link is refused.
        d.launch = false;
        d.openUrl(c.url);
        EXPECT_EQ(d.opened, c.ok ? std::string(c.url) : std::string()) << c.url;
    }
}

TEST(DesktopDevice, OpensEveryStorePageTheGameBuilds) {
    // The game's links and the device's check both come from the build settings; whatever they
    // are set to, every link the rate button can make must pass.
    for (TipPlatformiAndroid kind :
         {TipPlatformiAndroid::Google, TipPlatformiAndroid::Huawei, TipPlatformiAndroid::RuStore}) {
        // The list of kinds is written out by hand, so a new store is covered only once it is
        // added there.
        std::string link = Nastroiki::storeLink(static_cast<int>(kind));
        EXPECT_TRUE(isStoreUrl(link)) << link;
    }
}

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(DesktopDevice, DialogTakesClicksAndAnswersOnItsButtons) {
    const float w = 1600, h = 1000;
    // Laid out for the same w and h that handleEvent gets below, so the centres fall on the
    // buttons the device looks for. SDL mouse positions are whole pixels, so centre cuts the
    // fraction: x 100 and width 51 give 125.
    DialogLayout l = layoutDialog(w, h);
    auto centre = [](const SDL_FRect& r) { return std::pair<int, int>(int(r.x + r.w / 2), int(r.y + r.h / 2)); };
    struct Case {
        std::pair<int, int> at;
        const char* answer;
    };
    const Case cases[] = {
        {centre(l.positive), "positive"}, {centre(l.negative), "negative"}, {centre(l.message), ""}, {{5, 5}, ""}};
    for (const Case& c : cases) {
        DesktopDevice d;
        std::string got;
        // Each callback writes its own word, so got names the one that ran and stays empty if none
        // did.
        d.showDialog({"Родителям", "Решите пример", "Да", "Нет", [&] { got = "positive"; }, [&] { got = "negative"; },
                      [&] { got = "cancel"; }});
        EXPECT_TRUE(d.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, c.at.first, c.at.second), w, h));
        // An open dialog takes both halves of a click, even off its buttons, so neither reaches
        // the game. The answer is read only after the release.
        EXPECT_TRUE(d.handleEvent(mouse(SDL_MOUSEBUTTONUP, c.at.first, c.at.second), w, h));
        EXPECT_EQ(got, c.answer);
        EXPECT_EQ(d.openDialog() != nullptr, got.empty()) << "a click off the buttons keeps the dialog";
    }
}

TEST(DesktopDevice, EscapeCancelsTheDialogAndEventsPassWhenNoneIsOpen) {
    DesktopDevice d;
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(d.handleEvent(esc, 800, 500));
    EXPECT_FALSE(d.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 400, 250), 800, 500));
    std::string got;
    d.showDialog(
        {"t", "m", "Да", "Нет", [&] { got = "positive"; }, [&] { got = "negative"; }, [&] { got = "cancel"; }});
    EXPECT_TRUE(d.handleEvent(esc, 800, 500));
    EXPECT_EQ(got, "cancel");
    EXPECT_EQ(d.openDialog(), nullptr);
}

TEST(DesktopDevice, ToastShowsForItsTimeOnly) {
    for (bool longer : {false, true}) {
        const double secs = longer ? DesktopDevice::kLongToastSeconds : DesktopDevice::kShortToastSeconds;
        DesktopDevice d;
        d.setNow(10);
        d.showToast("Привет", longer);
        ASSERT_NE(d.toast(), nullptr);
        EXPECT_EQ(*d.toast(), "Привет");
        // A tenth of a second either side of the end keeps clear of rounding at the exact moment.
        // Starting at 10, not 0, shows that the time counts from showToast.
        d.setNow(10 + secs - 0.1);
        EXPECT_NE(d.toast(), nullptr) << longer;
        d.setNow(10 + secs + 0.1);
        EXPECT_EQ(d.toast(), nullptr) << longer;
    }
}

}  // namespace
}  // namespace raduga
#endif
