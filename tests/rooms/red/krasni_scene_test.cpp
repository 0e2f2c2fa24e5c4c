#include <fstream>

#include "platform/input/PointerRouter.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"
#include "rooms/red/Krasni_Igrushki.h"
#include "rooms/red/krasni_pechene.h"

using namespace raduga;

namespace {

struct RedRoomScene : test::RoomTest {
    // Dressed: heart glasses, moustache and tie on the gnome, the hat on the parrot (cheered once);
    // the round glasses back on their shelf.
    void expectDressed() {
        Node* outfit = Objects::find("/Room/Gnom/Odejda");
        ASSERT_NE(outfit, nullptr);
        std::vector<std::string> worn;
        for (Node* ch : outfit->children()) worn.push_back(ch->name());
        EXPECT_EQ(worn, (std::vector<std::string>{"Usi", "Galstuk", "OchkiSerdce"}));
        Node* hat = Objects::find("/Room/Popugay/Shlyapa");
        ASSERT_NE(hat, nullptr);
        EXPECT_TRUE(hat->get<Krasni_Igrushki>()->droped);
        Node* glasses = Objects::find("/Room/Ochki");
        ASSERT_NE(glasses, nullptr);
        EXPECT_FALSE(glasses->get<Krasni_Igrushki>()->droped);
        test::expectNear(glasses->transform().position(), {5.0f, 2.05f, 0}, 1e-3f, "round glasses home");
        EXPECT_EQ(count("trigger", "/Room/Popugay", "piastri"), 1);
    }
};

// The child's play of tests/scenarios/krasni_play.txt through the real scene, taps and drags;
// screenshots are only noted here (the desktop player takes them).
TEST_F(RedRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("krasni");
    frame();
    ASSERT_EQ(Scenes::activeName(), "krasni");
    // Every cookie is the same cookie: the fresh one is held and drawn as the scene's first.
    Node* first = Objects::find("/Room/Pechene");
    ASSERT_NE(first, nullptr);
    const int firstOrder = first->get<SpriteView>()->drawOrder;
    const Vec3 firstGrip = first->get<krasni_pechene>()->offset;
    ScenarioRunner runner(*rt);
    std::vector<std::string> shots;
    runner.screenshot = [&](Runtime&, const std::string& path, std::string&) {
        shots.push_back(path);
        return true;
    };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/krasni_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "krasni_play.txt")) << runner.error();
    EXPECT_EQ(shots.size(), 11u);

    for (const char* handler : {"NajaliGnoma", "PlayChay", "NajaliNaOkno", "Zakrit", "NajaliPopgaya", "NajaliToaster",
                                "ToasterOff", "NajaliSvechku", "NajaliNaKnopku", "PlayOpenClip", "PlayChavkanieClip",
                                "PlayCloseClip", "NajaliNarecept", "PokazatKnopkuZakrit", "ZakritRecept"})
        EXPECT_GE(count("call", "", handler), 1) << handler;

    expectDressed();

    // Fed: the first cookie was eaten up and a fresh one waits at the plate.
    EXPECT_EQ(count("trigger", "/Room/Gnom", "start"), 1);
    EXPECT_GE(count("trigger", "/Room/Gnom", "finish"), 1);
    // The munching lasts as long as the gnome chews (within a bite's tail).
    auto chewFrom = times("trigger", "/Room/Gnom", "start"), chewTo = times("trigger", "/Room/Gnom", "finish");
    const auto* munch = rt->assets().get<SoundClip>("sfx/munch");
    ASSERT_NE(munch, nullptr);
    ASSERT_FALSE(chewFrom.empty());
    ASSERT_FALSE(chewTo.empty());
    EXPECT_NEAR(munch->length, chewTo.back() - chewFrom.front(), 0.15f) << "munching and chewing end together";
    int cookies = 0;
    rt->world().forEach([&](Node& o) {
        if (auto* p = o.get<krasni_pechene>()) {
            ++cookies;
            test::expectNear(o.transform().position(), {2.8f, -1.75f, 0}, 1e-3f, "fresh cookie at the plate");
            EXPECT_EQ(p->gnomAnim.get(), Objects::find("/Room/Gnom")->get<Animator>());
            EXPECT_EQ(o.get<SpriteView>()->drawOrder, firstOrder) << "drawn in front of the shelves";
            test::expectNear(p->offset, firstGrip, 1e-4f, "held by the same grip");
        }
    });
    EXPECT_EQ(cookies, 1);

    // The recipe closed again, the candle out, the console lit.
    EXPECT_TRUE(Objects::find("/HomeButton")->liveSelf());
    EXPECT_FALSE(Objects::find("/ZakritRecept")->liveSelf());
    EXPECT_FALSE(Objects::find("/Room/Svechka/Ogon")->get<SpriteView>()->enabled());
    EXPECT_TRUE(Objects::find("/Room/Pristavka/Knopka")->liveSelf());
}

// The gnome and the parrot dressed with taps only (tests/scenarios/krasni_dress_taps.txt): the same
// outfit as the dragged one, and the piece first tapped onto the floor went home unworn.
TEST_F(RedRoomScene, TheGnomeIsDressedWithTapsOnly) {
    rt->scenes().load("krasni");
    frame();
    ScenarioRunner runner(*rt);
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/krasni_dress_taps.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "krasni_dress_taps.txt")) << runner.error();
    expectDressed();
    EXPECT_EQ(rt->pointer().heldObject(), nullptr);
}

// The open recipe card covers the gnome: a piece dropped on the card stays off the hidden gnome and
// flies home; with the card closed again the same drop dresses him.
TEST_F(RedRoomScene, TheOpenRecipeCardKeepsDropsOffTheGnomeBehindIt) {
    rt->scenes().load("krasni");
    frame();
    ScenarioRunner runner(*rt);
    std::istringstream in("wait 1\ntap /Room/Kniga\nwait 1.5\ndrag /Room/Usi to 0 -0.6 over 0.5\nwait 1\n");
    ASSERT_TRUE(runner.run(in, "card.txt")) << runner.error();
    ASSERT_EQ(Objects::find("/Room/Gnom/Odejda/Usi"), nullptr) << "dropped through the card";
    ASSERT_NE(Objects::find("/Room/Usi"), nullptr);
    std::istringstream again("tap /ZakritRecept\nwait 1.5\ndrag /Room/Usi to 0 -0.6 over 0.5\nwait 1\n");
    ASSERT_TRUE(runner.run(again, "closed.txt")) << runner.error();
    EXPECT_NE(Objects::find("/Room/Gnom/Odejda/Usi"), nullptr) << "worn once the card is closed";
}

}  // namespace
