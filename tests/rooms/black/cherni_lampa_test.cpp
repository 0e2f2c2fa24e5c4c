/*
 * Builds a small room in which one tap on the lamp starts a timed chain through gnome, night
 * picture, blinds, tune and mouse, and checks that chain against the clock. SetUp makes the parts
 * first and then hands them to the lamp, which drives the rest. Taps are dropped for the 3.1 s
 * that switching off takes, so a test that wants the light on again must wait that long before its
 * second tap.
 */
#include "rooms/black/cherni_lampa.h"

#include "rooms/RoomFixture.h"
#include "rooms/black/cherni_gnom.h"
#include "rooms/black/cherni_mish.h"

using namespace raduga;

namespace {

// A small black room: the lamp with its pull switch and two lit things, the night picture, the
// blinds, the gnome with his snore, the falling-asleep tune and the mouse with popcorn.
struct LampTest : test::RoomTest {
    Node *lampObj = nullptr, *pull = nullptr, *glow = nullptr, *shade = nullptr, *night = nullptr;
    Node *blinds = nullptr, *gnomeObj = nullptr, *mouseObj = nullptr, *body = nullptr, *popcorn = nullptr;
    SoundPlayer *snore = nullptr, *tune = nullptr, *squeak = nullptr;
    cherni_lampa* lamp = nullptr;
    cherni_gnom* gnome = nullptr;
    cherni_mish* mouse = nullptr;
    // The walk runs along x from 6 to 3 at one height, so x alone tells how far she has come.
    const Vec3 mouseHome{6, -3, 0}, seat{3, -3, 0};

    void SetUp() override {
        RoomTest::SetUp();
        gnomeObj = make("Gnome", {-2, -1, 0});
        gnomeObj->add<Animator>();
        sound(gnomeObj, "voice/cherni/zevaet");
        gnome = gnomeObj->add<cherni_gnom>();
        snore = sound(make("Snore", {}, gnomeObj), "voice/cherni/xrap");
        snore->loop = true;
        night = make("Night");
        sprite(night, "rooms/cherni/noch", 200)->color = {1, 1, 1, 0};
        tune = sound(night, "voice/cherni/son");
        blinds = make("Blinds", {0, 3.6f, 0});
        mouseObj = make("Mouse", mouseHome);
        squeak = sound(mouseObj, "voice/cherni/mish");
        body = make("Body", {}, mouseObj);
        popcorn = make("Popcorn", {}, mouseObj);
        body->setLive(false);
        popcorn->setLive(false);
        mouse = mouseObj->add<cherni_mish>();
        mouse->telo = body;
        mouse->popkorn = popcorn;
        mouse->finPos = seat;
        mouse->popkornClip = rt->assets().get<SoundClip>("sfx/crunch");
        mouse->wowClip = rt->assets().get<SoundClip>("voice/cherni/wow");

        lampObj = make("Lamp", {4, 0, 0});
        box(lampObj, {2, 5}, true);
        lampObj->add<SoundPlayer>();
        glow = make("Glow", {}, lampObj);
        shade = make("Shade", {}, lampObj);
        pull = make("Pull", {4.6f, 0.8f, 0}, lampObj);
        lamp = lampObj->add<cherni_lampa>();
        lamp->massivOtklyuchit = {glow, shade};
        lamp->viklyuchatel = pull;
        lamp->son = night;
        lamp->jalyuzi = blinds;
        lamp->lampaOn = rt->assets().get<SoundClip>("sfx/tap");
        lamp->lampaOff = rt->assets().get<SoundClip>("sfx/pop");
        lamp->gnomAnim = gnomeObj->get<Animator>();
        lamp->gnomAus = snore;
        lamp->nachalaSna = tune;
        lamp->MishSPopkornom = mouse;
        lamp->cherniGnom = gnome;
        frame();
    }
    void tapLamp() { tap({4, 0}); }
    float nightAlpha() const { return night->get<SpriteView>()->color.a; }
    // Searches the events from the newest back, so it gives the clip of the latest overlay, and an
    // empty string when there has been none.
    std::string oneshot() const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->value("ev", "") == "overlay") return it->value("clip", "");
        return {};
    }
};

TEST_F(LampTest, SwitchingOffPutsTheRoomToSleepStepByStepIn3_1s) {
    tapLamp();
    const float t0 = now() - 1.0f / 60;  // the click came with the release, a frame ago
    EXPECT_NE(oneshot().find("pop"), std::string::npos) << "the off click";
    run(0.1f);
    EXPECT_TRUE(glow->liveSelf());
    EXPECT_NEAR(pull->transform().localPosition().y, 0.8f + 0.2f, 0.05f) << "the pull goes up";
    // This run and the later ones like it cover what is left up to a mark counted from t0, so
    // rounding to whole frames does not add up over the steps.
    run(t0 + 0.25f - now());
    EXPECT_FALSE(glow->liveSelf() || shade->liveSelf()) << "the lit things go out at 0.2 s";
    run(t0 + 0.45f - now());
    EXPECT_NEAR(pull->transform().localPosition().y, 0.8f, 0.03f) << "and comes back at 0.4 s";
    EXPECT_TRUE(gnome->idetSon);
    EXPECT_EQ(count("trigger", "/Gnome", "spit"), 1);
    EXPECT_TRUE(snore->isPlaying());
    // No yawn has been started yet, so it is idetSon that holds him back, not the wait after a
    // yawn.
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 0) << "asleep, he does not yawn";
    run(t0 + 1.95f - now());
    EXPECT_TRUE(tune->isPlaying()) << "the tune at 1.9 s";
    run(t0 + 2.95f - now());
    EXPECT_NEAR(nightAlpha(), 1, 0.02f);
    EXPECT_NEAR(blinds->transform().localScale().y, 0.3f, 0.02f);
    EXPECT_TRUE(body->liveSelf()) << "the mouse comes out at 2.9 s";
    tapLamp();  // 3.0 s: still the switch-off reaction
    EXPECT_EQ(count("overlay", "/Lamp"), 1);
    run(t0 + 3.15f - now());
    tapLamp();
    EXPECT_EQ(count("overlay", "/Lamp"), 2) << "accepted after 3.1 s";
    EXPECT_NE(oneshot().find("tap"), std::string::npos) << "the on click";
}

TEST_F(LampTest, TheMouseSaysItsLineWalksToHerSeatAndMunchesAtHalfVolume) {
    tapLamp();
    run(3.0f);
    // Kept now because the player is given popkornClip later, and squeak->clip would then be
    // another clip.
    const float length = squeak->clip->length;
    ASSERT_EQ(squeak->clip, rt->assets().get<SoundClip>("voice/cherni/mish")) << "the scene's clip the first time";
    // From the tap this makes about length + 3.75 s: she sits, but has no popcorn yet. The 0.35 s
    // below bring it to length + 4.1 s, by when it must be out.
    run(length + 0.75f);
    test::expectNear(mouseObj->transform().position(), seat, 1e-3f, "at her seat after the walk");
    EXPECT_FALSE(popcorn->liveSelf());
    run(0.35f);
    EXPECT_TRUE(popcorn->liveSelf());
    EXPECT_EQ(squeak->clip, mouse->popkornClip);
    EXPECT_TRUE(squeak->loop);
    EXPECT_FLOAT_EQ(squeak->volume, 0.5f);
    run(5);
    EXPECT_TRUE(squeak->isPlaying()) << "the munching loops";
}

TEST_F(LampTest, SwitchingOnWhileTheMouseWalksSendsHerHomeAtOnceAndWakesTheRoomIn1_1s) {
    tapLamp();
    // Past the 3.1 s in which a tap is dropped, yet before she reaches her seat. The two asserts
    // on midway prove it: x must lie between 3.1 and 5.9, or the test would say nothing about a
    // broken-off walk.
    run(3.1f + squeak->clip->length + 0.3f);  // she is on her way
    const Vec3 midway = mouseObj->transform().position();
    ASSERT_LT(midway.x, mouseHome.x - 0.1f);
    ASSERT_GT(midway.x, seat.x + 0.1f);
    tapLamp();
    const float t0 = now() - 1.0f / 60;
    run(t0 + 0.25f - now());
    EXPECT_TRUE(glow->liveSelf() && shade->liveSelf());
    run(t0 + 0.45f - now());
    test::expectNear(mouseObj->transform().position(), mouseHome, 1e-4f, "home at once");
    EXPECT_FALSE(body->liveSelf());
    EXPECT_FALSE(squeak->isPlaying());
    EXPECT_EQ(squeak->clip, mouse->wowClip);
    EXPECT_TRUE(gnome->idetSon) << "the gnome wakes at 0.9 s";
    run(t0 + 0.95f - now());
    EXPECT_FALSE(gnome->idetSon);
    EXPECT_EQ(count("trigger", "/Gnome", "nespit"), 1);
    EXPECT_FALSE(snore->isPlaying());
    EXPECT_NEAR(nightAlpha(), 0, 1e-3f);
    EXPECT_NEAR(blinds->transform().localScale().y, 1, 1e-3f);
    // Undisturbed, the popcorn would be out some 0.7 s after the second tap (length + 4.1 s
    // against length + 3.4 s), so a step left over from the broken-off walk would show within
    // these 3 s.
    run(3);
    EXPECT_FALSE(popcorn->liveSelf()) << "no popcorn later";
    test::expectNear(mouseObj->transform().position(), mouseHome, 1e-4f, "and she stays home");
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 1) << "wake, he yawns again";
    // The next night she says "wow".
    tapLamp();
    run(3.2f);
    EXPECT_EQ(squeak->clip, mouse->wowClip);
    EXPECT_TRUE(body->liveSelf());
}

TEST_F(LampTest, ASecondTapWithinTheSwitchOffIsDropped) {
    tapLamp();
    run(1);
    tapLamp();
    // Ends about 4 s after the first tap, well past 3.1 s, so a tap that was merely put off would
    // have switched the light back on by now.
    run(3);
    EXPECT_EQ(count("overlay", "/Lamp"), 1);
    EXPECT_EQ(test::fieldOf(*lamp, "svetVklyuchen"), false);
    EXPECT_TRUE(gnome->idetSon) << "still night";
}

}  // namespace
