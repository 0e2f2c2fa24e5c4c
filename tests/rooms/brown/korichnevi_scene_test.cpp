#include <fstream>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/RoomWaysOut.h"
#include "rooms/brown/KorichneviIgrushki.h"

using namespace raduga;

namespace {

struct BrownRoom : test::RoomTest {
    void SetUp() override {
        RoomTest::SetUp();
        rt->scenes().load("korichnevi");
        frame();
        ASSERT_EQ(Scenes::activeName(), "korichnevi");
    }
    static Node* at(const std::string& path) {
        Node* o = Objects::find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
};

// The child's play of tests/scenarios/korichnevi_play.txt through the real scene; screenshots are
// only counted (the desktop player takes them).
TEST_F(BrownRoom, AChildPlaysTheWholeRoom) {
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/korichnevi_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "korichnevi_play.txt")) << runner.error();
    EXPECT_EQ(shots, 9);
    EXPECT_EQ(count("play", "/Room/Nazvanie"), 1) << "the room says its colour";

    // Every toy is on its shadow, every shadow taken and hidden, every order back where it was.
    int toys = 0;
    rt->world().forEach([&](Node& o) {
        auto* k = o.get<KorichneviIgrushki>();
        if (!k) return;
        EXPECT_TRUE(k->droped) << o.name();
        auto* sr = o.get<SpriteView>();
        EXPECT_EQ(sr->drawOrder, k->etoTen ? 2 : 40) << o.name() << " back at its order";
        if (k->etoTen) {
            EXPECT_FALSE(sr->enabled()) << o.name();
            EXPECT_EQ(count("play", "/Room/" + o.name()), 1) << o.name() << " sounded its match once";
        } else {
            ++toys;
            Node* ten = at("/Room/Ten" + o.name());
            test::expectNear(o.transform().position(), ten->transform().position(), 1e-4f, o.name().c_str());
        }
    });
    EXPECT_EQ(toys, 11);
    const std::pair<const char*, int> misses[] = {
        {"/Room/Mishka", 1}, {"/Room/Kubik", 1}, {"/Room/Morkovka", 1}, {"/Room/Samolet", 2}, {"/Room/Yula", 0}};
    for (const auto& [missed, n] : misses) EXPECT_EQ(count("play", missed), n) << missed;

    // The carrot stands straight; the hamster was teased twice and sulked once.
    EXPECT_NEAR(at("/Room/Morkovka")->transform().localRotationZ(), 0, 1e-4f);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "on"), 2);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "off"), 1);

    // The mouse came once, spoke once, the spy tune played once, and it stands where it landed.
    Node* mouse = at("/Room/MishSparashutom");
    EXPECT_TRUE(mouse->liveSelf());
    EXPECT_EQ(count("trigger", "/Room/MishSparashutom", "on"), 1);
    EXPECT_EQ(count("play", "/Room/MishSparashutom"), 1);
    EXPECT_EQ(count("play", "/Room/Shpion"), 1);
    test::expectNear(mouse->transform().position(), at("/Room/MishFinish")->transform().position(), 1e-4f, "landed");
    EXPECT_FALSE(at("/Room/MishSparashutom/Vid/Parashut")->liveSelf()) << "the parachute is folded";

    // The gnome applauded the eleventh toy once; his taps rocked, scratched (with his line) and rocked.
    EXPECT_EQ(count("overlay", "/Room/Gnom"), 1);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "kachaet"), 2);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "cheshet"), 1);
    EXPECT_EQ(count("play", "/Room/Gnom"), 1);
    EXPECT_EQ(count("call", "/Room/Gnom", "MojnoNajat"), 3) << "each clip frees him at its end";
}

class BrownRoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<test::WayOut> {};

TEST_P(BrownRoomWaysOut, LeadThroughTheFade) {
    const test::WayOut& c = GetParam();
    std::vector<std::string> scenes = test::scenesAfter(*this, "korichnevi", c.line);
    ASSERT_EQ(scenes.size(), 2u);
    const std::string want = *c.scene ? c.scene : "korichnevi";
    EXPECT_EQ(scenes[1], want);
    EXPECT_EQ(Scenes::activeName(), want);
}

INSTANTIATE_TEST_SUITE_P(Brown, BrownRoomWaysOut, ::testing::ValuesIn(test::kWaysOut), test::CaseName());

}  // namespace
