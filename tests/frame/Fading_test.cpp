#include "frame/Fading.h"

#include <gtest/gtest.h>

#include "frame/Nastroiki.h"
#include "frame/SceneManagement.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

constexpr Color kRed{0xE5 / 255.f, 0x39 / 255.f, 0x35 / 255.f, 1};
constexpr Color kBlue{0x1E / 255.f, 0x4F / 255.f, 0xD8 / 255.f, 1};
constexpr Color kGreen{0x43 / 255.f, 0xA0 / 255.f, 0x47 / 255.f, 1};

void expectRgb(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
}

struct Fade : ::testing::Test {
    test::GameRuntime rt{test::testAssets()};
    void load(const char* scene) { ASSERT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError(); }
    Fading* fading() { return Fading::Instance(); }
    Image* image() { return fading()->fadeImage(); }
    SceneManagement* button(const char* path) { return Objects::find(path)->get<SceneManagement>(); }
    /// Frames until the fade stops (fade-in) or the scene changes (fade-out); -1 past `limit`.
    int framesUntilRevealed(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            rt.frames(1);
            if (!fading()->b_DoFade) return n;
        }
        return -1;
    }
    int framesUntilScene(const std::string& name, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            rt.frames(1);
            if (rt->scenes().activeName() == name) return n;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Fade, InAndOutTakeHalfASecondAndAFrame) {
    load("FadeA");
    rt.frames(1);
    ASSERT_TRUE(image());
    EXPECT_EQ(fading()->Type, E_FadeType::FADE_IN);
    EXPECT_GT(image()->color.a, 0.9f) << "a scene starts covered";
    int in = framesUntilRevealed() + 1;  // counting the first frame
    EXPECT_GE(in, 31);
    EXPECT_LE(in, 32);
    EXPECT_LE(image()->color.a, 0.f) << "the fade runs one frame past its end";

    button("/Red")->OpenScene("FadeOwn");
    int out = framesUntilScene("FadeOwn");
    EXPECT_GE(out, 31);
    EXPECT_LE(out, 33);
    EXPECT_EQ(Nastroiki::fadeColor, kRed);
}

TEST_F(Fade, TheSecondOfTwoButtonsWinsFromTheCurrentAlpha) {
    load("FadeA");
    rt.run(1.0f);
    button("/Red")->OpenScene("FadeOwn");
    rt.frames(10);
    float reached = image()->color.a;
    ASSERT_GT(reached, 0.2f);
    button("/Blue")->OpenScene("FadeMain");
    rt.frames(1);
    EXPECT_NEAR(image()->color.a, reached + 2.f / 60.f, 1e-3f) << "continues, not restarted";
    expectRgb(image()->color, kBlue);
    int rest = framesUntilScene("FadeMain");
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 31 - 10 + 2);
    EXPECT_EQ(Nastroiki::fadeColor, kBlue);
}

TEST_F(Fade, AMainSceneFadesInWithTheOpeningButtonsColourAnOtherWithItsOwn) {
    load("FadeMain");
    rt.frames(1);
    expectRgb(image()->color, Color::white());  // program start: white
    EXPECT_GT(image()->color.a, 0.9f);

    button("/Red")->OpenScene("FadeOwn");
    ASSERT_GT(framesUntilScene("FadeOwn"), 0);
    rt.frames(1);
    expectRgb(image()->color, kGreen);  // its own colour, whatever the last switch was

    rt.pressBack();  // returns in its fade object's colour, which the main scene takes over
    ASSERT_GT(framesUntilScene("FadeMain"), 0);
    EXPECT_EQ(Nastroiki::fadeColor, kGreen);
    rt.frames(1);
    expectRgb(fading()->defaultColor, kGreen);
    expectRgb(image()->color, kGreen);
}

TEST_F(Fade, WithoutFadeKeepsTheSharedColour) {
    load("FadeA");
    rt.run(1.0f);
    button("/Red")->OpenScene("FadeOwn");
    ASSERT_GT(framesUntilScene("FadeOwn"), 0);
    Nastroiki::fadeColor = kBlue;
    SceneManagement sm;  // any caller: the load needs no object
    sm.OpenSceneWithoutFade("FadeMain");
    rt.frames(1);
    EXPECT_EQ(rt->scenes().activeName(), "FadeMain") << "loads at the end of the frame it was asked in";
    EXPECT_EQ(Nastroiki::fadeColor, kBlue);
    rt.frames(1);
    expectRgb(image()->color, kBlue);
}

TEST_F(Fade, ASceneWithoutAFadeObjectLoadsNothingAndLeavesNothing) {
    load("NoFade");
    rt.frames(1);
    std::size_t before = rt->world().liveCount();
    button("/Button")->OpenScene("FadeA");
    rt.run(1.5f);
    EXPECT_EQ(rt->scenes().activeName(), "NoFade");
    EXPECT_EQ(rt->world().liveCount(), before) << "the stand-by fade is gone";
}

TEST_F(Fade, OpenActiveSceneReloadsThroughAFade) {
    load("FadeA");
    rt.run(1.0f);
    Node* old = Objects::find("/Fading");
    ObjRef oldRef = old;
    button("/Red")->OpenActiveScene();
    rt.run(0.6f);
    EXPECT_EQ(rt->scenes().activeName(), "FadeA");
    EXPECT_FALSE(oldRef) << "a fresh copy of the scene";
}

// A button naming a scene that does not exist: the fade-out ends, the load fails, and the current
// scene fades back in with an error line instead of staying covered for good.
TEST_F(Fade, AMissingSceneFadesBackInOnTheCurrentOneWithAnError) {
    struct Lines : LogSink {
        std::vector<std::string> errors;
        void error(const std::string& l) override { errors.push_back(l); }
    };
    auto lines = std::make_unique<Lines>();
    Lines* seen = lines.get();
    rt->services().log = std::move(lines);
    load("FadeA");
    rt.run(1.0f);
    button("/Red")->OpenScene("Nowhere");
    EXPECT_EQ(framesUntilScene("Nowhere", 60), -1);
    EXPECT_EQ(rt->scenes().activeName(), "FadeA");
    rt.run(0.7f);
    ASSERT_TRUE(image());
    EXPECT_LE(image()->color.a, 0.f) << "uncovered again";
    EXPECT_FALSE(fading()->b_DoFade);
    bool named = false;
    for (const std::string& l : seen->errors) named = named || l.find("Nowhere") != std::string::npos;
    EXPECT_TRUE(named) << "an error line names the missing scene";
}

#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "player/Screenshot.h"

namespace {

// What the player draws at the frame a faded switch loads the next scene: the opaque cover, not the
// new scene (its first update, where the cover used to be made, comes a frame later).
TEST(FadeShot, TheNewSceneStartsUnderTheCoverAtTheFrameOfItsLoad) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    test::GameRuntime rt;
    rt->setScreenSize(160, 100);
    ASSERT_TRUE(rt->scenes().loadNow("MenuRaskraska")) << rt->scenes().lastError();
    rt.run(1.5f);
    Nastroiki::fadeColor = Color(1, 214 / 255.f, 0, 1);  // as the yellow button that opens the games left it
    rt->scenes().load("MenuIgr");
    rt.frames(1);  // the load comes at the end of this frame
    ASSERT_EQ(rt->scenes().activeName(), "MenuIgr");
    std::string path = test::tempDir("fadeshot") + "/load.png";
    std::string err;
    ASSERT_TRUE(saveScreenshot(*rt, path, err)) << err;
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{80, 50}, {2, 2}, {157, 97}, {40, 80}}) {
        Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        EXPECT_EQ((p >> 16) & 255, 255u) << x << "," << y;
        EXPECT_EQ((p >> 8) & 255, 214u) << x << "," << y;
        EXPECT_EQ(p & 255, 0u) << x << "," << y;
    }
    SDL_FreeSurface(s);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
#endif
