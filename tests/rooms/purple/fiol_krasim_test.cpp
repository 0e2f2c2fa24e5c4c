// The purple room's colouring pictures: each tap colours the next part in over 0.5 s; the
// landscape fades out 5 s after its house and starts again from the sun; the notebook takes two
// taps a visit and the cat's picture one.
#include "rooms/purple/fiol_krasim.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// Six sprites stand at the root, not under Kraski, so alpha() can find each by "/" plus its name,
// while the sound and the logged events belong to /Kraski.
struct PurplePictures : test::RoomTest {
    fiol_krasim* k = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* o = make("Kraski");
        sound(o, "sfx/fioletovi/krasim");
        k = o->add<fiol_krasim>();
        auto part = [&](ObjRef& field, const char* name) {
            Node* p = make(name);
            // Alpha 0 means not yet coloured. The tests read progress from alpha alone, so the
            // colour has to start exactly there.
            sprite(p, "")->color = {1, 1, 1, 0};
            field = p;
        };
        part(k->solnce, "Solnce");
        part(k->derevo, "Derevo");
        part(k->domik, "Domik");
        part(k->malchik, "Malchik");
        part(k->mayka, "Mayka");
        part(k->kraskaKota, "KraskaKota");
        frame();
    }
    static float alpha(const char* name) { return Objects::find(std::string("/") + name)->get<SpriteView>()->color.a; }
    int sounds() const { return count("play", "/Kraski"); }
};

TEST_F(PurplePictures, EachTapFadesOnePartInLinearlyOverHalfASecond) {
    k->NajaliKartinku();
    EXPECT_EQ(sounds(), 1);
    run(0.25f);
    EXPECT_NEAR(alpha("Solnce"), 0.5f, 0.04f) << "halfway, linearly";
    run(0.3f);
    EXPECT_FLOAT_EQ(alpha("Solnce"), 1);
    EXPECT_FLOAT_EQ(alpha("Derevo"), 0) << "one part a tap";
    // Two taps with no time between them both count: the tree and the house fade together, each
    // with its own sound, which makes three in all.
    k->NajaliKartinku();
    k->NajaliKartinku();
    run(0.55f);
    EXPECT_FLOAT_EQ(alpha("Derevo"), 1);
    EXPECT_FLOAT_EQ(alpha("Domik"), 1);
    EXPECT_EQ(sounds(), 3);
}

TEST_F(PurplePictures, TheLandscapeWaitsFiveSecondsAfterItsHouseThenStartsAgain) {
    for (int i = 0; i < 3; ++i) k->NajaliKartinku();
    // The third tap colours the house, so the 5 s are measured from this moment and not from the
    // first tap.
    const float houseAt = now();
    run(1);
    k->NajaliKartinku();  // the fourth and fifth taps, within the 5 s
    run(3);
    k->NajaliKartinku();
    EXPECT_EQ(sounds(), 3) << "taps before the fade-out do nothing";
    // About 4 s have gone by, so this runs some 0.95 s more and stops 0.05 s before the fade-out.
    // Working from now() keeps frame rounding in the earlier runs from adding up.
    run(houseAt + 5 - now() - 0.05f);
    EXPECT_FLOAT_EQ(alpha("Solnce"), 1);
    // Lands about 0.3 s into the fade-out; the wide bounds below ask only that it is under way.
    // The next 0.25 s reach 5.55 s, when it must be over.
    run(0.05f + 0.3f);
    for (const char* p : {"Solnce", "Derevo", "Domik"}) {
        EXPECT_GT(alpha(p), 0.1f) << p << " fading out";
        EXPECT_LT(alpha(p), 0.9f) << p;
    }
    run(0.25f);
    for (const char* p : {"Solnce", "Derevo", "Domik"}) EXPECT_FLOAT_EQ(alpha(p), 0) << p;
    EXPECT_EQ(count("call", "/Kraski", "ViklyuchitSolnce"), 1);
    k->NajaliKartinku();
    run(0.55f);
    EXPECT_FLOAT_EQ(alpha("Solnce"), 1) << "the sun again";
    EXPECT_FLOAT_EQ(alpha("Derevo"), 0);
    EXPECT_EQ(sounds(), 4);
}

struct OncePerVisit {
    const char* name;
    void (*tap)(fiol_krasim&);
    // Its length is also the number of sounds the visit may make.
    std::vector<const char*> parts;  // in colouring order
};

const OncePerVisit kOnce[] = {
    {"notebook boy then T shirt", [](fiol_krasim& f) { f.NajaliBloknot(); }, {"Malchik", "Mayka"}},
    {"cat picture", [](fiol_krasim& f) { f.NajaliKota(); }, {"KraskaKota"}},
};

class OnceAVisit : public PurplePictures, public ::testing::WithParamInterface<OncePerVisit> {};

TEST_P(OnceAVisit, TakesExactlyItsPartsThenNothingMore) {
    const OncePerVisit& c = GetParam();
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        c.tap(*k);
        run(0.55f);
        EXPECT_FLOAT_EQ(alpha(c.parts[i]), 1) << c.parts[i];
        // Parts later in the order must still be clear, so a tap that coloured two at once would
        // fail here.
        for (std::size_t j = i + 1; j < c.parts.size(); ++j) EXPECT_FLOAT_EQ(alpha(c.parts[j]), 0) << c.parts[j];
    }
    // Four spare taps spread over 12 s, well past the landscape's 5 s wait, so a restart like the
    // landscape's would show up as an extra sound or a faded part.
    for (int i = 0; i < 4; ++i) {
        c.tap(*k);
        run(3);
    }
    EXPECT_EQ(sounds(), static_cast<int>(c.parts.size()));
    for (const char* p : c.parts) EXPECT_FLOAT_EQ(alpha(p), 1) << p << " stays coloured";
    EXPECT_FLOAT_EQ(alpha("Solnce"), 0) << "the landscape is untouched";
}

INSTANTIATE_TEST_SUITE_P(Purple, OnceAVisit, ::testing::ValuesIn(kOnce), test::CaseName());

}  // namespace
