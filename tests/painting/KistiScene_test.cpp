/*
 * Loads the Kisti scene into a test runtime and checks that the data wired into it agrees with
 * itself, without playing a tap. The fixture opens the scene, runs one frame and takes the
 * controller from its static instance. One test walks from the pictures down to their regions, the
 * other from the brushes across to their buttons and spoken clips. Both lean on one rule: a
 * colour's number is also its index in the controller's arrays.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/Game.h"
#include "painting/KistiController.h"
#include "painting/RaskrasMenya.h"
#include "platform/Api.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct KistiSceneTest : ::testing::Test {
    // A fatal failure here keeps the test body from running, so the tests use k without checking
    // it again.
    void SetUp() override {
        registerGame();
        ASSERT_TRUE(rt->scenes().loadNow("Kisti")) << rt->scenes().lastError();
        rt->frame(1.f / 60);
        k = KistiController::instance.get();
        ASSERT_TRUE(k);
    }
    test::TestRuntime rt;
    KistiController* k = nullptr;
};

// The controller trusts the scene: counts, indices and clips must agree with what is in it.
TEST_F(KistiSceneTest, PicturesCountTheirRegionsAndOnlyTheFirstIsShown) {
    ASSERT_GE(k->massivKartinok.size(), 4u);
    for (std::size_t i = 0; i < k->massivKartinok.size(); ++i) {
        const Kartinka& p = k->massivKartinok[i];
        Node* pic = p.kartinka.get();
        ASSERT_TRUE(pic) << i;
        SCOPED_TRACE(pic->path());
        auto regions = pic->getAllBelow<RaskrasMenya>(true);
        EXPECT_EQ(p.kolichestvoObektov, static_cast<int>(regions.size()));
        EXPECT_GE(regions.size(), 4u);
        EXPECT_EQ(pic->liveSelf(), i == 0);
        EXPECT_TRUE(pic->get<Animator>()) << "the refresh plays its \"empty\" clip";
        for (RaskrasMenya* r : regions) {
            Node* o = r->node();
            SCOPED_TRACE(o->path());
            EXPECT_TRUE(o->get<SpriteView>());
            EXPECT_TRUE(o->get<BodyShape>());
            EXPECT_TRUE(o->get<Outline>());
            ASSERT_FALSE(o->children().empty());
            EXPECT_TRUE(o->children().front()->get<SpriteView>());
            // The paint's enum value picks the brush slot directly, so reordering either the enum
            // or the array breaks the pairing.
            const int c = static_cast<int>(r->kistColor);
            ASSERT_LT(c, static_cast<int>(k->massivKistey.size()));
            EXPECT_TRUE(k->massivKistey[static_cast<std::size_t>(c)].get()) << "a brush for every region's paint";
            EXPECT_NE(r->moyCvet, Color::white());
        }
    }
}

TEST_F(KistiSceneTest, EachBrushPassesItsOwnColourAndHasItsSpokenName) {
    int brushes = 0;
    for (std::size_t i = 0; i < k->massivKistey.size(); ++i) {
        Node* b = k->massivKistey[i].get();
        // An empty slot is allowed and skipped, but it still takes up an index, so later brushes
        // keep their colour numbers.
        if (!b) continue;
        ++brushes;
        SCOPED_TRACE(b->path());
        EXPECT_NEAR(b->transform().localPosition().y, 0, 1e-5f) << "brushes rest at local height 0";
        auto* button = b->get<Button>();
        ASSERT_TRUE(button);
        ASSERT_EQ(button->whenTapped.size(), 1u);
        EXPECT_EQ(button->whenTapped[0].method, "NajaliKist");
        EXPECT_EQ(button->whenTapped[0].target.get(), k->node());
        // The tap argument must be stored as a float, or get_if yields null; the brush in slot 3
        // has to send 3.
        const float* arg = std::get_if<float>(&button->whenTapped[0].arg);
        ASSERT_TRUE(arg);
        EXPECT_EQ(static_cast<std::size_t>(*arg), i);
        ASSERT_LT(i, k->massivKlipovCvetov.size());
        const SoundClip* name = k->massivKlipovCvetov[i];
        ASSERT_TRUE(name);
        // The clip name is the enum name in lower case: an enumerator spelled RED would need
        // voice/red.
        std::string expected = "voice/" + std::string(EnumNames<MyColors>::names[i]);
        for (char& ch : expected) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(name->name, expected);
    }
    EXPECT_GE(brushes, 8);
}

}  // namespace
