/*
 * Checks that a tap on the basket fades its rubbish out, that further taps do nothing for 5 s, and
 * that the rubbish then returns and the basket can be tapped again.
 */
#include "rooms/white/beli_korzina.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct BasketTest : test::RoomTest {};

TEST_F(BasketTest, TheRubbishVanishesAndComesBackAfterFiveSeconds) {
    Node* b = make("Basket");
    sound(b, "sfx/whoosh");
    Node* m = make("Rubbish", {}, b);
    SpriteView* rubbish = sprite(m, "");
    auto* basket = b->add<beli_korzina>();
    basket->musor = m;
    frame();
    const float t0 = now();
    basket->NajaliNaKarzinu();
    EXPECT_EQ(count("play", "/Basket"), 1);
    // Halfway through the 0.5 s fade the alpha should be about 0.5; the next wait ends at 0.55 s,
    // when it is over.
    run(0.25f);
    EXPECT_NEAR(rubbish->color.a, 0.5f, 0.05f) << "fading over 0.5 s";
    run(0.3f);
    EXPECT_NEAR(rubbish->color.a, 0, 1e-4f);
    run(t0 + 4.9f - now());
    basket->NajaliNaKarzinu();  // within 5 s: nothing
    EXPECT_EQ(count("play", "/Basket"), 1);
    EXPECT_NEAR(rubbish->color.a, 0, 1e-4f) << "still gone until MojnoNajat";
    // At 5.05 s the rubbish is only partly back, and by 5.15 s the 0.1 s return is complete.
    run(t0 + 5.05f - now());
    EXPECT_GT(rubbish->color.a, 0);
    run(0.1f);
    EXPECT_NEAR(rubbish->color.a, 1, 1e-4f) << "back in 0.1 s";
    std::vector<float> calls = times("call", "/Basket", "MojnoNajat");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0] - t0, 5, 1.5f / 60);
    basket->NajaliNaKarzinu();
    EXPECT_EQ(count("play", "/Basket"), 2);
}

}  // namespace
