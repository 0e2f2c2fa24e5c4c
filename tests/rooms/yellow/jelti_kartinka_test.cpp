/*
 * Taps the car in a scene holding one sounding node with a lights child, then reads the honks from
 * recorded play events and the flashes from the child's own live flag. The fixture hands over the
 * lights, switched off, before the first frame. Both tests time their taps or checks from a t0
 * taken before the first tap.
 */
#include "rooms/yellow/jelti_kartinka.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct CarTest : test::RoomTest {
    Node* lights = nullptr;
    jelti_kartinka* car = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* c = make("Car");
        sound(c, "sfx/yellow/horn");
        lights = make("Lights", {}, c);
        lights->setLive(false);
        car = c->add<jelti_kartinka>();
        car->fari = lights;
        frame();
    }
};

// The headlights flash twice in 0.6 s: on, off, on, off every 0.2 s, with one honk.
TEST_F(CarTest, HonksOnceAndFlashesTwice) {
    const float t0 = now();
    car->NajaliMashinu();
    EXPECT_TRUE(lights->liveSelf());
    EXPECT_EQ(count("play", "/Car"), 1);
    const std::pair<float, bool> kLights[] = {{0.1f, true}, {0.3f, false}, {0.5f, true}, {0.7f, false}};
    for (auto [t, on] : kLights) {
        // run takes a duration, so subtracting now() aims at an absolute time and frame rounding
        // does not add up.
        run(t0 + t - now());
        EXPECT_EQ(lights->liveSelf(), on) << "at " << t << " s";
    }
    EXPECT_EQ(count("play", "/Car"), 1);
}

struct CarCase {
    const char* name;
    std::vector<float> taps;
    int honks;
};

// In the last row the tap at 0 honks and 0.2 and 0.4 are dropped; 0.65 honks and holds until 1.25,
// dropping 0.8 and 1.0; 1.3 is the third.
const CarCase kCar[] = {
    {"taps during the honk are dropped", {0, 0.1f, 0.3f, 0.55f}, 1},
    {"a tap after the honk honks again", {0, 0.65f}, 2},
    {"fast taps honk once per 0.6 s", {0, 0.2f, 0.4f, 0.65f, 0.8f, 1.0f, 1.3f}, 3},
};

class CarGate : public CarTest, public ::testing::WithParamInterface<CarCase> {};

TEST_P(CarGate, TakesTapsOnlyAfterTheHonk) {
    const CarCase& c = GetParam();
    const float t0 = now();
    for (float t : c.taps) {
        run(t0 + t - now());
        car->NajaliMashinu();
    }
    run(1);
    EXPECT_EQ(count("play", "/Car"), c.honks);
    EXPECT_FALSE(lights->liveSelf()) << "the lights end off";
}

INSTANTIATE_TEST_SUITE_P(Yellow, CarGate, ::testing::ValuesIn(kCar), test::CaseName());

}  // namespace
