/*
 * Runs the armchair's tale on simulated time and checks when heroes come out, how each one moves
 * and when the book accepts a tap. ZapustitGeroyev starts the first run after a 2 s wait;
 * NajaliNaKnig counts only once that run has finished, and then brings a hero without waiting.
 * Spawn times come from the recorded events, while positions, scales and lifetimes are read from
 * the live nodes. The expected times therefore start either at the call or 2 s after it.
 */
#include "rooms/yellow/jelti_kreslo.h"

#include "rooms/RoomFixture.h"
#include "rooms/yellow/HeroTrace.h"

using namespace raduga;

namespace {

constexpr float kFrame = 1.0f / 60;
const Vec3 kBook{-2, -1.5f, 0};

struct ArmchairTest : test::RoomTest {
    jelti_kreslo* chair = nullptr;
    SoundPlayer* aus = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* c = make("Chair");
        aus = sound(c, "voice/yellow/kreslo");
        chair = c->add<jelti_kreslo>();
        chair->vixodGeroev = rt->assets().get<SoundClip>("sfx/yellow/geroi");
        chair->princesaPrefab = rt->assets().get<Template>("JeltiPrincesa");
        chair->princPrefab = rt->assets().get<Template>("JeltiPrinc");
        chair->drakonPrefab = rt->assets().get<Template>("JeltiDrakon");
        chair->xomyakPrefab = rt->assets().get<Template>("JeltiXomyak");
        // Later checks compare world positions with kBook, which works only while the parent chair
        // adds no offset of its own.
        chair->kniga = make("Book", kBook, c);
        frame();
    }
    /// Game seconds, from t0, at which a hero of that name came out of the book.
    std::vector<float> spawns(const std::string& name, float t0 = 0) const {
        std::vector<float> out;
        for (float t : test::heroesOut(events, name)) out.push_back(t - t0);
        return out;
    }
};

// A run: the princess at once, then every 2.2 s the next; the tune stops at 10.8 s, the book is
// ready at 12.8 s.
TEST_F(ArmchairTest, ARunBringsTheHeroesOutOnTime) {
    chair->ZapustitGeroyev();
    const float t0 = now() + 2;  // the scene's first run waits 2 s
    run(0.8f + kFrame);
    EXPECT_TRUE(aus->isPlaying()) << "the tale's first line after 0.8 s";
    EXPECT_EQ(aus->clip, rt->assets().get<SoundClip>("voice/yellow/kreslo"));

    // Stops one frame short of the march's end, so this check and the one two frames after it
    // bracket 10.8 s.
    run(t0 + 10.8f - kFrame - now());
    EXPECT_EQ(aus->clip, chair->vixodGeroev);
    EXPECT_TRUE(aus->loop);
    EXPECT_TRUE(aus->isPlaying()) << "the march plays until the last hero is out";
    struct Out {
        const char* name;
        float at;
    };
    for (Out o : {Out{"Princesa", 0}, Out{"Princ", 2.2f}, Out{"Drakon", 4.4f}, Out{"Xomyak", 6.6f}}) {
        std::vector<float> got = spawns(o.name, t0);
        ASSERT_EQ(got.size(), 1u) << o.name;
        // A hero is expected one frame after its nominal time, give or take a frame and a half,
        // because spawns land on frame boundaries.
        EXPECT_NEAR(got[0], o.at + kFrame, 1.5f * kFrame) << o.name;
    }
    run(2 * kFrame);
    EXPECT_FALSE(aus->isPlaying()) << "the march stops at 10.8 s";

    chair->NajaliNaKnig();  // not ready before 12.8 s
    run(t0 + 12.8f - kFrame - now());
    chair->NajaliNaKnig();
    run(2 * kFrame);
    // Still one princess two frames later: both early taps, the second just a frame before 12.8 s,
    // were dropped and not kept for when the book became ready.
    EXPECT_EQ(spawns("Princesa").size(), 1u);
    chair->NajaliNaKnig();
    EXPECT_NE(Objects::find("/Princesa"), nullptr) << "a tap after the run brings the next at once";
    run(kFrame);
    EXPECT_EQ(spawns("Princesa").size(), 2u);
}

TEST_F(ArmchairTest, TheBookDoesNothingBeforeTheFirstRunHasEnded) {
    chair->NajaliNaKnig();
    // 20 s is longer than the wait and a whole run together (2 + 12.8 s), so a run started by the
    // tap would have shown its princess.
    run(20);
    EXPECT_EQ(Objects::find("/Princesa"), nullptr) << "nothing until the scene starts the heroes";
    chair->ZapustitGeroyev();
    // 5 s after the call is 3 s into the run, so this tap comes while heroes are still due.
    run(5);
    chair->NajaliNaKnig();
    run(5);
    EXPECT_EQ(spawns("Princesa").size(), 1u);
}

// Each hero grows out of the book to its place beside it, comes alive, walks 20 units and is gone.
TEST_F(ArmchairTest, AHeroGrowsOutOfTheBookThenWalksAwayAndIsDestroyed) {
    const float t0 = now();
    chair->ZapustitGeroyev();
    run(2 + kFrame);
    Node* princess = Objects::find("/Princesa");
    ASSERT_NE(princess, nullptr);
    // The node is destroyed before the last check on it, so that check goes through a reference
    // that turns null instead of the raw pointer.
    ObjRef ref(princess);
    Animator* a = princess->get<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->enabled()) << "still inside the book";
    EXPECT_LT(princess->transform().localScale().x, 0.5f);

    run(1.1f);
    test::expectNear(princess->transform().position(), {kBook.x + 2, kBook.y + 1.8f, 0}, 1e-3f, "out of the book");
    test::expectNear(princess->transform().localScale(), {1, 1, 1}, 1e-3f, "full size");
    run(0.15f);
    EXPECT_TRUE(a->enabled()) << "alive 1.2 s after coming out";
    // The walk starts 1.2 s after she appears and covers 20 units in 5 s, so 2.5 s in she is 10
    // units past x = 0, her place beside the book.
    run(t0 + 2 + 1.2f + 2.5f - now());
    EXPECT_NEAR(princess->transform().position().x, kBook.x + 2 + 10, 0.1f) << "half way at 2.5 s of 5";
    run(2.6f);
    EXPECT_EQ(ref.get(), nullptr) << "gone when the walk ends";

    // The hamster appears near 8.6 s and sets off near 9.8, so its walk ends near 16.8; the two
    // looks fall at about 14.3 and 21.3 s.
    run(6);
    Node* hamster = Objects::find("/Xomyak");
    ASSERT_NE(hamster, nullptr);
    run(7);
    EXPECT_EQ(Objects::find("/Xomyak"), nullptr) << "the hamster walks 7 s";
}

// An empty prefab must cost only its own hero: the later one still comes and the book is ready at
// the usual 12.8 s.
TEST_F(ArmchairTest, AMissingHeroLeavesTheRunOnTime) {
    chair->drakonPrefab = nullptr;
    chair->ZapustitGeroyev();
    run(2 + 12.8f + kFrame);
    EXPECT_EQ(spawns("Drakon").size(), 0u);
    EXPECT_EQ(spawns("Xomyak").size(), 1u);
    chair->NajaliNaKnig();
    EXPECT_NE(Objects::find("/Princesa"), nullptr) << "ready on time";
}

}  // namespace
