/*
 * Checks the painting game in which two paints make a third, by running the real controller and
 * regions in a small scene built from JSON text. The fixture loads three pictures with three, four
 * and five paints, then the tests choose brush slots, touch regions and press the arrows or the
 * refresh. Chosen paint, slides and per-picture counts live in the controller, while each region
 * remembers which of its two paints it has had. Movements and tints take time, so a test must run
 * the clock far enough before it reads a position or colour. Sounds laid over others and animation
 * triggers are read from the trace events collected since the last clearing.
 */
#include "painting/ColormixKistiController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "painting/RaskrasMenyaColormix.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Builds one region that turns mix after p1 and p2 have both been applied. The two tints are red
// and blue for whatever paints are passed, so a test can tell from the colour which half of the
// pair was applied. Passing the same paint twice makes a region that needs one touch.
std::string region(const char* name, float x, const char* p1, const char* p2, const char* mix, const char* mixHex) {
    return std::string(R"({"name": ")") + name + R"(", "pos": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "SpriteView", "color": "#EEEEEE", "drawOrder": 10},
      {"type": "Outline", "color": ")" +
           mixHex + R"("},
      {"type": "BoxShape", "size": [1.5, 1.5]},
      {"type": "RaskrasMenyaColormix", "kistColor1": ")" +
           p1 + R"(", "kistColor2": ")" + p2 + R"(", "kistMyColor": ")" + mix + R"(",
       "cvet1": "#FF0000", "cvet2": "#0000FF", "moyCvet": ")" +
           mixHex + R"("}]})";
}

// Only picture 0 starts active; the controller shows the others when an arrow brings them in. The
// Animator is there to receive the "empty" trigger of a refresh.
std::string picture(int i, const std::string& regions) {
    return R"({"name": "P)" + std::to_string(i) + R"(", "active": )" + (i == 0 ? "true" : "false") +
           R"(, "components": [{"type": "Animator", "controller": "anim:painting/kartinka"}], "children": [)" +
           regions + "]}";
}

// Formula 0 starts in place at height 0, the others hidden at -2, the height from which they come
// up.
std::string formula(int i) {
    return R"({"name": "F)" + std::to_string(i) + R"(", "active": )" + (i == 0 ? "true" : "false") +
           R"(, "pos": [0, )" + (i == 0 ? "0" : "-2") + "]}";
}

// Three pictures: three paints (orange, green and a one-paint yellow region), four paints, five paints.
std::string fixture() {
    // Both lists are looked up by colour value, so the names below must stand in the order of
    // MyColors. Moving one would make a brush speak or show another paint.
    std::string voices, sprites;
    for (const char* v : {"beli", "cherni", "seri", "korichnevi", "fioletovi", "goluboy", "sini", "zeleni", "jelti",
                          "oranjevi", "krasni", "rozovi"}) {
        voices += std::string(voices.empty() ? "" : ", ") + "\"audio:voice/" + v + "\"";
        // White and grey have no brush drawing here. The null keeps their place in the list, so
        // that the colours after them do not shift.
        const bool drawn = std::string(v) != "beli" && std::string(v) != "seri";
        sprites += std::string(sprites.empty() ? "" : ", ") +
                   (drawn ? "\"art:painting/kist_" + std::string(v) + "\"" : "null");
    }
    // Three regions 1.5 wide at -3, 0 and 3 do not overlap. Their number has to equal
    // kolichestvoObektov of picture 0, since the applause comes when the count of finished regions
    // reaches it.
    const std::string p0 = region("Oranj", -3, "Krasni", "Jelti", "Oranjevi", "#FB8C00") + ", " +
                           region("Zelen", 0, "Sini", "Jelti", "Zeleni", "#43A047") + ", " +
                           region("Jelt", 3, "Jelti", "Jelti", "Jelti", "#FFD600");
    const std::string p1 = region("Roz", 0, "Krasni", "Beli", "Rozovi", "#F48FB1");
    const std::string p2 = region("Ser", 0, "Cherni", "Beli", "Seri", "#9E9E9E");
    // massivCvetovKistey maps brush slots to paints separately for each picture: slot 1 is yellow
    // in the first and white in the other two. The player on Info starts on waking, so that a
    // chosen brush has instructions to stop.
    return R"({"objects": [
      {"name": "Cam", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Info", "components": [{"type": "SoundPlayer", "clip": "audio:voice/molodec", "playOnWake": true}]},
      {"name": "K", "components": [{"type": "SoundPlayer"}, {"type": "ColormixKistiController",
        "eaysyType": "easeOutBack", "aplodismenti": "audio:sfx/applause",
        "massivKlipovCvetov": [)" +
           voices + R"(],
        "massivSpritovKistey": [)" +
           sprites + R"(],
        "massivKistey": ["/Kisti/K0", "/Kisti/K1", "/Kisti/K2", "/Kisti/K3", "/Kisti/K4"],
        "massivKartinok": [
          {"kolichestvoCvetov": 3, "kolichestvoObektov": 3, "massivCvetovKistey": ["Krasni", "Jelti", "Sini"], "kartinka": "/Pics/P0"},
          {"kolichestvoCvetov": 4, "kolichestvoObektov": 1, "massivCvetovKistey": ["Krasni", "Beli", "Sini", "Jelti"], "kartinka": "/Pics/P1"},
          {"kolichestvoCvetov": 5, "kolichestvoObektov": 1, "massivCvetovKistey": ["Cherni", "Beli", "Krasni", "Jelti", "Sini"], "kartinka": "/Pics/P2"}],
        "massivFormul": ["/Formuli/F0", "/Formuli/F1", "/Formuli/F2"],
        "informaciaAus": "/Info"}]},
      {"name": "Pics", "pos": [1, 1], "children": [)" +
           picture(0, p0) + ", " + picture(1, p1) + ", " + picture(2, p2) + R"(]},
      {"name": "Formuli", "pos": [1, -3.5], "children": [)" +
           formula(0) + ", " + formula(1) + ", " + formula(2) + R"(]},
      {"name": "Kisti", "pos": [-5.5, 0], "children": [
        {"name": "K0", "components": [{"type": "SpriteView"}]}, {"name": "K1", "components": [{"type": "SpriteView"}]},
        {"name": "K2", "components": [{"type": "SpriteView"}]}, {"name": "K3", "components": [{"type": "SpriteView"}]},
        {"name": "K4", "components": [{"type": "SpriteView"}]}]}
    ]})";
}

// Gives each test its own runtime and scene. k and aus are plain pointers to components of /K and
// end with that object.
struct ColormixTest : ::testing::Test {
    test::TestRuntime rt;
    ColormixKistiController* k = nullptr;
    SoundPlayer* aus = nullptr;
    std::vector<nlohmann::json> events;

    void SetUp() override {
        // The game's component types must be registered before the scene is loaded, because the
        // JSON names them. The trace sink is set before loading too, so events from the loading
        // itself are already in the list.
        registerGame();
        rt->trace().setSink([this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
        std::vector<Node*> roots;
        LoadError err;
        ASSERT_TRUE(SceneLoader(*rt).loadScene("smeshivanie.json", nlohmann::json::parse(fixture()), roots, err))
            << err.text();
        rt->frame(1.f / 60);  // start(): measures the screen, lays out the first picture's brushes
        k = Objects::find("/K")->get<ColormixKistiController>();
        aus = Objects::find("/K")->get<SoundPlayer>();
        ASSERT_EQ(ColormixKistiController::instance.get(), k);
    }

    Node* obj(const std::string& path) { return Objects::find(path); }
    Node* brush(int i) { return obj("/Kisti/K" + std::to_string(i)); }
    Node* formula(int i) { return obj("/Formuli/F" + std::to_string(i)); }
    RaskrasMenyaColormix* reg(int p, const char* name) {
        return obj("/Pics/P" + std::to_string(p) + "/" + name)->get<RaskrasMenyaColormix>();
    }
    // Calls the region's handler directly, past the pointer and the hit test, so a region can be
    // touched even while its picture is sliding away.
    void touch(RaskrasMenyaColormix* r) {
        PointerEvent e;
        r->onPress(e);
    }
    int count(int p) const { return k->massivKartinok[static_cast<std::size_t>(p)].kolichestvoRaskrashen; }
    // Gives an empty string when the voice has ended or nothing was set, so comparing with a name
    // also checks that it is sounding.
    std::string spoken() const { return aus->clip && aus->isPlaying() ? aus->clip->name : ""; }
    // Counts the applause started since the events were last cleared, then drops all collected
    // events. A second call therefore starts from zero, and triggers not looked at before it are
    // lost.
    int applause() {
        int n = 0;
        for (auto& e : events)
            if (e["ev"] == "overlay" && e.value("clip", "") == "sfx/applause") ++n;
        events.clear();
        return n;
    }
    static Color colourOf(RaskrasMenyaColormix* r) { return r->node()->get<SpriteView>()->color; }
    static float outlineOf(RaskrasMenyaColormix* r) { return r->node()->get<Outline>()->color.a; }
    // Compares without alpha. The tolerance of 0.01 is more than one step of a colour byte, about
    // 0.004.
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    /// Chooses the brush slot that holds this paint on the shown picture.
    void choose(MyColors paint) {
        // In this game NajaliKist takes a slot number and not a colour, so the paint is looked up
        // among the slots of the picture now shown.
        const auto& slots = k->massivKartinok[static_cast<std::size_t>(k->currentPictureIndex())].massivCvetovKistey;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == paint) {
                k->NajaliKist(static_cast<int>(i));
                return;
            }
        // A failure here leaves only this helper; the calling test goes on with the paint it had.
        FAIL() << "no brush for that paint";
    }
};

TEST_F(ColormixTest, TheColumnOfBrushesFollowsThePictureCountOfPaints) {
    struct Case {
        int picture;
        std::vector<float> heights;
        float scale;
        std::vector<MyColors> paints;
    };
    // The columns are centred on 0: three brushes stand 2.5 apart, four 2.2 apart at scale 0.9,
    // and five 1.2 apart at 0.8. The cases share one controller and each moves on by one picture,
    // so they must stay in picture order.
    const Case cases[] = {
        {0, {2.5f, 0, -2.5f}, 1.0f, {MyColors::Krasni, MyColors::Jelti, MyColors::Sini}},
        {1, {3.3f, 1.1f, -1.1f, -3.3f}, 0.9f, {MyColors::Krasni, MyColors::Beli, MyColors::Sini, MyColors::Jelti}},
        {2,
         {2.4f, 1.2f, 0, -1.2f, -2.4f},
         0.8f,
         {MyColors::Cherni, MyColors::Beli, MyColors::Krasni, MyColors::Jelti, MyColors::Sini}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("picture " + std::to_string(c.picture));
        if (c.picture > 0) k->NextButtonClick();
        ASSERT_EQ(k->currentPictureIndex(), c.picture);
        const auto n = c.heights.size();
        // All five brush objects go back to the waiting height on a change, also those the picture
        // has no paint for, which are hidden.
        for (std::size_t i = 0; i < 5; ++i) {
            Node* b = brush(static_cast<int>(i));
            EXPECT_EQ(b->liveSelf(), i < n) << i;
            EXPECT_NEAR(b->transform().localPosition().y, -6, 1e-4f) << "every brush waits below: " << i;
        }
        // Slot 0 arrives first (0.2 s delay, 0.4 s flight); the last one is still on its way then.
        rt.run(0.61f);
        EXPECT_NEAR(brush(0)->transform().localPosition().y, c.heights[0], 1e-3f);
        EXPECT_LT(brush(static_cast<int>(n) - 1)->transform().localPosition().y, -4.f);
        // The brushes set off one after another, so the wait grows by 0.2 s for each. With three
        // it is 0.7 s, 1.31 s in all, which also outlasts the slide; an arrow pressed during a
        // slide would be ignored.
        rt.run(0.2f * static_cast<float>(n) + 0.1f);
        for (std::size_t i = 0; i < n; ++i) {
            Node* b = brush(static_cast<int>(i));
            SCOPED_TRACE(i);
            EXPECT_NEAR(b->transform().localPosition().y, c.heights[i], 1e-3f);
            EXPECT_NEAR(b->transform().localPosition().x, 0, 1e-4f);
            EXPECT_NEAR(b->transform().localScale().x, c.scale, 1e-5f);
            EXPECT_NEAR(b->transform().localScale().y, c.scale, 1e-5f);
            EXPECT_EQ(b->get<SpriteView>()->sprite, k->massivSpritovKistey[static_cast<std::size_t>(c.paints[i])]);
        }
    }
}

TEST_F(ColormixTest, AWiderSpacingSpreadsFiveBrushes) {
    // The spacing is read when the column is laid out, so it must be set before the picture
    // change. Brush i of five then stands at (2 - i) times the spacing: slot 0 at 3.0, slot 4 at
    // -3.0.
    k->spacing = 1.5f;
    k->BackButtonClick();  // from the first picture to the last, of five paints
    // The last of five brushes starts after 1.0 s and flies for 0.4 s, so 1.5 s covers the whole
    // column.
    rt.run(1.5f);
    const float expected[] = {3.0f, 1.5f, 0, -1.5f, -3.0f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(brush(i)->transform().localPosition().y, expected[i], 1e-3f) << i;
}

TEST_F(ColormixTest, ABrushStopsTheInstructionsSpeaksItsPaintAndTilts) {
    SoundPlayer* info = obj("/Info")->get<SoundPlayer>();
    // Without this check a player that never started would pass for one that the brush had
    // stopped.
    ASSERT_TRUE(info->isPlaying());
    k->NajaliKist(1);  // slot 1 of the first picture holds yellow
    EXPECT_FALSE(info->isPlaying());
    EXPECT_EQ(k->tekCvet, MyColors::Jelti);
    EXPECT_EQ(spoken(), "voice/jelti");
    rt.run(0.45f);
    EXPECT_NEAR(brush(1)->transform().localRotationZ(), 25, 1e-3f);
    EXPECT_EQ(k->chosenBrush(), brush(1));

    // The chosen brush again: the name goes on, no new start.
    const float into = aus->time();
    k->NajaliKist(1);
    rt.run(0.1f);
    EXPECT_GT(aus->time(), into);

    // Another: the first turns back upright, the new one tilts, its paint is named.
    k->NajaliKist(0);
    EXPECT_EQ(spoken(), "voice/krasni");
    EXPECT_LT(aus->time(), 0.01f);
    rt.run(0.45f);
    EXPECT_NEAR(brush(1)->transform().localRotationZ(), 0, 1e-3f);
    EXPECT_NEAR(brush(0)->transform().localRotationZ(), 25, 1e-3f);

    // A slot beyond the picture's paints is hidden and chooses nothing.
    k->NajaliKist(3);
    EXPECT_EQ(k->tekCvet, MyColors::Krasni);
    EXPECT_EQ(k->chosenBrush(), brush(0));
}

TEST_F(ColormixTest, TwoPaintsInEitherOrderMakeTheMixAndSpeakIt) {
    // tint is the colour after the first touch. It follows the paint's place in the region's pair:
    // red is the first of the pair and gives cvet1, yellow is the second and gives cvet2, which is
    // blue here.
    struct Case {
        MyColors first, second;
        Color tint;
        bool firstFlag;
    };
    const Case cases[] = {{MyColors::Krasni, MyColors::Jelti, Color(1, 0, 0), true},
                          {MyColors::Jelti, MyColors::Krasni, Color(0, 0, 1), false}};
    RaskrasMenyaColormix* r = reg(0, "Oranj");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstFlag ? "red first" : "yellow first");
        // The second case uses the same region, which must be empty again. The wait lets the
        // clearing finish, and applause() is called only to drop the earlier events.
        k->ObnovitClick();
        rt.run(0.6f);
        applause();

        choose(c.first);
        touch(r);
        // hasFirst and hasSecond stand for the two places in the pair and not for the order of
        // touching, so yellow alone sets only hasSecond.
        EXPECT_EQ(r->hasFirst(), c.firstFlag);
        EXPECT_EQ(r->hasSecond(), !c.firstFlag);
        EXPECT_FALSE(r->isFinished());
        rt.run(0.5f);
        EXPECT_FALSE(near(colourOf(r), c.tint)) << "the tint takes a second";
        // Together with the 0.5 s above this makes 1.05 s, just past the one second of the tint.
        // The outline stays visible until the region is finished.
        rt.run(0.55f);
        EXPECT_TRUE(near(colourOf(r), c.tint));
        EXPECT_NEAR(outlineOf(r), 1, 1e-3f);
        ASSERT_TRUE(aus->clip);
        EXPECT_NE(aus->clip->name, "voice/oranjevi") << "the first paint names no mix";
        EXPECT_EQ(count(0), 0);

        choose(c.second);
        touch(r);
        EXPECT_TRUE(r->isFinished());
        EXPECT_EQ(spoken(), "voice/oranjevi");
        EXPECT_EQ(count(0), 1);
        rt.run(0.85f);
        EXPECT_TRUE(near(colourOf(r), r->moyCvet));
        EXPECT_NEAR(outlineOf(r), 0, 1e-3f);
        // One finished region of three must not bring the applause.
        EXPECT_EQ(applause(), 0);

        touch(r);  // finished: no second count
        EXPECT_EQ(count(0), 1);
    }
}

TEST_F(ColormixTest, APaintOutsideTheRegionsPairOrNoPaintDoesNothing) {
    RaskrasMenyaColormix* r = reg(0, "Oranj");
    const Color before = colourOf(r);
    touch(r);  // no brush yet
    // Blue belongs to the picture but not to this region's pair of red and yellow, so neither flag
    // may be set and the colour must stay.
    choose(MyColors::Sini);
    touch(r);
    rt.run(1.1f);
    EXPECT_FALSE(r->hasFirst());
    EXPECT_FALSE(r->hasSecond());
    EXPECT_FALSE(r->isFinished());
    EXPECT_TRUE(near(colourOf(r), before));

    // The same first paint twice only tints again.
    choose(MyColors::Krasni);
    touch(r);
    rt.run(1.1f);
    touch(r);
    rt.run(1.1f);
    EXPECT_TRUE(r->hasFirst());
    EXPECT_FALSE(r->isFinished());
    EXPECT_EQ(count(0), 0);
}

TEST_F(ColormixTest, ARegionOfOnePaintTwiceIsFinishedByOneTouchAndTheLastBringsApplause) {
    // Both places of this region's pair are yellow, so a single touch fills them and finishes it.
    choose(MyColors::Jelti);
    touch(reg(0, "Jelt"));
    EXPECT_TRUE(reg(0, "Jelt")->isFinished());
    EXPECT_EQ(spoken(), "voice/jelti");
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(applause(), 0);

    // Yellow is still the chosen paint, since painting does not use it up. It is the second of
    // this region's pair, and blue then completes the green.
    touch(reg(0, "Zelen"));
    choose(MyColors::Sini);
    touch(reg(0, "Zelen"));
    EXPECT_EQ(spoken(), "voice/zeleni");
    EXPECT_EQ(applause(), 0);

    choose(MyColors::Krasni);
    touch(reg(0, "Oranj"));
    choose(MyColors::Jelti);
    touch(reg(0, "Oranj"));
    // The third region reaches the picture's total. The applause is laid over the voice as a
    // one-shot, so the clip of the player is still the name of the mix. The earlier applause()
    // calls emptied the events, so the 1 counted here is new.
    EXPECT_EQ(count(0), 3);
    EXPECT_EQ(spoken(), "voice/oranjevi") << "the mix is named under the applause";
    EXPECT_EQ(applause(), 1);
}

TEST_F(ColormixTest, APictureChangeSwapsTheFormulaUprightsTheBrushAndResetsThePaint) {
    // One visible width plus 3 is the distance at which a picture is out of sight; the new one
    // enters from there.
    const float off = k->visibleWidth() + 3;
    RaskrasMenyaColormix* half = reg(0, "Oranj");
    choose(MyColors::Krasni);
    touch(half);
    // After 0.2 s the brush is still on its way to 25 degrees, so the change has to end a movement
    // under way as well as turn the brush back.
    rt.run(0.2f);
    ASSERT_GT(brush(0)->transform().localRotationZ(), 1.f);

    k->NextButtonClick();
    EXPECT_TRUE(k->moving());
    EXPECT_EQ(k->tekCvet, MyColors::NOCOLOR);
    EXPECT_EQ(k->chosenBrush(), nullptr);
    EXPECT_NEAR(brush(0)->transform().localRotationZ(), 0, 1e-5f) << "upright at once";
    EXPECT_FALSE(formula(0)->liveSelf());
    EXPECT_NEAR(formula(0)->transform().localPosition().y, -2, 1e-5f);
    EXPECT_TRUE(formula(1)->liveSelf());
    EXPECT_NEAR(obj("/Pics/P1")->transform().localPosition().x, off, 1e-3f);

    // At 0.25 s the slide is still running and both arrows must be refused, or the index would
    // leave 1. The next 0.3 s bring it to 0.55 s, when the slide is over.
    rt.run(0.25f);
    k->NextButtonClick();  // during the slide: ignored
    k->BackButtonClick();
    EXPECT_EQ(k->currentPictureIndex(), 1);
    rt.run(0.3f);
    EXPECT_FALSE(k->moving());
    EXPECT_FALSE(obj("/Pics/P0")->liveSelf());
    EXPECT_NEAR(obj("/Pics/P1")->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(formula(1)->transform().localPosition().y, 0, 1e-3f);

    // The paint was reset: the first touch does nothing.
    touch(reg(1, "Roz"));
    EXPECT_FALSE(reg(1, "Roz")->hasFirst());
    EXPECT_FALSE(reg(1, "Roz")->hasSecond());

    // Back to the first picture, then back again wraps to the last; the half-painted region kept its tint.
    k->BackButtonClick();
    rt.run(0.6f);
    EXPECT_EQ(k->currentPictureIndex(), 0);
    // Leaving a picture clears the chosen paint but not the regions: a half-painted one can be
    // finished later.
    EXPECT_TRUE(half->hasFirst());
    EXPECT_TRUE(near(colourOf(half), half->cvet1));
    EXPECT_TRUE(formula(0)->liveSelf());
    EXPECT_FALSE(formula(1)->liveSelf());
    k->BackButtonClick();
    rt.run(0.6f);
    EXPECT_EQ(k->currentPictureIndex(), 2);
    EXPECT_NEAR(obj("/Pics/P2")->transform().localPosition().x, 0, 1e-3f);
    EXPECT_TRUE(formula(2)->liveSelf());
}

TEST_F(ColormixTest, ARegionFinishedWhileItsPictureSlidesOutCountsForItsOwnPicture) {
    choose(MyColors::Krasni);
    touch(reg(0, "Oranj"));
    k->NextButtonClick();
    // The paint is set directly because the change has just reset it, and the brush slots now
    // belong to the new picture.
    k->tekCvet = MyColors::Jelti;  // a touch still lands on the old picture during the slide
    touch(reg(0, "Oranj"));
    // The count goes to the picture the region belongs to, not to the one that is current.
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 0);
}

TEST_F(ColormixTest, TheRefreshClearsOnlyTheShownPicture) {
    choose(MyColors::Jelti);
    touch(reg(0, "Jelt"));
    choose(MyColors::Krasni);
    touch(reg(0, "Oranj"));
    rt.run(1.1f);
    // Events from the painting are dropped, so the trigger found below can only come from the
    // refresh.
    events.clear();

    k->ObnovitClick();
    EXPECT_EQ(k->chosenBrush(), nullptr);
    EXPECT_NEAR(brush(0)->transform().localRotationZ(), 0, 1e-5f);
    EXPECT_EQ(count(0), 0);
    bool empty = false;
    for (auto& e : events)
        if (e["ev"] == "trigger" && e.value("obj", "") == "/Pics/P0" && e.value("name", "") == "empty") empty = true;
    EXPECT_TRUE(empty);
    rt.run(0.55f);
    // A finished, a half-painted and an untouched region must all end alike: no flags, the
    // fixture's grey EE and a visible outline.
    for (const char* name : {"Oranj", "Zelen", "Jelt"}) {
        RaskrasMenyaColormix* r = reg(0, name);
        SCOPED_TRACE(name);
        EXPECT_FALSE(r->isFinished());
        EXPECT_FALSE(r->hasFirst());
        EXPECT_FALSE(r->hasSecond());
        EXPECT_TRUE(near(colourOf(r), Color(0xEE / 255.f, 0xEE / 255.f, 0xEE / 255.f)));
        EXPECT_NEAR(outlineOf(r), 1, 1e-3f);
    }
    // The paint chosen last still paints, as in brush colouring.
    EXPECT_EQ(k->tekCvet, MyColors::Krasni);
}

TEST_F(ColormixTest, ANewSceneControllerTakesOverWhenTheOldSceneHasClosed) {
    // instance is a handle that reads as null once its object is destroyed, which leaves the place
    // free for the next scene's controller. k must not be used after this line.
    Objects::destroyNow(obj("/K"));
    EXPECT_EQ(ColormixKistiController::instance.get(), nullptr);
}

}  // namespace
