/*
 * Loads the shipped Smeshivanie and Mashina scenes through a TestRuntime and checks that the data
 * set up in them fits what the components expect. The fixture loads a scene, runs one frame and
 * takes the controller from its static instance; the tests then walk its arrays and the node tree
 * beneath each picture. Several of those arrays are indexed by colour number or run in parallel,
 * so lengths are asserted before elements are read. The last suite loads the mixing scene again at
 * different screen sizes and measures the space between the drawn boxes of the back arrow and the
 * brushes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/Game.h"
#include "painting/ColormixKistiController.h"
#include "painting/KrasimMashinu.h"
#include "painting/RaskrasMenyaColormix.h"
#include "platform/Api.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/Shapes.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Holds a runtime with the mixing scene loaded and one frame run. k is borrowed from the scene, so
// it is good only while rt lives and the scene stays loaded.
struct SmeshivanieSceneTest : ::testing::Test {
    void SetUp() override {
        registerGame();
        ASSERT_TRUE(rt->scenes().loadNow("Smeshivanie")) << rt->scenes().lastError();
        rt->frame(1.f / 60);
        k = ColormixKistiController::instance.get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // k without checking it again.
        ASSERT_TRUE(k);
    }
    test::TestRuntime rt;
    ColormixKistiController* k = nullptr;
};

// The controller trusts the scene: counts, paints, sprites, clips and formulas must agree with it.
TEST_F(SmeshivanieSceneTest, EachPictureOffersThePaintsItsRegionsNeedWithAFormula) {
    ASSERT_GE(k->massivKartinok.size(), 4u);
    // The loop below uses one index for both arrays, so equal lengths are what keeps
    // massivFormul[i] in range.
    ASSERT_EQ(k->massivFormul.size(), k->massivKartinok.size());
    std::set<int> paintCounts;
    std::set<MyColors> paints, mixes;
    for (std::size_t i = 0; i < k->massivKartinok.size(); ++i) {
        const auto& p = k->massivKartinok[i];
        Node* pic = p.kartinka.get();
        ASSERT_TRUE(pic) << i;
        SCOPED_TRACE(pic->path());
        // At the start picture 0 and its formula are on and the others are off.
        EXPECT_EQ(pic->liveSelf(), i == 0);
        EXPECT_TRUE(pic->get<Animator>()) << "the refresh plays its \"empty\" clip";
        Node* f = k->massivFormul[i].get();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->liveSelf(), i == 0);
        EXPECT_TRUE(f->get<SpriteView>() && f->get<SpriteView>()->sprite);
        EXPECT_NEAR(f->transform().localPosition().y, i == 0 ? 0.f : -2.f, 1e-5f) << "formulas rise into place";

        // The count is stored beside the list it counts. A paint added to one and not the other
        // would leave a slot unused or read past the end, and there can be no more paints than
        // brush slots.
        EXPECT_EQ(p.kolichestvoCvetov, static_cast<int>(p.massivCvetovKistey.size()));
        EXPECT_LE(p.kolichestvoCvetov, static_cast<int>(k->massivKistey.size()));
        paintCounts.insert(p.kolichestvoCvetov);
        for (MyColors c : p.massivCvetovKistey) {
            paints.insert(c);
            // A colour's number is its index into both the brush sprites and the spoken clips, so
            // each range check has to come before the element is read.
            const auto ci = static_cast<std::size_t>(c);
            ASSERT_LT(ci, k->massivSpritovKistey.size());
            EXPECT_TRUE(k->massivSpritovKistey[ci]) << "a brush picture for every paint";
            ASSERT_LT(ci, k->massivKlipovCvetov.size());
            EXPECT_TRUE(k->massivKlipovCvetov[ci]) << "every paint is named";
        }
        auto regions = pic->getAllBelow<RaskrasMenyaColormix>(true);
        EXPECT_EQ(p.kolichestvoObektov, static_cast<int>(regions.size()));
        for (RaskrasMenyaColormix* r : regions) {
            Node* o = r->node();
            SCOPED_TRACE(o->path());
            EXPECT_TRUE(o->get<SpriteView>());
            EXPECT_TRUE(o->get<BodyShape>());
            EXPECT_TRUE(o->get<Outline>());
            const auto& slots = p.massivCvetovKistey;
            // A region can be mixed only from paints on offer with its own picture, so both of its
            // paints are looked up in this picture's list and not in the set gathered over all
            // pictures.
            EXPECT_NE(std::find(slots.begin(), slots.end(), r->kistColor1), slots.end()) << "its first paint is here";
            EXPECT_NE(std::find(slots.begin(), slots.end(), r->kistColor2), slots.end()) << "its second paint is here";
            mixes.insert(r->kistMyColor);
            const auto mi = static_cast<std::size_t>(r->kistMyColor);
            ASSERT_LT(mi, k->massivKlipovCvetov.size());
            ASSERT_TRUE(k->massivKlipovCvetov[mi]);
            EXPECT_NE(k->massivKlipovCvetov[mi]->name.find("painting/mix_"), std::string::npos)
                << "the mix is spoken as what came out";
            EXPECT_NE(r->cvet1, r->moyCvet);
            EXPECT_NE(r->cvet2, r->moyCvet);
        }
    }
    // Compares the whole set, so each of the three counts must occur and no other may: pictures
    // with 3, 3, 4 and 5 paints pass, while adding one with 2, or losing the only 5, fails.
    EXPECT_EQ(paintCounts, (std::set<int>{3, 4, 5})) << "the column is laid out for three, four and five paints";
    // Paints and mixes index the same clip array, so a colour has room for a single clip. Both
    // sets span all pictures: a mix in one picture may not be a paint in another either.
    for (MyColors m : mixes) EXPECT_FALSE(paints.count(m)) << "one clip per colour: a paint is never a mix too";
}

TEST_F(SmeshivanieSceneTest, EveryBrushSlotChoosesItsOwnSlot) {
    ASSERT_EQ(k->massivKistey.size(), 5u);
    for (std::size_t i = 0; i < k->massivKistey.size(); ++i) {
        Node* b = k->massivKistey[i].get();
        ASSERT_TRUE(b) << i;
        auto* button = b->get<Button>();
        ASSERT_TRUE(button);
        ASSERT_EQ(button->whenTapped.size(), 1u);
        // The scene stores the handler as a string, which the compiler cannot check, so renaming
        // the method has to show up here.
        EXPECT_EQ(button->whenTapped[0].method, "NajaliKist");
        EXPECT_EQ(button->whenTapped[0].target.get(), k->node());
        // The argument is a variant. get_if gives null when it holds another type, so an int or a
        // string in the scene fails here; slot 3 must carry 3 as a float.
        const float* arg = std::get_if<float>(&button->whenTapped[0].arg);
        ASSERT_TRUE(arg);
        EXPECT_EQ(static_cast<std::size_t>(*arg), i);
    }
    EXPECT_TRUE(k->informaciaAus.get() && k->informaciaAus.get()->isPlaying()) << "the instructions open the scene";
}

TEST(MashinaScene, TheCarIsOneLineOfThirtyPointsOrMoreWithItsColoursAndSound) {
    registerGame();
    test::TestRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("Mashina")) << rt->scenes().lastError();
    rt->frame(1.f / 60);
    Node* car = Objects::find("/Mashina");
    ASSERT_TRUE(car);
    auto* m = car->get<KrasimMashinu>();
    auto* lr = car->get<Polyline>();
    ASSERT_TRUE(m && lr);
    EXPECT_GE(m->points().size(), 30u);
    ASSERT_GE(m->massivCvetov.size(), 3u);
    EXPECT_EQ(lr->startColor, m->massivCvetov[0]) << "the scene draws the car in the first colour";
    EXPECT_EQ(lr->endColor, m->massivCvetov[0]);
    auto* aus = car->get<SoundPlayer>();
    ASSERT_TRUE(aus && aus->clip);
    auto* tap = car->get<TouchBindings>();
    ASSERT_TRUE(tap);
    ASSERT_EQ(tap->whenTapped.size(), 1u);
    EXPECT_EQ(tap->whenTapped[0].method, "NajaliMashinku");
    EXPECT_EQ(tap->whenTapped[0].target.get(), car);
}

}  // namespace

namespace {

// The back arrow stands beside the column of brushes: at every shape a finger going for the top
// brush's tip must not land on the arrow, so the two drawings keep a gap.
class SmeshivanieShapes : public ::testing::TestWithParam<test::ScreenShape> {};

// Runs once for each screen shape that test::screenShapes() returns.
TEST_P(SmeshivanieShapes, TheBackArrowKeepsClearOfTheBrushes) {
    registerGame();
    test::TestRuntime rt;
    // The size is set before the scene loads, so the scene is laid out for this shape from its
    // first frame.
    rt->setScreenSize(GetParam().w, GetParam().h);
    ASSERT_TRUE(rt->scenes().loadNow("Smeshivanie")) << rt->scenes().lastError();
    rt.run(3.f);  // the brushes have come in
    // Gives the lower and upper corners of a sprite's drawn box in world units. The scale is taken
    // without its sign, since a mirrored sprite would otherwise swap its corners: centre 2, half
    // width 1 and scale -0.5 give 1.5 to 2.5.
    auto box = [](const SpriteView& sr) {
        const Vec3 p = sr.node()->transform().position();
        const Vec2 h = sr.drawSize() * 0.5f;
        const Vec3 s = sr.node()->transform().worldScale();
        return std::pair<Vec2, Vec2>{{p.x - h.x * std::fabs(s.x), p.y - h.y * std::fabs(s.y)},
                                     {p.x + h.x * std::fabs(s.x), p.y + h.y * std::fabs(s.y)}};
    };
    const auto backArrow = box(*Objects::find("/Strelka_Nazad")->get<SpriteView>());
    int brushes = 0;
    for (Node* brush : Objects::find("/Kisti")->children()) {
        const SpriteView* sr = brush->get<SpriteView>();
        if (!brush->liveInTree() || !sr->sprite) continue;
        ++brushes;
        const auto b = box(*sr);
        // The gap along x, negative when the boxes overlap there. An arrow from 0 to 1 and a brush
        // from 1.5 to 2.5 give max(0 - 2.5, 1.5 - 1) = 0.5.
        const float dx = std::max(backArrow.first.x - b.second.x, b.first.x - backArrow.second.x);
        const float dy = std::max(backArrow.first.y - b.second.y, b.first.y - backArrow.second.y);
        // Boxes are apart as soon as one axis separates them, so the larger gap counts: 0.5 across
        // and -0.2 up still passes.
        EXPECT_GE(std::max(dx, dy), 0.3f) << brush->path() << " against the back arrow";
    }
    // Slots that are off or have no sprite are skipped above, so without this the test would pass
    // with nothing measured.
    EXPECT_GT(brushes, 0);
}

// The lambda turns the shape's name into the test's suffix. GoogleTest wants these suffixes unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, SmeshivanieShapes, ::testing::ValuesIn(test::screenShapes()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
