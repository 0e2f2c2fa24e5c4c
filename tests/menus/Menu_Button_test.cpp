/*
 * Checks what a menu button does when pressed: sound, squash or pressed clip, and a fade-out that
 * leads to the button's scene. The first test sends real input through the camera; the others call
 * the button's handler directly. The fade runs on game time, so the length of each run decides
 * whether the old scene or the new one is being looked at.
 */
#include "menus/Menu_Button.h"

#include <gtest/gtest.h>

#include "frame/Fading.h"
#include "frame/Nastroiki.h"
#include "menus/SliderManager.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

// The green part is 214 / 255, about 0.839.
constexpr Color kYellow{1.f, 0xD6 / 255.f, 0.f, 1.f};

struct Buttons : ::testing::Test {
    test::GameRuntime rt;
    void load(const char* scene) {
        ASSERT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError();
        rt.frames(1);
    }
    void tap(Node* o) {
        // Needs the object on screen, which is why the house is first slid to the centre.
        Vec2 p = Camera::main()->worldToScreen(o->transform().position());
        rt->input().queue({InputEvent::Kind::Press, 0, p});
        rt.frames(1);
        rt->input().queue({InputEvent::Kind::Release, 0, p});
        rt.frames(1);
    }
};

}  // namespace

TEST_F(Buttons, AHouseSaysItsColourSquashesAndOpensItsRoomInItsColour) {
    load("Domiki");
    auto* slider = Objects::find("/Slider")->get<SliderManager>();
    ASSERT_TRUE(slider->MoveToGroup(9));
    rt.run(2.0f);
    Node* house = Objects::find("/Slider/Stage_9");
    ASSERT_NEAR(house->transform().position().x, 0.f, 1e-4f);
    tap(house);
    rt.frames(2);
    EXPECT_TRUE(house->get<SoundPlayer>()->isPlaying()) << "the house says its colour";
    EXPECT_LT(house->transform().localScale().x, 0.99f) << "pressed down";
    EXPECT_EQ(Fading::Instance()->Type, E_FadeType::FADE_OUT);
    // Long enough for the fade to end and the room to load. The colour outlives the scene change
    // in Nastroiki, and the room's own Fading takes it up on its first frame.
    rt.run(0.6f);
    EXPECT_EQ(rt->scenes().activeName(), "jelti");
    EXPECT_EQ(Nastroiki::fadeColor, kYellow);
    rt.frames(1);
    EXPECT_EQ(Fading::Instance()->defaultColor, kYellow) << "the room fades in in the house's colour";
}

TEST_F(Buttons, QuickTapsNeverLeaveTheButtonShrunk) {
    load("Main");
    rt.run(1.0f);                        // revealed first: a fade-out starts from where the fade-in got to
    Fading::Instance()->f_Speed = 0.5f;  // a slow fade keeps the menu up while the squashes play out
    ObjRef b = Objects::find("/KnopkaJelti");
    auto* yellowButton = b->get<MenuJelti>();
    // Taken before the first press. The presses come 0.1 s apart, so a squash that returned to the
    // scale it started from could end up smaller than this.
    Vec3 base = b->transform().localScale();
    yellowButton->NajaliNaJeltovo();
    rt.run(0.1f);
    yellowButton->NajaliNaJeltovo();
    rt.run(0.1f);
    yellowButton->NajaliNaJeltovo();
    rt.run(0.5f);
    // The reference is empty if the scene has already changed; stop before reading through it.
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->transform().localScale().x, base.x, 1e-4f);
    EXPECT_NEAR(b->transform().localScale().y, base.y, 1e-4f);
    EXPECT_EQ(Fading::Instance()->SceneName, "jelti");
}

TEST_F(Buttons, AnInterfaceButtonPlaysItsPressedClip) {
    load("MenuIgr");
    Node* tile = Objects::find("/Shariki");
    auto* button = tile->get<Menu_Button>();
    // This flag decides between the pressed clip and the scale tween, so the checks below mean
    // nothing without it.
    ASSERT_TRUE(button->UIelement);
    PointerEvent e;
    button->onTap(e);
    rt.frames(1);
    EXPECT_EQ(tile->get<Animator>()->currentState(), "pressed");
    EXPECT_FALSE(Tween::busy(tile)) << "no scale tween for interface buttons";
    EXPECT_EQ(Fading::Instance()->SceneName, "Shariki");
}

TEST_F(Buttons, AButtonWithNoSceneFadesOutAndStaysCovered) {
    load("MenuIgr");
    auto* button = Objects::find("/Shariki")->get<Menu_Button>();
    button->sceneName.clear();
    PointerEvent e;
    button->onTap(e);
    // Well past the 0.6 s in which a house's room opens, so a scene change would have happened by
    // now.
    rt.run(1.5f);
    EXPECT_EQ(rt->scenes().activeName(), "MenuIgr");
    EXPECT_GE(Fading::Instance()->fadeImage()->color.a, 1.f);
}
