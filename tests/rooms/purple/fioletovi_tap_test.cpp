// The purple gnome's two dances and the palette's clip, through their real controllers.
#include "rooms/RoomFixture.h"
#include "rooms/purple/fioletovi_gnom.h"
#include "rooms/purple/fioletovi_palitra.h"

using namespace raduga;

namespace {

struct PurpleGnome : test::RoomTest {
    fioletovi_gnom* g = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* o = make("Gnom");
        o->add<Animator>()->controller = controller("fioletovi/gnom");
        make("Telo", {}, o);
        sound(o, "voice/fioletovi/gnom");
        g = o->add<fioletovi_gnom>();
        frame();
    }
    // Names of the triggers in the order they fired. No object filter is needed, since the gnome
    // has the only Animator in this fixture.
    std::vector<std::string> dances() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "trigger") out.push_back(e.value("name", ""));
        return out;
    }
};

// The turn passes with each tap, not with a finished dance: two taps in the same instant give dv1
// and dv2, and after 2 s the third is dv1 again.
TEST_F(PurpleGnome, TapsAlternateTheDancesFromTheFirst) {
    g->NajaliGnom();
    g->NajaliGnom();  // fast: no gate
    run(2);
    g->NajaliGnom();
    g->NajaliGnom();
    EXPECT_EQ(dances(), (std::vector<std::string>{"dv1", "dv2", "dv1", "dv2"}));
}

// The tap itself only fires the trigger. The giggle comes when the running clip calls PlayCheshet,
// so a frame after the tap there is still no sound, and 0.3 s later there is exactly one.
TEST_F(PurpleGnome, EachDanceGigglesFromItsClip) {
    g->NajaliGnom();
    frame();
    EXPECT_EQ(count("play", "/Gnom"), 0) << "not at the tap";
    run(0.3f);
    EXPECT_EQ(count("call", "/Gnom", "PlayCheshet"), 1);
    EXPECT_EQ(count("play", "/Gnom"), 1);
    run(2);
    g->NajaliGnom();
    run(0.5f);
    EXPECT_EQ(count("play", "/Gnom"), 2) << "the second dance too";
}

// The player is given no clip of its own; pop and foo are set on the script and are heard as
// overlays, which is why clips() gathers "overlay" events and not "play".
struct PurplePalette : test::RoomTest {
    fioletovi_palitra* p = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* o = make("Palitra");
        o->add<Animator>()->controller = controller("fioletovi/palitra");
        make("Telo", {}, o);
        make("Klyaksa", {}, o);
        o->add<SoundPlayer>();
        p = o->add<fioletovi_palitra>();
        p->pop = rt->assets().get<SoundClip>("sfx/pop");
        p->foo = rt->assets().get<SoundClip>("sfx/fioletovi/foo");
        frame();
    }
    std::vector<std::string> clips() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "overlay") out.push_back(e.value("clip", ""));
        return out;
    }
};

TEST_F(PurplePalette, OneClipPerTapPopsThenPuffsAndOpensTheGateAtItsEnd) {
    p->NajaliPalitru();
    p->NajaliPalitru();
    run(0.5f);
    EXPECT_EQ(clips(), (std::vector<std::string>{"sfx/pop"}));
    // At 1.4 s the puff has been heard but the gate is still shut, so the tap below adds no
    // trigger. By 1.7 s the clip has called MojnoNajat and the next tap counts.
    run(0.9f);
    p->NajaliPalitru();
    EXPECT_EQ(clips(), (std::vector<std::string>{"sfx/pop", "sfx/fioletovi/foo"}));
    EXPECT_EQ(count("trigger", "/Palitra", "on"), 1) << "taps during the clip are dropped";
    run(0.3f);
    EXPECT_EQ(count("call", "/Palitra", "MojnoNajat"), 1);
    p->NajaliPalitru();
    EXPECT_EQ(count("trigger", "/Palitra", "on"), 2);
}

// The gate has no timer of its own. Taking the controller away after the tap means the clip never
// calls MojnoNajat, so even 5 s later a tap is dropped, until the test makes the call itself.
TEST_F(PurplePalette, WithoutItsClipTheGateHolds) {
    p->NajaliPalitru();
    Objects::find("/Palitra")->get<Animator>()->controller = nullptr;
    run(5);
    p->NajaliPalitru();
    EXPECT_EQ(count("trigger", "/Palitra", "on"), 1);
    p->MojnoNajat();
    p->NajaliPalitru();
    EXPECT_EQ(count("trigger", "/Palitra", "on"), 2);
}

}  // namespace
