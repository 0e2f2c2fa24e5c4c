/*
 * Drives a spawned cookie with a simulated finger and checks its eating, its replacement and its
 * flight home. The fixture wires the cookie to the gnome's animator, and the helpers carry it to
 * the mouth and away while the finger stays down. Results are read from the cookie's sprite and
 * sound and from the trace of "start" and "finish" triggers recorded under "/Gnome", so that node
 * name must stay as it is.
 */
#include "rooms/red/krasni_pechene.h"

#include "platform/scene/Assets.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The gnome's mouth zone above, the cookie resting on its plate below, turned to -40 degrees.
struct CookieTest : test::RoomTest {
    Node *gnome = nullptr, *mouth = nullptr, *cookie = nullptr;
    const Template* prefab = nullptr;
    const Vec3 home{3, -2, 0};
    void SetUp() override {
        RoomTest::SetUp();
        gnome = make("Gnome", {0, 2, 0});
        gnome->add<Animator>();
        mouth = make("Mouth", {0, 2, 0}, gnome);
        mouth->setTag("RotGnoma");
        box(mouth, {1, 1}, true);
        prefab = rt->assets().get<Template>("Pechene");
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs with a null cookie.
        ASSERT_NE(prefab, nullptr);
        cookie = Objects::spawn(prefab, home, -40);
        // Set before the first frame, so the script has its animator from the start. The
        // replacement cookie is later expected to carry the same one.
        cookie->get<krasni_pechene>()->gnomAnim = gnome->get<Animator>();
        frame();
    }
    krasni_pechene& script() { return *cookie->get<krasni_pechene>(); }
    const Sprite* shown() { return cookie->get<SpriteView>()->sprite; }
    // The index is not checked: i must stay within 0 to 3 for the prefab's four sprites.
    const Sprite* bite(int i) { return script().massivSpritov[static_cast<std::size_t>(i)]; }
    /// Picks the cookie up and holds it at the mouth zone (the finger stays down).
    void holdAtMouth() {
        Vec2 from = cookie->transform().position().xy();
        press(from);
        // Goes in quarters of the way, from (3, -2) through (2.25, -1), (1.5, 0) and (0.75, 1) to
        // (0, 2), like a dragged finger and not a jump.
        for (int i = 1; i <= 4; ++i) move(from + (Vec2{0, 2} - from) * (static_cast<float>(i) / 4));
    }
    void moveAway() {
        move({4, 2});
        move({5, 2});
    }
    void backToMouth() {
        move({0.5f, 2});
        move({0, 2});
    }
};

TEST_F(CookieTest, BitesAtOnceAndEvery04sAndResumesWhereItStopped) {
    ASSERT_EQ(script().massivSpritov.size(), 4u);
    holdAtMouth();
    EXPECT_EQ(shown(), bite(0)) << "the first bite shows at once";
    EXPECT_EQ(count("trigger", "/Gnome", "start"), 1);
    EXPECT_TRUE(cookie->get<SoundPlayer>()->isPlaying());
    // Timed from the traced trigger and not from the end of the drag: 0.38 s stops just short of
    // the 0.4 s step, and 0.04 s more crosses it.
    const float bitten = times("trigger", "/Gnome", "start").at(0);
    run(bitten + 0.38f - now());
    EXPECT_EQ(shown(), bite(0));
    run(0.04f);
    EXPECT_EQ(shown(), bite(1)) << "one more 0.4 s later";

    moveAway();
    EXPECT_EQ(count("trigger", "/Gnome", "finish"), 1);
    EXPECT_FALSE(cookie->get<SoundPlayer>()->isPlaying());
    run(1);
    EXPECT_EQ(shown(), bite(1)) << "no eating away from the mouth";

    backToMouth();
    EXPECT_EQ(shown(), bite(2)) << "resumes at the next bite";
    EXPECT_EQ(count("trigger", "/Gnome", "start"), 2);
}

TEST_F(CookieTest, LastBiteBringsANewCookieThatFadesInAtTheStart) {
    // This handle turns false once the cookie is destroyed, which the raw pointer cannot show.
    ObjRef old = cookie;
    holdAtMouth();
    const float t0 = times("trigger", "/Gnome", "start").at(0);
    // Bites fall at 0, 0.4, 0.8 and 1.2 s, so 1.22 s shows the fourth, and 1.62 s is just past the
    // end at 1.6 s.
    run(t0 + 3 * 0.4f + 0.02f - now());
    EXPECT_EQ(shown(), bite(3));
    EXPECT_EQ(count("trigger", "/Gnome", "finish"), 0);
    run(t0 + 4 * 0.4f - now() + 0.02f);
    EXPECT_EQ(count("trigger", "/Gnome", "finish"), 1) << "0.4 s after the last bite";
    EXPECT_FALSE(cookie->get<SpriteView>()->enabled());

    Node* fresh = nullptr;
    rt->world().forEach([&](Node& o) {
        // The eaten cookie is hidden but still in the world, so it has to be told apart by its
        // handle.
        if (o.get<krasni_pechene>() && o.handle() != old.get()->handle()) fresh = &o;
    });
    ASSERT_NE(fresh, nullptr);
    test::expectNear(fresh->transform().position(), home, 1e-4f, "at the start position");
    EXPECT_NEAR(fresh->transform().rotationZ(), -40, 1e-3f);
    EXPECT_EQ(fresh->get<krasni_pechene>()->gnomAnim.get(), gnome->get<Animator>());
    EXPECT_EQ(fresh->get<krasni_pechene>()->pechenePrefab, prefab);
    EXPECT_LT(fresh->get<SpriteView>()->color.a, 0.1f);

    run(0.25f);
    EXPECT_FALSE(old) << "the eaten cookie is gone 0.2 s later";
    run(0.8f);
    EXPECT_NEAR(fresh->get<SpriteView>()->color.a, 1, 1e-3f) << "faded in over 1 s";
    EXPECT_EQ(fresh->get<SpriteView>()->sprite, rt->assets().get<Sprite>("red/pechene"));
    release({0, 2});
}

TEST_F(CookieTest, ReleasedAnywhereItGoesHomeTurnedToMinus40) {
    Vec2 from = home.xy();
    press(from);
    move(from + Vec2{-1, 1});
    move({-5, 3});
    run(0.25f);
    EXPECT_NEAR(cookie->transform().rotationZ(), 0, 1e-3f) << "straightened while carried";
    release({-5, 3});
    run(0.25f);
    // Still on its way after 0.25 s, so it glides home; by 0.52 s it must have arrived.
    EXPECT_GT(Vec3::distance(cookie->transform().position(), home), 0.5f);
    run(0.27f);
    test::expectNear(cookie->transform().position(), home, 1e-3f);
    EXPECT_NEAR(cookie->transform().rotationZ(), -40, 1e-3f);
}

TEST_F(CookieTest, AnEmptyCookieIsReplacedAtTheFirstContact) {
    // With no sprites there is no bite to wait for, so "finish" is expected right after the drag.
    script().massivSpritov.clear();
    ObjRef old = cookie;
    holdAtMouth();
    EXPECT_EQ(count("trigger", "/Gnome", "finish"), 1);
    run(0.25f);
    EXPECT_FALSE(old);
    release({0, 2});
}

}  // namespace
