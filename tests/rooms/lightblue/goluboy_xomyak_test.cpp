#include "rooms/lightblue/goluboy_xomyak.h"

#include "rooms/RoomFixture.h"
#include "rooms/lightblue/goluboy_gnom.h"

using namespace raduga;

namespace {

struct Hamster : test::RoomTest {
    goluboy_xomyak* hamster = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* h = make("Hamster");
        h->add<Animator>();
        sound(h, "sfx/giggle");
        hamster = h->add<goluboy_xomyak>();
        frame();
    }
};

TEST_F(Hamster, HelmetOnceUntilTheClipSaysSoAndTheVoiceHalfASecondLater) {
    SoundPlayer* aus = hamster->node()->get<SoundPlayer>();
    hamster->NajaliXomyaka();
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 1);
    run(0.45f);
    EXPECT_EQ(aus->time(), 0) << "not yet";
    run(0.1f);
    EXPECT_GT(aus->time(), 0) << "0.5 s after the tap";
    run(3);
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 1) << "only MojnoNajat opens the gate";
    hamster->MojnoNajat();
    hamster->NajaliXomyaka();
    EXPECT_EQ(count("trigger", "/Hamster", "kaska"), 2);
}

TEST_F(Hamster, JumpsForEveryTool) {
    hamster->NajaliXomyaka();
    hamster->Prijok();
    hamster->Prijok();
    EXPECT_EQ(count("trigger", "/Hamster", "prigaet"), 2);
}

struct Gnome : test::RoomTest {};

TEST_F(Gnome, EveryTapCheersAndTheSceneNamesItsOwnTriggers) {
    Node* g = make("Gnome");
    g->add<Animator>();
    auto* gnome = g->add<goluboy_gnom>();
    frame();
    gnome->NajaliGnoma();
    gnome->NajaliGnoma();
    ASSERT_TRUE(gnome->call("ZapustitAnim", std::string("morgaet")));
    EXPECT_EQ(count("trigger", "/Gnome", "najali"), 2) << "no gate";
    EXPECT_EQ(count("trigger", "/Gnome", "morgaet"), 1);
}

}  // namespace
