/*
 * Plays the main menu's opening on the real Main scene and checks its timetable, in the full and
 * the short form. The fixture loads the scene, picks the form before the first frame runs, then
 * advances to set game times and reads positions, visibility and component states by object path.
 * Most cues are probed 0.05 s before and after they are due, so changing a delay means moving both
 * probes. Two further tests cover the back key and a second load of the scene.
 */
#include "menus/GlavnoeMenu.h"

#include <gtest/gtest.h>

#include "frame/FonovayaMusica.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

struct Opening : ::testing::Test {
    test::GameRuntime rt;
    GlavnoeMenu* menu = nullptr;
    // Returns void because the ASSERT macros need that. Anything else a test changes on the menu
    // must also be set between this call and the first frame.
    void load(bool full) {
        ASSERT_TRUE(rt->scenes().loadNow("Main")) << rt->scenes().lastError();
        menu = Objects::find("/GlavnoeMenu")->get<GlavnoeMenu>();
        menu->m_perviZapusk = full;  // read before the menu's first frame
    }
    // Has to find hidden objects too: the titles and the hamster are asked for their state while
    // switched off.
    Node* obj(const char* path) { return Objects::find(path); }
    float hamsterX() { return obj("/Xomyak")->transform().position().x; }
    /// Runs to game time t.
    void until(float t) { rt.run(t - static_cast<float>(rt->time())); }
};

}  // namespace

TEST_F(Opening, FullOpeningBringsTitlesWordButtonsThenTheHamster) {
    load(true);
    rt.frames(1);
    EXPECT_FLOAT_EQ(obj("/Nadpis1")->transform().position().y, -4.f) << "titles wait below";
    EXPECT_FLOAT_EQ(obj("/Nadpis1")->transform().localScale().x, 2.f);
    EXPECT_FLOAT_EQ(obj("/Nadpis2")->transform().localPosition().y, -8.f);
    EXPECT_FLOAT_EQ(menu->xomyakFinPos(), 12.f);

    // Times given to until are absolute, so they must rise through a test. The first title is due
    // at 1 s, the second at 1.5 s, the word's fall at 2 s.
    until(0.95f);
    EXPECT_FALSE(obj("/Nadpis1")->liveSelf());
    until(1.05f);
    EXPECT_TRUE(obj("/Nadpis1")->liveSelf());
    EXPECT_FALSE(obj("/Nadpis2")->liveSelf());
    until(1.55f);
    EXPECT_TRUE(obj("/Nadpis2")->liveSelf());
    EXPECT_EQ(obj("/Veselo")->get<PhysicsBody>()->bodyType(), BodyType::Static);
    until(2.05f);
    EXPECT_EQ(obj("/Veselo")->get<PhysicsBody>()->bodyType(), BodyType::Dynamic) << "the word falls";
    EXPECT_NEAR(obj("/Nadpis1")->transform().position().y, 3.75f, 1e-4f);

    // The hamster's start and the buttons' animators share one cue: before 4.5 s he stands at -10
    // and the animator is off.
    until(4.45f);
    EXPECT_FLOAT_EQ(hamsterX(), -10.f);
    EXPECT_FALSE(obj("/Knopki/GlavnayaKnopka")->get<Animator>()->enabled());
    until(4.55f);
    EXPECT_GT(hamsterX(), -10.f) << "the hamster sets off at 4.5 s";
    EXPECT_NEAR(obj("/Knopki")->transform().position().x, 0.f, 1e-3f);
    EXPECT_TRUE(obj("/Knopki/GlavnayaKnopka")->get<Animator>()->enabled());
    until(5.6f);
    EXPECT_NEAR(obj("/Knopki/KnopkaMenuIgr")->transform().localPosition().x, 3.f, 1e-3f);
    EXPECT_NEAR(obj("/Knopki/KnopkaRaskraski")->transform().localPosition().x, -3.f, 1e-3f);
    EXPECT_NEAR(obj("/Knopki/KnopkaRaskraski")->transform().localScale().x, 1.f, 1e-3f);
    // He is hidden 2 s after setting off, already at 12, the end point xomyakFinPos gave on the
    // first frame.
    until(6.45f);
    EXPECT_TRUE(obj("/Xomyak")->liveSelf());
    until(6.55f);
    EXPECT_FALSE(obj("/Xomyak")->liveSelf()) << "hidden at 6.5 s";
    EXPECT_NEAR(hamsterX(), 12.f, 1e-3f);
    EXPECT_NEAR(obj("/KnopkaMusic")->transform().position().y, -3.9f, 1e-3f);
}

TEST_F(Opening, ShortOpeningMovesOnlyTheHamsterAndTheOtherButtons) {
    load(false);
    // Five other buttons, so the fifth one's delay shows.
    std::vector<ObjRef> buttons;
    for (int i = 0; i < 5; ++i) {
        Node* b = Objects::create("Extra" + std::to_string(i));
        b->transform().setPosition({static_cast<float>(i), -6, 0});
        buttons.push_back(b);
    }
    // Both lists go by the same index, one target height for each button, and are filled before
    // the menu's first frame.
    menu->drugieKnopki = buttons;
    menu->posYdrugieknopki = {-3, -3, -3, -3, -3};
    rt.frames(1);
    EXPECT_FLOAT_EQ(obj("/Nadpis1")->transform().position().y, 3.75f) << "titles not touched";

    until(0.95f);
    EXPECT_FLOAT_EQ(hamsterX(), -10.f);
    until(1.05f);
    EXPECT_GT(hamsterX(), -10.f) << "the hamster sets off at 1 s";
    // The fifth button is due at 1 + 1.6 = 2.6 s; the fourth must already be moving, which shows
    // that the delays are staggered.
    until(2.55f);
    EXPECT_FLOAT_EQ(buttons[4]->transform().position().y, -6.f);
    EXPECT_GT(buttons[3]->transform().position().y, -6.f);
    until(2.65f);
    EXPECT_GT(buttons[4]->transform().position().y, -6.f) << "the fifth starts 1.6 s after the hamster";
    // The run takes 2 s here as well: off at 1 s, hidden at 3 s.
    until(2.95f);
    EXPECT_TRUE(obj("/Xomyak")->liveSelf());
    until(3.05f);
    EXPECT_FALSE(obj("/Xomyak")->liveSelf());
    until(4.0f);
    EXPECT_NEAR(buttons[4]->transform().position().y, -3.f, 1e-3f);
    EXPECT_FLOAT_EQ(obj("/Knopki")->transform().position().x, 18.f) << "the button group is not moved";
    EXPECT_FALSE(obj("/Nadpis1")->liveSelf());
    EXPECT_FALSE(obj("/Knopki/GlavnayaKnopka")->get<Animator>()->enabled());
}

TEST_F(Opening, BackKeyQuitsAtOnceEvenDuringTheOpening) {
    load(true);
    // Half a second in, the first title has not appeared yet. One press must be enough, and no
    // toast may come up.
    rt.run(0.5f);
    rt.pressBack();
    rt.frames(1);
    EXPECT_TRUE(rt.device().quitRequested());
    EXPECT_TRUE(rt.device().toasts.empty());
}

TEST_F(Opening, SecondLoadOfMainKeepsOnePlayerAndItsSwitch) {
    load(true);
    rt.frames(1);
    FonovayaMusica* first = FonovayaMusica::instance.get();
    // Turned off so that the kept player can be told from a new one by its state as well as by its
    // address.
    first->IzmenitNastroyku();  // off
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    // One frame lets the second scene's own copies of the lasting objects go before they are
    // counted.
    rt.frames(1);
    EXPECT_EQ(rt.count("FonovayaMusica"), 1u);
    EXPECT_EQ(rt.count("Nastroiki"), 1u);
    EXPECT_EQ(rt.count("RemoteSettingProvider"), 1u);
    EXPECT_EQ(FonovayaMusica::instance.get(), first);
    EXPECT_FALSE(first->musicOn);
    EXPECT_FALSE(first->source()->isPlaying());
    EXPECT_TRUE(Objects::find("/KnopkaMusic/PalkaOff")->liveSelf()) << "the new menu's button shows off";
}
