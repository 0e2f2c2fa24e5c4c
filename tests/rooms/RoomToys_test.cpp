// Every physics toy of every room, at every screen shape, let go at a grid of points over the whole
// view (corners and the bottom strip included): it comes to rest inside the view, and a press at
// its resting centre picks it up again, not whatever stands in front of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/RoomBounds.h"
#include "platform/Api.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/objects/DragObject.h"
#include "rooms/orange/Gorshok.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

struct Case {
    const char* room;
    test::ScreenShape shape;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* room : {"krasni", "oranjevi", "cherni", "goluboy", "seri", "sini"})
        for (const test::ScreenShape& s : test::screenShapes()) out.push_back({room, s});
    return out;
}

struct RoomToys : ::testing::TestWithParam<Case> {
    test::GameRuntime rt;

    void SetUp() override {
        rt->setScreenSize(GetParam().shape.w, GetParam().shape.h);
        ASSERT_TRUE(rt->scenes().loadNow(GetParam().room)) << rt->scenes().lastError();
        rt.run(0.5f);
        // The orange room's oranges are toys once grown.
        if (Node* pot = Objects::find("/Room/Gorshok"))
            if (auto* g = pot->get<Gorshok>()) {
                for (const ObjRef& o : g->apelsini)
                    if (Node* a = o.get()) a->transform().setLocalScale({1, 1, 1});
                g->Zakonchit();
            }
    }

    std::vector<Node*> toys() {
        std::vector<Node*> out;
        rt->world().forEach([&](Node& o) {
            if (auto* d = o.get<DragObject>(); d && d->enabled() && o.liveInTree()) out.push_back(&o);
        });
        return out;
    }

    void send(InputEvent::Kind k, Vec2 at) {
        rt->input().queue({k, 0, at});
        rt.frames(1);
    }

    // A second and a half to fall, then until it lies still (4 s at most).
    void settle(Node& toy) {
        auto* rb = toy.get<PhysicsBody>();
        rt.frames(90);
        int still = 0;
        for (int i = 0; i < 150 && still < 20; ++i) {
            rt.frames(1);
            still = rb && std::hypot(rb->velocity().x, rb->velocity().y) < 0.02f ? still + 1 : 0;
        }
    }
};

TEST_P(RoomToys, ComeToRestInsideTheViewWhereAPressPicksThemUp) {
    const float w = GetParam().shape.w, h = GetParam().shape.h;
    std::vector<Vec2> grid;
    for (float fx : {0.01f, 0.25f, 0.5f, 0.75f, 0.99f})
        for (float fy : {0.01f, 0.4f, 0.8f, 0.99f}) grid.push_back({w * fx, h * fy});
    const std::vector<Node*> all = toys();
    ASSERT_FALSE(all.empty());
    for (Node* toy : all) {
        const std::string name = toy->path();
        auto* drag = toy->get<DragObject>();
        for (Vec2 to : grid) {
            // The press that starts this drag is the check of where the toy rested last.
            Vec2 from = rt->pointer().screenPointOf(*toy);
            send(InputEvent::Kind::Press, from);
            send(InputEvent::Kind::Move, from + Vec2{0, -30});
            ASSERT_TRUE(drag->dragging) << name << " at rest at " << toy->transform().position().x << ","
                                        << toy->transform().position().y << " is not picked up by a press there";
            for (int i = 1; i <= 8; ++i) send(InputEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / 8));
            send(InputEvent::Kind::Release, to);
            settle(*toy);
            ViewRect v = ViewRect::ofMainCamera();
            Vec3 p = toy->transform().position();
            EXPECT_LT(std::fabs(p.x - v.centre.x), v.half.x) << name << " let go at " << to.x << "," << to.y;
            EXPECT_LT(std::fabs(p.y - v.centre.y), v.half.y) << name << " let go at " << to.x << "," << to.y;
            if (::testing::Test::HasFailure()) return;
        }
        Vec2 from = rt->pointer().screenPointOf(*toy);
        send(InputEvent::Kind::Press, from);
        send(InputEvent::Kind::Move, from + Vec2{0, -30});
        EXPECT_TRUE(drag->dragging) << name << " at its last rest";
        send(InputEvent::Kind::Release, from + Vec2{0, -30});
        settle(*toy);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomToys, ::testing::ValuesIn(cases()),
                         [](const auto& i) { return std::string(i.param.room) + "_" + i.param.shape.name; });

}  // namespace
