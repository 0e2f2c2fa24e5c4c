// The corner's switch puts the keypad gate in front of the store links and the more-games page.
#include "menus/StoreGate.h"

#include <gtest/gtest.h>

#include "menus/ParentControl.h"
#include "menus/ParentalControl.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

struct Asker {
    const char* scene;
    const char* path;
    const char* press;
};

// Every way to the store or the more-games page.
const Asker kAskers[] = {
    {"Main", "/MainMenu", "NajaliOcenit"},
    {"Main", "/MestoDrugieIgri/KnopkaDrugieIgri", "NajaliNashiIgri"},
    {"MenuIgr", "/MestoBolsheIgr/KnopkaBolsheIgr", "NajaliBolsheIgr"},
    {"Ptici", "/OkoshkoOcenit", "NajaliOcenit"},
};

}  // namespace

TEST(StoreGate, TheSwitchChoosesTheKeypadForEveryStoreLink) {
    for (const bool keypad : {false, true}) {
        for (const Asker& a : kAskers) {
            SCOPED_TRACE(std::string(a.scene) + " " + a.path + (keypad ? " keypad" : " three answers"));
            test::GameRuntime rt;
            StoreGate::setKeypadOn(keypad);
            ASSERT_TRUE(rt->scenes().loadNow(a.scene)) << rt->scenes().lastError();
            rt.frames(2);
            Node* asker = Objects::find(a.path);
            ASSERT_NE(asker, nullptr);
            asker->callScripts(a.press);
            ParentControl* three = ParentControl::instance();
            ParentalControl* pad = ParentalControl::instance();
            ASSERT_NE(three, nullptr);
            ASSERT_NE(pad, nullptr) << "every scene with a store link carries the keypad too";
            EXPECT_EQ(three->okoshko->liveSelf(), !keypad);
            EXPECT_EQ(pad->okno->liveSelf(), keypad);
            EXPECT_EQ((keypad ? pad->targetObject : three->targetObject).get(), asker);
        }
    }
}

// Off by default; the corner's switch turns it on and the next visit shows it on.
TEST(StoreGate, CornerSwitchIsOffByDefaultAndKept) {
    test::GameRuntime rt;
    // The switch starts when its page is first shown.
    auto settings = [&] {
        EXPECT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
        rt.frames(2);
        Objects::find("/ParentCorner")->callScripts("TurnPage");
        rt.frames(1);
        return Objects::find("/StranicaNastroek/ZamokMagazina")->get<StoreGateSwitch>();
    };
    auto* sw = settings();
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->on);
    EXPECT_LT(sw->knob->transform().localPosition().x, 0.f);
    EXPECT_FALSE(StoreGate::keypadOn());
    sw->Toggle();
    EXPECT_TRUE(StoreGate::keypadOn());
    sw = settings();
    EXPECT_TRUE(sw->on);
    EXPECT_GT(sw->knob->transform().localPosition().x, 0.f) << "the knob stands right when on";
}

// With the keypad chosen, only its right sum opens the more-games page.
TEST(StoreGate, KeypadRightSumOpensTheMoreGamesPage) {
    test::GameRuntime rt;
    StoreGate::setKeypadOn(true);
    ASSERT_TRUE(rt->scenes().loadNow("MenuIgr"));
    rt.frames(2);
    Objects::find("/MestoBolsheIgr/KnopkaBolsheIgr")->callScripts("NajaliBolsheIgr");
    ParentalControl* pad = ParentalControl::instance();
    ASSERT_NE(pad, nullptr);
    rt.run(0.7f);
    for (char ch : std::to_string(pad->verniOtvet)) pad->NajaliKnopku(ch - '0');
    rt.run(3.0f);
    EXPECT_EQ(Scenes::activeName(), "ourgames");
}
