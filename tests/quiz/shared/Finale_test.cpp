/*
 * Drives the shared ending of a quiz game with two buttons, one voice player and two clips,
 * stepping simulated time to see what happens when. The host awaits the finale from its own
 * sequence, so the tests also see when control returns to the caller. The timetable is about a
 * second of button movement, then 1.5 s of praise, then the closing line.
 */
#include "quiz/shared/Finale.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "platform/Api.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// A controller of a later quiz game: its own wait before the finale and a step after it.
class FinaleHost : public Script {
public:
    quiz::Finale parts;
    float delay = 0;
    bool afterFinaleRan = false;
    Sequence ZakonchitIgru() {
        // A zero delay skips the wait altogether, so the finale's first step runs inside
        // startSequence; the first test relies on this when it checks the replay button before any
        // time has passed.
        if (delay > 0) co_await wait(delay);
        co_await quiz::ZakonchitIgru(parts);
        afterFinaleRan = true;
    }
    static void reflect(TypeBuilder<FinaleHost>& t) { t.method("ZakonchitIgru", &FinaleHost::ZakonchitIgru); }
};

struct FinaleTest : ::testing::Test {
    void SetUp() override {
        registerGame();
        Registry::instance().add<FinaleHost>("FinaleTest_Host");
        praiseClip.name = "voice/ti_umnica";
        praiseClip.length = 1.5f;
        closingClip.name = "voice/vse_pravilno";
        closingClip.length = 1.3f;
        Node* o = Objects::create("Igra");
        aus = o->add<SoundPlayer>();
        host = o->add<FinaleHost>();
        homeButton = Objects::create("Domoy");
        homeButton->transform().setPosition({-7, 4, 0});
        replayButton = Objects::create("Obnovit");
        replayButton->transform().setPosition({7, -6, 0});
        replayButton->setLive(false);
        // With a single praise clip in the list, the test knows what will be said however one is
        // picked.
        host->parts = {homeButton, replayButton, aus, {&praiseClip}, &closingClip};
    }
    void run(float s) { rt.run(s); }
    test::TestRuntime rt;
    SoundClip praiseClip, closingClip;
    SoundPlayer* aus = nullptr;
    FinaleHost* host = nullptr;
    Node* homeButton = nullptr;
    Node* replayButton = nullptr;
};

TEST_F(FinaleTest, ButtonsMeetAtTheCentreThenPraiseThenClosingLine) {
    host->startSequence(host->ZakonchitIgru());
    EXPECT_TRUE(replayButton->liveSelf()) << "the replay button shows at once";
    run(0.5f);
    EXPECT_NE(homeButton->transform().position(), (Vec3{-1, 0, 0})) << "still on its way";
    EXPECT_EQ(aus->clip, nullptr) << "nothing is said during the ride";
    run(0.55f);
    EXPECT_EQ(homeButton->transform().position(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(replayButton->transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(aus->clip, &praiseClip);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_FALSE(host->afterFinaleRan);
    // 1.05 s have passed and the praise lasts 1.5 s, so at 2.55 s the closing line has begun and,
    // being 1.3 s long, is still playing.
    run(1.5f);
    EXPECT_EQ(aus->clip, &closingClip);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_TRUE(host->afterFinaleRan) << "a step after the finale runs once the closing line has started";
}

TEST_F(FinaleTest, AWaitBeforeDelaysEverything) {
    host->delay = 2.f;
    host->startSequence(host->ZakonchitIgru());
    run(1.9f);
    EXPECT_FALSE(replayButton->liveSelf());
    EXPECT_EQ(homeButton->transform().position(), (Vec3{-7, 4, 0}));
    run(0.2f);
    EXPECT_TRUE(replayButton->liveSelf());
}

TEST_F(FinaleTest, ButtonsGoneWithTheirSceneStopNothing) {
    // Both nodes go before the sequence starts, while parts was filled with them in SetUp, so the
    // finale has to do without its buttons and still reach the praise by 1.05 s.
    Objects::destroyNow(homeButton);
    Objects::destroyNow(replayButton);
    host->startSequence(host->ZakonchitIgru());
    run(1.05f);
    EXPECT_EQ(aus->clip, &praiseClip) << "the voice still speaks";
}

}  // namespace
