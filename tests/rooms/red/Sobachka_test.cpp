/*
 * Follows a dog walking steadily between its starting place and a marker, over more than three
 * rounds.
 */
#include "rooms/red/Sobachka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct DogTest : test::RoomTest {};

TEST_F(DogTest, WalksToTheMarkerIn5sAndBackIn5sForever) {
    const Vec3 start{-4, -4, 0}, end{4, -4.2f, 0};
    Node* dog = make("Dog", start);
    Node* marker = make("Marker", end);
    dog->add<Sobachka>()->targetTR = marker;
    frame();  // before its first frame it starts walking
    const float t0 = now();
    struct Check {
        float at;
        Vec3 where;
    };
    // A round lasts 10 s, so 31.25 s is 1.25 s into the fourth: a quarter of the way out.
    const Check checks[] = {
        {2.5f, Vec3::lerp(start, end, 0.5f)},
        {5, end},
        {7.5f, Vec3::lerp(start, end, 0.5f)},
        {10, start},
        {15, end},
        {20, start},
        {31.25f, Vec3::lerp(start, end, 0.25f)},
    };
    for (const Check& c : checks) {
        run(t0 + c.at - now());
        // The dog covers about 0.027 in a frame, so 0.03 allows one frame of lag.
        test::expectNear(dog->transform().position(), c.where, 0.03f, "on the walk");
    }
}

}  // namespace
