/*
 * Checks the colouring game in which each region takes one paint, by running the real controller
 * and regions in a small scene built from JSON text. A test chooses a brush, presses regions and
 * moves between three pictures, then reads the counts, positions and colours. The controller holds
 * the chosen paint, the raised brush and a count per picture; a region compares its own paint with
 * the chosen one when pressed. Changes are animated, so the clock must run before an end state is
 * read. One-shot sounds and animation triggers come from the trace events, which oneShots()
 * empties.
 */
#include "painting/KistiController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "painting/RaskrasMenya.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Three pictures of two regions each (a red one and a blue one), two brushes, fireworks.
std::string picture(int i) {
    // Builds one region with a white sprite, an outline in its final colour and a child Hint drawn
    // above it. Colouring has to change all three, which is why the checks below look at each of
    // them.
    auto region = [](const char* name, const char* paint, const char* colour, float x) {
        return std::string(R"({"name": ")") + name + R"(", "pos": [)" + std::to_string(x) +
               R"(, 0], "components": [
                 {"type": "SpriteView", "color": "#FFFFFF", "drawOrder": 10},
                 {"type": "Outline", "color": ")" +
               colour + R"("},
                 {"type": "BoxShape", "size": [2, 2]},
                 {"type": "RaskrasMenya", "kistColor": ")" +
               paint + R"(", "moyCvet": ")" + colour + R"("}],
               "children": [{"name": "Hint", "components": [{"type": "SpriteView", "drawOrder": 11}]}]})";
    };
    // Each picture has exactly two regions, as kolichestvoObektov says in the fixture: R at -3 for
    // the red brush and S at 3 for the blue one.
    return R"({"name": "P)" + std::to_string(i) + R"(", "active": )" + (i == 0 ? "true" : "false") +
           R"(, "components": [{"type": "Animator", "controller": "anim:painting/kartinka"}], "children": [)" +
           region("R", "Krasni", "#E53935", -3) + ", " + region("S", "Sini", "#1E4FD8", 3) + "]}";
}

std::string fixture() {
    // The clips are looked up by colour value, so the names must follow the order of MyColors.
    std::string voices;
    for (const char* v : {"beli", "cherni", "seri", "korichnevi", "fioletovi", "goluboy", "sini", "zeleni", "jelti",
                          "oranjevi", "krasni", "rozovi"})
        voices += std::string(voices.empty() ? "" : ", ") + "\"audio:voice/" + v + "\"";
    // massivKistey has a place for each of the twelve colours, and the null ones have no brush.
    // The only brushes are blue at 6 and red at 10, the values of their colours.
    return R"({"objects": [
      {"name": "Cam", "tag": "PrimaryCamera", "pos": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "K", "components": [{"type": "SoundPlayer"}, {"type": "KistiController",
        "aplodismenti": "audio:sfx/applause", "raskrashen": "audio:sfx/brush",
        "massivKlipovCvetov": [)" +
           voices + R"(],
        "massivKistey": [null, null, null, null, null, null, "/Kisti/Sini", null, null, null, "/Kisti/Krasni", null],
        "massivKartinok": [{"kolichestvoObektov": 2, "kartinka": "/Pics/P0"},
                           {"kolichestvoObektov": 2, "kartinka": "/Pics/P1"},
                           {"kolichestvoObektov": 2, "kartinka": "/Pics/P2"}],
        "psSalyut": "/Fx"}]},
      {"name": "Pics", "pos": [0, 1], "children": [)" +
           picture(0) + ", " + picture(1) + ", " + picture(2) + R"(]},
      {"name": "Kisti", "pos": [0, -4], "children": [{"name": "Krasni", "pos": [-2, 0]}, {"name": "Sini", "pos": [2, 0]}]},
      {"name": "Fx", "components": [{"type": "Sparks"}]}
    ]})";
}

// Here NajaliKist takes the colour's own value as the brush number, so the constants are simply
// the enum values.
constexpr int kRedBrush = static_cast<int>(MyColors::Krasni);
constexpr int kBlueBrush = static_cast<int>(MyColors::Sini);

// Each test gets a fresh runtime and scene. k points into that scene and is of no use once the
// scene is cleared.
struct KistiTest : ::testing::Test {
    test::TestRuntime rt;
    KistiController* k = nullptr;
    std::vector<nlohmann::json> events;

    void SetUp() override {
        registerGame();
        // Set before the scene is loaded; each trace line is one JSON object and is kept in order,
        // which lets the tests check the order of sounds.
        rt->trace().setSink([this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
        std::vector<Node*> roots;
        LoadError err;
        ASSERT_TRUE(SceneLoader(*rt).loadScene("kisti.json", nlohmann::json::parse(fixture()), roots, err))
            << err.text();
        rt->frame(1.f / 60);  // start(): counts the pictures, measures the screen
        k = Objects::find("/K")->get<KistiController>();
        ASSERT_EQ(KistiController::instance.get(), k);
    }

    Node* obj(const std::string& path) { return Objects::find(path); }
    Node* pic(int i) { return obj("/Pics/P" + std::to_string(i)); }
    RaskrasMenya* region(int p, const char* name) {
        return obj("/Pics/P" + std::to_string(p) + "/" + name)->get<RaskrasMenya>();
    }
    // Goes straight to the region's handler without a pointer, so regions of a sliding picture can
    // be pressed too. The way through real input has its own test further down.
    void press(RaskrasMenya* r) {
        PointerEvent e;
        r->onPress(e);
    }
    int count(int p) const { return k->massivKartinok[static_cast<std::size_t>(p)].kolichestvoRaskrashen; }
    /// Names of the clips started as one-shots since the last call, in order.
    std::vector<std::string> oneShots() {
        // Shortens the two known clips to "brush" and "applause" and passes other names through.
        // It clears all events, triggers included, so a test that looks for a trigger must do so
        // before calling it.
        std::vector<std::string> out;
        for (auto& e : events)
            if (e["ev"] == "overlay") {
                std::string c = e.value("clip", "");
                out.push_back(c.find("applause") != std::string::npos ? "applause"
                              : c.find("brush") != std::string::npos  ? "brush"
                                                                      : c);
            }
        events.clear();
        return out;
    }
    static Color colourOf(Node* o) { return o->get<SpriteView>()->color; }
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < 0.01f;
    }
    // Expects the fully cleared state: white sprite, with hint and outline visible. The values are
    // reached by animation, so call it only after enough time has run.
    void expectUncoloured(RaskrasMenya* r) {
        Node* o = r->node();
        EXPECT_FALSE(r->isColoured()) << o->path();
        EXPECT_TRUE(near(colourOf(o), Color::white())) << o->path();
        EXPECT_NEAR(o->find("Hint")->get<SpriteView>()->color.a, 1, 0.01f) << o->path();
        EXPECT_NEAR(o->get<Outline>()->color.a, 1, 0.01f) << o->path();
    }
    // The mirror of the check above: the sprite has its own colour, while hint and outline have
    // faded to nothing.
    void expectColoured(RaskrasMenya* r) {
        Node* o = r->node();
        EXPECT_TRUE(r->isColoured()) << o->path();
        EXPECT_TRUE(near(colourOf(o), r->moyCvet)) << o->path();
        EXPECT_NEAR(o->find("Hint")->get<SpriteView>()->color.a, 0, 0.01f) << o->path();
        EXPECT_NEAR(o->get<Outline>()->color.a, 0, 0.01f) << o->path();
    }
};

TEST_F(KistiTest, ChoosingABrushSpeaksItsNameOnceAndRaisesIt) {
    SoundPlayer* aus = obj("/K")->get<SoundPlayer>();
    Node* red = obj("/Kisti/Krasni");
    Node* blue = obj("/Kisti/Sini");

    k->NajaliKist(kRedBrush);
    EXPECT_EQ(k->tekCvet, MyColors::Krasni);
    ASSERT_TRUE(aus->clip);
    EXPECT_EQ(aus->clip->name, "voice/krasni");
    EXPECT_TRUE(aus->isPlaying());
    // The brush needs less than 0.35 s to rise by 0.5.
    rt.run(0.35f);
    EXPECT_NEAR(red->transform().localPosition().y, 0.5f, 1e-3f);
    EXPECT_EQ(k->raisedBrush(), red);

    // The raised brush again: no new sound (the name goes on from where it was), still raised.
    float spoken = aus->time();
    // The name must have been sounding for a while; from zero, the later comparison could not tell
    // a continued clip from a restarted one.
    ASSERT_GT(spoken, 0.f);
    k->NajaliKist(kRedBrush);
    rt.run(0.1f);
    EXPECT_GT(aus->time(), spoken);
    EXPECT_NEAR(red->transform().localPosition().y, 0.5f, 1e-3f);

    // Another brush: the first goes down, the new one up, and its name is spoken.
    k->NajaliKist(kBlueBrush);
    // The time is read before another frame runs, so a value near zero means that the new name has
    // just begun.
    EXPECT_EQ(aus->clip->name, "voice/sini");
    EXPECT_LT(aus->time(), 0.01f);
    rt.run(0.35f);
    EXPECT_NEAR(red->transform().localPosition().y, 0.f, 1e-3f);
    EXPECT_NEAR(blue->transform().localPosition().y, 0.5f, 1e-3f);
    EXPECT_EQ(k->tekCvet, MyColors::Sini);
}

TEST_F(KistiTest, OnlyTheRegionsOwnBrushColoursIt) {
    struct Case {
        const char* what;
        int brush;  // -1: none chosen
        bool colours;
    };
    const Case cases[] = {{"no brush", -1, false}, {"wrong brush", kBlueBrush, false}, {"own brush", kRedBrush, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene. The refresh empties the regions but keeps the chosen paint,
        // so the paint has to be reset by hand, or the "no brush" case could start with one.
        k->ObnovitClick();
        k->tekCvet = MyColors::NOCOLOR;
        rt.run(0.6f);
        oneShots();
        if (c.brush >= 0) k->NajaliKist(c.brush);
        press(region(0, "R"));
        rt.run(0.7f);
        EXPECT_EQ(count(0), c.colours ? 1 : 0);
        // A refused press must be silent as well as leave the count alone.
        EXPECT_EQ(oneShots(), c.colours ? std::vector<std::string>{"brush"} : std::vector<std::string>{});
        if (c.colours)
            expectColoured(region(0, "R"));
        else
            expectUncoloured(region(0, "R"));
        expectUncoloured(region(0, "S"));
    }
}

TEST_F(KistiTest, AColouredRegionDoesNotCountTwice) {
    k->NajaliKist(kRedBrush);
    press(region(0, "R"));
    // The second press comes while the colour is still changing, the third after it has settled;
    // neither may count.
    press(region(0, "R"));
    rt.run(0.7f);
    press(region(0, "R"));
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(oneShots(), std::vector<std::string>{"brush"});
    // The picture has two regions, so a press counted twice would make 2 of 2 and start the
    // fireworks with S still white.
    EXPECT_FALSE(obj("/Fx")->get<Sparks>()->isPlaying());
}

TEST_F(KistiTest, TheLastRegionPlaysTheSoundThenApplauseAndStartsTheFireworks) {
    Sparks* fx = obj("/Fx")->get<Sparks>();
    k->NajaliKist(kRedBrush);
    press(region(0, "R"));
    // Reading the sounds here also empties the list, so the list checked after S holds only what S
    // caused: its brush sound first, then the applause.
    EXPECT_EQ(oneShots(), std::vector<std::string>{"brush"});
    EXPECT_FALSE(fx->isPlaying());

    k->NajaliKist(kBlueBrush);
    press(region(0, "S"));
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"brush", "applause"}));
    EXPECT_TRUE(fx->isPlaying());

    // Nothing moves on by itself.
    rt.run(3.f);
    EXPECT_EQ(k->currentPictureIndex(), 0);
    EXPECT_FALSE(k->moving());
    EXPECT_TRUE(pic(0)->liveSelf());
    EXPECT_FALSE(pic(1)->liveSelf());
}

TEST_F(KistiTest, APictureChangeLowersTheBrushAndResetsThePaint) {
    Node* red = obj("/Kisti/Krasni");
    k->NajaliKist(kRedBrush);
    rt.run(0.35f);
    k->NextButtonClick();
    EXPECT_EQ(k->tekCvet, MyColors::NOCOLOR);
    EXPECT_EQ(k->raisedBrush(), nullptr);
    // Long enough for both the slide and the lowering of the brush.
    rt.run(0.6f);
    EXPECT_NEAR(red->transform().localPosition().y, 0.f, 1e-3f);

    // The same red region that the old paint would have coloured must refuse, because the change
    // left NOCOLOR. Choosing red again makes it work.
    press(region(1, "R"));
    rt.run(0.7f);
    EXPECT_EQ(count(1), 0);
    expectUncoloured(region(1, "R"));
    k->NajaliKist(kRedBrush);
    press(region(1, "R"));
    EXPECT_EQ(count(1), 1);
}

TEST_F(KistiTest, ArrowsDuringASlideDoNothingAndTheOldPictureIsHiddenAfterIt) {
    // The distance at which a picture is out of sight: the visible width plus 3.
    const float off = k->visibleWidth() + 3;
    k->NextButtonClick();
    EXPECT_TRUE(k->moving());
    EXPECT_EQ(k->currentPictureIndex(), 1);
    EXPECT_TRUE(pic(1)->liveSelf());
    EXPECT_NEAR(pic(1)->transform().localPosition().x, off, 1e-3f);

    // The arrows are pressed at 0.25 s, in the middle of the slide. Another 0.3 s make 0.55 s, by
    // which time it has ended and the old picture is hidden on the side opposite to where the new
    // one came in.
    rt.run(0.25f);
    k->NextButtonClick();
    k->BackButtonClick();
    EXPECT_EQ(k->currentPictureIndex(), 1);
    EXPECT_TRUE(pic(0)->liveSelf()) << "still sliding out";

    rt.run(0.3f);
    EXPECT_FALSE(k->moving());
    EXPECT_FALSE(pic(0)->liveSelf());
    EXPECT_NEAR(pic(0)->transform().localPosition().x, -off, 1e-3f);
    EXPECT_NEAR(pic(1)->transform().localPosition().x, 0, 1e-3f);
    EXPECT_FALSE(pic(2)->liveSelf());

    k->NextButtonClick();  // a new change is taken once the slide is over
    EXPECT_EQ(k->currentPictureIndex(), 2);
}

TEST_F(KistiTest, ArrowsWrapAroundBothWays) {
    const float off = k->visibleWidth() + 3;
    struct Case {
        const char* what;
        int stepsFirst;  // next presses before the one under test
        bool next;
        int shown;
        float enterFrom;
    };
    // Going back brings the picture in from the left, at -off, and going forward from the right,
    // at off. This holds at the wrap too: from index 2 forward to 0 still enters from the right.
    const Case cases[] = {{"back from the first shows the last", 0, false, 2, -off},
                          {"next from the last shows the first", 2, true, 0, off}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns to picture 0 with the forward arrow alone, relying on the wrap: from 2 one press
        // is enough. Each press needs its 0.55 s, because one made during a slide is ignored.
        while (k->currentPictureIndex() != 0) {
            k->NextButtonClick();
            rt.run(0.55f);
        }
        for (int i = 0; i < c.stepsFirst; ++i) {
            k->NextButtonClick();
            rt.run(0.55f);
        }
        const int from = k->currentPictureIndex();
        if (c.next)
            k->NextButtonClick();
        else
            k->BackButtonClick();
        EXPECT_EQ(k->currentPictureIndex(), c.shown);
        EXPECT_EQ(k->previousPictureIndex(), from);
        EXPECT_NEAR(pic(c.shown)->transform().localPosition().x, c.enterFrom, 1e-3f);
        rt.run(0.55f);
        // The old picture leaves on the opposite side, so its end position is the entry position
        // with the sign turned.
        EXPECT_NEAR(pic(from)->transform().localPosition().x, -c.enterFrom, 1e-3f);
        EXPECT_NEAR(pic(c.shown)->transform().localPosition().x, 0, 1e-3f);
        EXPECT_FALSE(pic(from)->liveSelf());
        EXPECT_TRUE(pic(c.shown)->liveSelf());
    }
}

TEST_F(KistiTest, RefreshClearsOnlyTheCurrentPicture) {
    k->NajaliKist(kRedBrush);
    press(region(0, "R"));
    k->NextButtonClick();
    rt.run(0.6f);
    k->NajaliKist(kRedBrush);
    press(region(1, "R"));
    k->NajaliKist(kBlueBrush);
    press(region(1, "S"));
    rt.run(0.7f);
    ASSERT_EQ(count(1), 2);
    // Drops the events of the painting, so the "empty" trigger found later belongs to the refresh.
    events.clear();

    k->ObnovitClick();
    rt.run(0.6f);
    EXPECT_EQ(count(1), 0);
    expectUncoloured(region(1, "R"));
    expectUncoloured(region(1, "S"));
    // Picture 0 is hidden now, yet its count and its coloured region must have survived the
    // refresh of picture 1.
    EXPECT_EQ(count(0), 1);
    expectColoured(region(0, "R"));
    bool emptied = false;
    for (auto& e : events)
        if (e["ev"] == "trigger" && e.value("name", "") == "empty" && e.value("obj", "") == "/Pics/P1") emptied = true;
    EXPECT_TRUE(emptied) << "the picture's animation gets the trigger \"empty\"";

    // The picture can be done again from the start.
    oneShots();
    // S can be pressed without choosing a brush first, because blue was the last paint chosen and
    // the refresh keeps it. The applause at the end shows that the count really began again from
    // zero.
    press(region(1, "S"));
    k->NajaliKist(kRedBrush);
    press(region(1, "R"));
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"brush", "brush", "applause"}));
}

TEST_F(KistiTest, RefreshDropsTheBrushAtOnceButKeepsThePaint) {
    Node* red = obj("/Kisti/Krasni");
    k->NajaliKist(kRedBrush);
    rt.run(0.1f);  // half way up
    k->ObnovitClick();
    // Read without running a frame: the refresh puts the brush down at once, with no lowering
    // movement.
    EXPECT_NEAR(red->transform().localPosition().y, 0.f, 1e-3f);
    EXPECT_EQ(k->raisedBrush(), nullptr);
    // Longer than the rest of the raise would have taken, so a movement that was not stopped would
    // have lifted the brush again by now.
    rt.run(0.4f);
    EXPECT_NEAR(red->transform().localPosition().y, 0.f, 1e-3f) << "the raise under way does not lift it again";
    EXPECT_EQ(k->tekCvet, MyColors::Krasni);
    press(region(0, "R"));
    EXPECT_EQ(count(0), 1);
}

TEST_F(KistiTest, RefreshDuringColouringEndsUncoloured) {
    k->NajaliKist(kRedBrush);
    press(region(0, "R"));
    // The colouring has only just begun. Its remaining steps must not run on after the refresh and
    // paint over the cleared region.
    rt.run(0.05f);
    k->ObnovitClick();
    rt.run(1.f);
    expectUncoloured(region(0, "R"));
}

TEST_F(KistiTest, ARegionTouchedWhileItsPictureSlidesOutCountsForThatPicture) {
    k->NajaliKist(kRedBrush);
    press(region(0, "R"));
    k->NextButtonClick();
    // The change reset the paint, so blue is chosen anew before S is pressed on the picture that
    // is leaving.
    k->NajaliKist(kBlueBrush);  // brushes are not blocked during a slide
    press(region(0, "S"));
    // R was counted before the change and S during it, both for picture 0. This completes the old
    // picture and starts the fireworks, while the current one stays at 0.
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(count(1), 0);
    EXPECT_TRUE(obj("/Fx")->get<Sparks>()->isPlaying()) << "the old picture was finished";
}

TEST_F(KistiTest, APressWithoutReleaseColoursThroughThePointer) {
    k->NajaliKist(kRedBrush);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // The centre of the region's shape is turned into screen coordinates, since input events carry
    // screen positions; the press then has to find the region through the hit test.
    Vec2 at = cam->worldToScreen(region(0, "R")->node()->get<BodyShape>()->worldCenter());
    // A queued event is handled by the next frame. The region must be coloured after the press
    // alone, and the release that follows must not count a second time.
    rt->input().queue({InputEvent::Kind::Press, 0, at});
    rt->frame(1.f / 60);
    EXPECT_TRUE(region(0, "R")->isColoured());
    EXPECT_EQ(count(0), 1);
    rt->input().queue({InputEvent::Kind::Release, 0, at});
    rt->frame(1.f / 60);
    EXPECT_EQ(count(0), 1);
}

TEST_F(KistiTest, ABrushWithNoObjectAtItsColourIsIgnored) {
    // White has an empty place in massivKistey, while -1 and 40 lie outside its twelve places, so
    // the index must be checked before the list is read. In each case paint and raised brush stay
    // unset.
    for (int i : {static_cast<int>(MyColors::Beli), static_cast<int>(MyColors::NOCOLOR), -1, 40}) {
        SCOPED_TRACE(i);
        k->NajaliKist(i);
        EXPECT_EQ(k->tekCvet, MyColors::NOCOLOR);
        EXPECT_EQ(k->raisedBrush(), nullptr);
    }
}

TEST_F(KistiTest, TheFirstLiveControllerIsTheInstanceUntilItsSceneCloses) {
    Node* second = Objects::create("Second");
    second->add<KistiController>();
    // A second controller does not take the place of a living one.
    EXPECT_EQ(KistiController::instance.get(), k);

    // Clearing the scene destroys the controller that k points to, and instance then reads as
    // null. Only after that can a new controller, the third here, become the instance.
    rt->world().clearScene();
    EXPECT_FALSE(KistiController::instance);
    Node* third = Objects::create("Third");
    auto* k3 = third->add<KistiController>();
    EXPECT_EQ(KistiController::instance.get(), k3);
}

}  // namespace
