#include "quiz/shared/Finale.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "platform/Api.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// A controller of a later quiz game: its own wait before the finale and a step after it.
class Igra : public Script {
public:
    quiz::Finale parts;
    float ojidanie = 0;
    bool okoshko = false;
    Sequence ZakonchitIgru() {
        if (ojidanie > 0) co_await wait(ojidanie);
        co_await quiz::ZakonchitIgru(parts);
        okoshko = true;
    }
    static void reflect(TypeBuilder<Igra>& t) { t.method("ZakonchitIgru", &Igra::ZakonchitIgru); }
};

struct FinalIgriTest : ::testing::Test {
    void SetUp() override {
        registerGame();
        Registry::instance().add<Igra>("FinalIgriTest_Igra");
        tiUmnica.name = "voice/ti_umnica";
        tiUmnica.length = 1.5f;
        vsePravilno.name = "voice/vse_pravilno";
        vsePravilno.length = 1.3f;
        Node* o = Objects::create("Igra");
        aus = o->add<SoundPlayer>();
        igra = o->add<Igra>();
        domoy = Objects::create("Domoy");
        domoy->transform().setPosition({-7, 4, 0});
        obnovit = Objects::create("Obnovit");
        obnovit->transform().setPosition({7, -6, 0});
        obnovit->setLive(false);
        igra->parts = {domoy, obnovit, aus, {&tiUmnica}, &vsePravilno};
    }
    void run(float s) { rt.run(s); }
    test::TestRuntime rt;
    SoundClip tiUmnica, vsePravilno;
    SoundPlayer* aus = nullptr;
    Igra* igra = nullptr;
    Node* domoy = nullptr;
    Node* obnovit = nullptr;
};

TEST_F(FinalIgriTest, ButtonsMeetAtTheCentreThenPraiseThenClosingLine) {
    igra->startSequence(igra->ZakonchitIgru());
    EXPECT_TRUE(obnovit->liveSelf()) << "the replay button shows at once";
    run(0.5f);
    EXPECT_NE(domoy->transform().position(), (Vec3{-1, 0, 0})) << "still on its way";
    EXPECT_EQ(aus->clip, nullptr) << "nothing is said during the ride";
    run(0.55f);
    EXPECT_EQ(domoy->transform().position(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(obnovit->transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(aus->clip, &tiUmnica);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_FALSE(igra->okoshko);
    run(1.5f);
    EXPECT_EQ(aus->clip, &vsePravilno);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_TRUE(igra->okoshko) << "a step after the finale runs once the closing line has started";
}

TEST_F(FinalIgriTest, AWaitBeforeDelaysEverything) {
    igra->ojidanie = 2.f;
    igra->startSequence(igra->ZakonchitIgru());
    run(1.9f);
    EXPECT_FALSE(obnovit->liveSelf());
    EXPECT_EQ(domoy->transform().position(), (Vec3{-7, 4, 0}));
    run(0.2f);
    EXPECT_TRUE(obnovit->liveSelf());
}

TEST_F(FinalIgriTest, ButtonsGoneWithTheirSceneStopNothing) {
    Objects::destroyNow(domoy);
    Objects::destroyNow(obnovit);
    igra->startSequence(igra->ZakonchitIgru());
    run(1.05f);
    EXPECT_EQ(aus->clip, &tiUmnica) << "the voice still speaks";
}

}  // namespace
