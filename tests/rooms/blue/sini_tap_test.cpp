// The blue room's tap gates: the gnome, the rat and the cactus.
#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/blue/sini_gnom.h"
#include "rooms/blue/sini_kaktus.h"
#include "rooms/blue/sini_krisa.h"
#include "rooms/blue/sini_mish.h"

using namespace raduga;

namespace {

// Plain function pointers let one test body drive two unrelated script types: the lambdas in the
// table capture nothing, so they convert to these pointers, and each looks its script up on the
// node it is given.
struct Character {
    const char* name;
    bool soundAtTap;  // the rat squeaks at once; the gnome speaks when his clip says so
    void (*add)(Node*);
    void (*tap)(Node*);
    void (*clear)(Node*);
};

const Character kCharacters[] = {
    {"gnome", false, [](Node* o) { o->add<sini_gnom>(); }, [](Node* o) { o->get<sini_gnom>()->NajaliGnoma(); },
     [](Node* o) { o->get<sini_gnom>()->MojnoNajat(); }},
    {"rat", true, [](Node* o) { o->add<sini_krisa>(); }, [](Node* o) { o->get<sini_krisa>()->NajaliKrisu(); },
     [](Node* o) { o->get<sini_krisa>()->MojnoNajat(); }},
};

class Gates : public test::RoomTest, public ::testing::WithParamInterface<Character> {};

TEST_P(Gates, OneReactionUntilTheClipOpensTheGate) {
    const Character& c = GetParam();
    Node* o = make("Who");
    // The Animator gets no controller, so no clip runs to call MojnoNajat. The test has to do that
    // itself through clear, and the gnome stays silent.
    o->add<Animator>();
    sound(o, "sfx/giggle");
    c.add(o);
    frame();
    c.tap(o);
    c.tap(o);
    run(5);
    c.tap(o);
    EXPECT_EQ(count("trigger", "/Who", "on"), 1) << "the gate holds until MojnoNajat, however long";
    EXPECT_EQ(count("play", "/Who"), c.soundAtTap ? 1 : 0);
    c.clear(o);
    c.tap(o);
    EXPECT_EQ(count("trigger", "/Who", "on"), 2);
}

INSTANTIATE_TEST_SUITE_P(Blue, Gates, ::testing::ValuesIn(kCharacters), test::CaseName());

TEST(BlueGnome, SpeaksWhenHisClipSaysSo) {
    test::GameRuntime rt;
    Node* o = Objects::create("Gnom");
    auto* aus = o->add<SoundPlayer>();
    aus->clip = rt->assets().get<SoundClip>("sfx/giggle");
    auto* g = o->add<sini_gnom>();
    rt->frame(1.0f / 60);
    EXPECT_FALSE(aus->isPlaying());
    // Stands in for the clip's event by calling the method by its name.
    ASSERT_TRUE(g->call("PlayZvuk"));
    EXPECT_TRUE(aus->isPlaying());
}

struct Cactus : test::RoomTest {
    sini_kaktus* cactus = nullptr;
    sini_mish* mouse = nullptr;
    float len = 0;
    void SetUp() override {
        RoomTest::SetUp();
        Node* m = make("Mish");
        sound(m, "sfx/whoosh");
        mouse = m->add<sini_mish>();
        mouse->mishVniz = mouse->mishVverx = rt->assets().get<SoundClip>("sfx/whoosh");
        Node* k = make("Kaktus");
        k->add<Animator>();
        // The length of the cactus's own clip, by which the tests time their taps.
        len = sound(k, "sfx/giggle")->clip->length;
        cactus = k->add<sini_kaktus>();
        cactus->mishNaLampe = mouse;
        frame();
    }
    // Keeps the order of the log and does not filter by object, so a trigger from another node
    // would show up here too.
    std::vector<std::string> leans() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "trigger") out.push_back(e.value("name", ""));
        return out;
    }
};

TEST_F(Cactus, LeansLeftThenRightOncePerSound) {
    for (int i = 0; i < 3; ++i) {
        cactus->NajaliNaKaktus();
        cactus->NajaliNaKaktus();  // while its sound plays
        // At 90% of the clip the third tap is still dropped. The last 10% plus two frames carry
        // the round past the end of the sound, so the next round's first tap counts: nine taps
        // give three leans.
        run(len * 0.9f);
        cactus->NajaliNaKaktus();
        run(len * 0.1f + 2.0f / 60);
    }
    EXPECT_EQ(leans(), (std::vector<std::string>{"sleva", "sprava", "sleva"}));
}

// Taps refused while the mouse is down do not use up a turn: the first lean after PodnyatMish is
// still sleva.
TEST_F(Cactus, KeepsStillWhileTheMouseIsDown) {
    mouse->SpustitMish();
    cactus->NajaliNaKaktus();
    run(3);
    cactus->NajaliNaKaktus();
    EXPECT_TRUE(leans().empty());
    mouse->PodnyatMish();
    cactus->NajaliNaKaktus();
    EXPECT_EQ(leans(), (std::vector<std::string>{"sleva"}));
}

}  // namespace
