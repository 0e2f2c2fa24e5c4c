#include "rooms/black/cherni_chasi.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct ClockTest : test::RoomTest {};

// With the room's own clip, which calls MojnoNajat 4 s into the cuckoo's call.
TEST_F(ClockTest, TicksAtOnceCuckoosTwoSecondsLaterAndWaitsForItsClip) {
    Node* c = make("Clock");
    c->add<Animator>()->controller = controller("cherni/chasi");
    make("MayatnikOs", {}, c);
    make("Kukushka", {}, c);
    make("Dverca", {}, c);
    SoundPlayer* tick = sound(make("Tik", {}, c), "voice/cherni/tik");
    SoundPlayer* cuckoo = sound(make("Ku", {}, c), "voice/cherni/kukushka");
    auto* clock = c->add<cherni_chasi>();
    clock->chasi = tick;
    clock->kukushka = cuckoo;
    frame();
    const float t0 = now();
    clock->NajaliNaChasi();
    EXPECT_EQ(count("trigger", "/Clock", "on"), 1);
    EXPECT_TRUE(tick->isPlaying());
    run(1.9f);
    EXPECT_EQ(cuckoo->time(), 0) << "the cuckoo waits";
    run(0.2f);
    EXPECT_GT(cuckoo->time(), 0) << "and calls at 2 s";
    run(t0 + 3.9f - now());
    clock->NajaliNaChasi();  // the clip has not said so yet
    EXPECT_EQ(count("trigger", "/Clock", "on"), 1);
    run(0.2f);  // 4.0 s passed: MojnoNajat came from the clip
    std::vector<float> calls = times("call", "/Clock", "MojnoNajat");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0] - t0, 4.0f, 2.5f / 60);
    clock->NajaliNaChasi();
    EXPECT_EQ(count("trigger", "/Clock", "on"), 2);
}

}  // namespace
