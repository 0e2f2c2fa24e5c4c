/*
 * Checks the buttons that lead to the other games, in the scenes Main and MenuIgr: which icon is
 * drawn, when the button slides into view, and that the page opens only after the parent gate is
 * answered. A run is imitated by loading the scene again in one runtime. What carries over between
 * loads is the static counter kolichestvoMain and the stored values ImageIndex and BilZapusk, so
 * the order of loads inside a test decides what it sees.
 */
#include "menus/MoreAppsBtn.h"

#include <gtest/gtest.h>

#include "menus/MoreAppsHandler.h"
#include "menus/ParentControl.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"
#include "support/Pictures.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

// The start counter is static and outlives the runtime of a single test, so it is set back to 0
// before each one; otherwise the parity of starts would depend on which tests ran earlier.
struct MoreAppsButton : ::testing::Test {
    test::GameRuntime rt;
    void SetUp() override { MoreAppsBtn::kolichestvoMain = 0; }
    Node* button() { return Objects::find("/MestoDrugieIgri/KnopkaDrugieIgri"); }
    void main() {
        ASSERT_TRUE(rt->scenes().loadNow("Main")) << rt->scenes().lastError();
        rt.frames(1);
    }
    float y() { return button()->transform().position().y; }
    void icons(int n) {
        // Icon i is 50 + i pixels wide, so the width of the loaded sprite tells which file it came
        // from.
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(DataFiles::write(MoreAppsHandler::IconFile(i), test::pngOf(50 + i, 50)));
    }
    std::string shown() { return button()->get<SpriteView>()->sprite->name; }
};

}  // namespace

TEST_F(MoreAppsButton, WithoutIconsKeepsItsOwnPicture) {
    main();
    EXPECT_EQ(shown(), "parent/knopka_drugie_igri");
    EXPECT_EQ(Prefs::getInt("ImageIndex", -1), 0);
}

// Each appearance shows the next saved icon, at the size of the button's own picture; past the
// last it starts again at 0.
TEST_F(MoreAppsButton, ShowsTheNextIconEachTime) {
    icons(3);
    struct Case {
        int stored;
        const char* shows;
        int next;
    };
    // With icons 0 to 2 saved, a stored 1 shows icon 1 and stores 2. A stored 2 shows the last
    // icon and stores 3, and that 3, like 7, is past the end: icon 0 is shown and 1 is stored.
    for (Case c : {Case{3, "data:MoreAppIcon_0.png", 1}, Case{1, "data:MoreAppIcon_1.png", 2},
                   Case{2, "data:MoreAppIcon_2.png", 3}, Case{7, "data:MoreAppIcon_0.png", 1}}) {
        Prefs::setInt("ImageIndex", c.stored);
        main();
        EXPECT_EQ(shown(), c.shows) << c.stored;
        EXPECT_EQ(Prefs::getInt("ImageIndex"), c.next);
        SpriteView* sr = button()->get<SpriteView>();
        EXPECT_FLOAT_EQ(sr->size.x, 1.7f * 0.7f) << "drawn inside the button's own round picture";
        // The icon shown is c.next - 1, so the case that stores 3 expects 52 pixels, which is 0.52
        // units at 100 pixels to the unit.
        EXPECT_FLOAT_EQ(sr->sprite->size.x, static_cast<float>(50 + (c.next - 1)) / 100.f);
    }
}

TEST_F(MoreAppsButton, SlidesInOnEverySecondStartInARun) {
    for (int start = 1; start <= 4; ++start) {
        main();
        float placed = y();
        rt.run(1.6f);
        // The counter is not reset between loads: starts 1 and 3 leave the button where it was
        // placed, starts 2 and 4 bring it to the height of its parent.
        bool slid = start % 2 == 0;
        EXPECT_NEAR(y(), slid ? button()->parent()->transform().position().y : placed, 1e-3f) << "start " << start;
        EXPECT_EQ(MoreAppsBtn::kolichestvoMain, start);
    }
    EXPECT_EQ(Prefs::getInt("BilZapusk"), 1);
}

TEST_F(MoreAppsButton, OpensTheGamesPageOnlyBehindTheGate) {
    main();
    rt.run(7.0f);
    MoreAppsBtn::kolichestvoMain = 1;  // the second visit: the button is on the screen
    main();
    rt.run(1.6f);
    Node* b = button();
    Vec2 at = rt->pointer().screenPointOf(*b);
    // Press and release are queued in separate frames, so the pointer is down for a frame before
    // it goes up.
    rt->input().queue({InputEvent::Kind::Press, 0, at});
    rt.frames(1);
    rt->input().queue({InputEvent::Kind::Release, 0, at});
    rt.frames(1);
    ParentControl* gate = ParentControl::instance();
    ASSERT_TRUE(gate && gate->okoshko->liveSelf());
    EXPECT_EQ(gate->targetObject.get(), b);
    rt.run(0.8f);
    // Adding one modulo 3 gives a wrong button whichever is right: if 2 is right, button 0 is
    // pressed.
    gate->AnimButton((gate->pravilnayaKnopka + 1) % 3);
    rt.run(1.5f);
    EXPECT_EQ(rt->scenes().activeName(), "Main") << "a wrong answer keeps the page shut";
    gate->AnimButton(gate->pravilnayaKnopka);
    rt.run(2.0f);
    EXPECT_EQ(rt->scenes().activeName(), "ourgames");
}

TEST_F(MoreAppsButton, TheMoreGamesButtonStaysOnTheVeryFirstStartAndSlidesAfter) {
    for (int start = 1; start <= 3; ++start) {
        ASSERT_TRUE(rt->scenes().loadNow("MenuIgr")) << rt->scenes().lastError();
        rt.frames(1);
        Node* k = Objects::find("/MestoBolsheIgr/KnopkaBolsheIgr");
        float placed = k->transform().position().y;
        rt.run(1.6f);
        // Unlike the button on Main, this one does not alternate: the third start slides in as the
        // second does.
        EXPECT_NEAR(k->transform().position().y, start == 1 ? placed : k->parent()->transform().position().y, 1e-3f)
            << "start " << start;
        EXPECT_EQ(Prefs::getInt("BilZapusk"), 1);
    }
}

namespace {

// Parked, a more-games button is wholly out of view at every shape (no half button at the top edge);
// slid in, it is wholly in view.
struct ParkedButton {
    const char* scene;
    const char* button;
};

class MoreGamesParked : public ::testing::TestWithParam<std::tuple<ParkedButton, test::ScreenShape>> {};

TEST_P(MoreGamesParked, OutOfViewParkedAndInViewSlidIn) {
    const auto& [b, shape] = GetParam();
    test::GameRuntime rt;
    MoreAppsBtn::kolichestvoMain = 0;
    rt->setScreenSize(shape.w, shape.h);
    // Both passes share one runtime, because sliding in depends on an earlier start: Main needs an
    // even count, MenuIgr a start before this one.
    for (bool slid : {false, true}) {  // the first start of each stays parked, the second slides in
        ASSERT_TRUE(rt->scenes().loadNow(b.scene)) << rt->scenes().lastError();
        rt.run(2.0f);
        const Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        // The camera's height plus orthographicSize is the upper edge of the view, in the same
        // world units as the button's position.
        const float top = cam->node()->transform().position().y + cam->orthographicSize;
        const SpriteView* sr = Objects::find(b.button)->get<SpriteView>();
        const float y = sr->node()->transform().position().y;
        const float r = sr->drawSize().y / 2;
        if (slid)
            EXPECT_LE(y + r, top) << b.button << " slid in: wholly in view";
        else
            EXPECT_GE(y - r, top) << b.button << " parked: wholly out of view";
    }
}

// Each scene is paired with each screen shape, and the test name joins the two, so a failure names
// the shape that broke.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MoreGamesParked,
    ::testing::Combine(::testing::Values(ParkedButton{"Main", "/MestoDrugieIgri/KnopkaDrugieIgri"},
                                         ParkedButton{"MenuIgr", "/MestoBolsheIgr/KnopkaBolsheIgr"}),
                       ::testing::ValuesIn(test::screenShapes())),
    [](const auto& p) { return std::string(std::get<0>(p.param).scene) + "_" + std::get<1>(p.param).name; });

}  // namespace
