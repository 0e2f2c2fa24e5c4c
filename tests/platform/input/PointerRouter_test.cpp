#include "platform/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// The unnamed namespace further down is the same one as this, so the tap tests share the log.
std::vector<std::string> g_log;

/// Logs every pointer event it gets; optionally follows the pointer while dragged, as room pieces do.
class Pointee : public Script,
                public PressHandler,
                public ReleaseHandler,
                public TapHandler,
                public DragStartHandler,
                public DragHandler,
                public DragEndHandler,
                public DropHandler {
public:
    bool follow = false;
    bool destroyOnDown = false;
    std::string name() const { return node()->name(); }
    void onPress(PointerEvent&) override {
        g_log.push_back(name() + ".down");
        if (destroyOnDown) Objects::destroyNow(node());
    }
    void onRelease(PointerEvent&) override { g_log.push_back(name() + ".up"); }
    void onTap(PointerEvent&) override { g_log.push_back(name() + ".click"); }
    void onDragStart(PointerEvent& e) override {
        g_log.push_back(name() + ".begin");
        place(e);
    }
    void onDragMove(PointerEvent& e) override {
        g_log.push_back(name() + ".drag");
        place(e);
    }
    void onDragEnd(PointerEvent&) override { g_log.push_back(name() + ".end"); }
    void onDropHere(PointerEvent& e) override {
        g_log.push_back(name() + ".drop<" + (e.dragged ? e.dragged->name() : std::string("null")) + ">");
    }
    void place(PointerEvent& e) {
        if (follow) transform().setPosition(e.pressCamera->screenToWorld(e.position));
    }
    static void reflect(TypeBuilder<Pointee>&) {}
};

/// Only takes clicks (no drag handler, so moving the finger never starts a drag here).
class Clickee : public Script, public TapHandler {
public:
    void onTap(PointerEvent&) override { g_log.push_back(node()->name() + ".click"); }
    static void reflect(TypeBuilder<Clickee>&) {}
};

/// Takes drops only.
class Catcher : public Script, public DropHandler {
public:
    void onDropHere(PointerEvent&) override { g_log.push_back(node()->name() + ".drop"); }
    static void reflect(TypeBuilder<Catcher>&) {}
};

struct PointerRouterTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        Registry::instance().add<Pointee>("Pointee");
        Registry::instance().add<Clickee>("Clickee");
        Registry::instance().add<Catcher>("Catcher");
        g_log.clear();
        Node* cam = Objects::create("Camera");
        cam->setTag("PrimaryCamera");
        cam->add<Camera>();
    }
    /// A 2 x 2 box at (x, y) drawn at `order`, with a Pointee.
    Node* piece(const std::string& n, float x, float y, int order, Node* parent = nullptr) {
        Node* o = Objects::create(n, parent);
        o->transform().setPosition({x, y, 0});
        o->add<SpriteView>()->drawOrder = order;
        o->add<BoxShape>()->size = {2, 2};
        o->add<Pointee>();
        return o;
    }
    // The screen is 1600 x 1000 and the camera shows 16 x 10 units: 100 px per unit, origin at the centre.
    static Vec2 px(float wx, float wy) { return {800 + wx * 100, 500 + wy * 100}; }
    void send(InputEvent::Kind k, std::optional<Vec2> at, int finger = 0) {
        rt->input().queue({k, finger, at});
        rt->frame(1.f / 60);
    }
    test::TestRuntime rt;
};

TEST_F(PointerRouterTest, ClickVersusDrag) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // pixel offsets from the press
        std::vector<std::string> expected;
    };
    // The jitter ends about 7.8 px from the press and is still a tap, while 30 px starts a drag.
    // The first move past the threshold gives begin and drag together. Once begun, a drag stays
    // one: coming back to the press point brings no click.
    const std::vector<Case> cases = {
        {"tap", {}, {"A.down", "A.up", "A.click"}},
        {"jitter below the threshold", {{4, 3}, {6, -5}}, {"A.down", "A.up", "A.click"}},
        {"drag", {{30, 0}, {60, 0}}, {"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end"}},
        {"drag and back to the press point",
         {{40, 0}, {0, 0}},
         {"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end"}},
    };
    piece("A", 0, 0, 0);
    for (const Case& c : cases) {
        g_log.clear();
        Vec2 at = px(0, 0);
        send(InputEvent::Kind::Press, at);
        for (Vec2 d : c.moves) send(InputEvent::Kind::Move, at + d);
        // The offsets are counted from the press and do not add up, so the last of them is where
        // the finger lifts; with no moves that is the press point itself.
        send(InputEvent::Kind::Release, at + (c.moves.empty() ? Vec2{} : c.moves.back()));
        EXPECT_EQ(g_log, c.expected) << c.name;
        EXPECT_FALSE(rt->pointer().dragging()) << c.name;
    }
}

// The drag threshold is a length on the real screen: the same slip in millimetres is a tap or a
// drag at any density. Where nothing drags, a release on the object taps however far the finger went.
TEST_F(PointerRouterTest, TapSlopIsMillimetresOfTheRealScreen) {
    struct Case {
        float dpi;
        float slipMm;
        bool draggable;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> tap = {"A.down", "A.up", "A.click"};
    const std::vector<std::string> drag = {"A.down", "A.begin", "A.drag", "A.up", "A.end"};
    const std::vector<std::string> click = {"B.click"};
    const Case cases[] = {
        {160, 0, true, tap},    {160, 2, true, tap},    {160, 3, true, drag},   {320, 0, true, tap},
        {320, 2, true, tap},    {320, 3, true, drag},   {160, 0, false, click}, {160, 2, false, click},
        {160, 3, false, click}, {320, 0, false, click}, {320, 2, false, click}, {320, 3, false, click},
        {320, 8, false, click},  // a wander across most of the object
    };
    Node* a = piece("A", -4, 0, 0);
    Node* b = Objects::create("B");
    b->transform().setPosition({4, 0, 0});
    b->add<BoxShape>()->size = {2, 2};
    b->add<Clickee>();
    for (const Case& c : cases) {
        rt->pointer().setDpi(c.dpi);
        const float slip = c.slipMm * c.dpi / 25.4f;
        Vec2 at = rt->pointer().screenPointOf(c.draggable ? *a : *b) - Vec2{slip / 2, 0};
        g_log.clear();
        send(InputEvent::Kind::Press, at);
        send(InputEvent::Kind::Move, at + Vec2{slip, 0});
        send(InputEvent::Kind::Release, at + Vec2{slip, 0});
        EXPECT_EQ(g_log, c.expected) << c.slipMm << " mm at " << c.dpi << " dpi on " << (c.draggable ? "A" : "B");
    }
    // Nothing believable from the system: the default density.
    for (float bad : {0.f, -5.f, 1e9f, std::nanf("")}) {
        rt->pointer().setDpi(bad);
        EXPECT_FLOAT_EQ(rt->pointer().dpi(), PointerRouter::kDefaultDpi) << bad;
    }
    EXPECT_NEAR(rt->pointer().dragThreshold(), 15.75f, 0.01f);
}

// A tap target that slid away under the finger (a house in the row the finger drags) was swiped,
// not tapped, however it lies under the finger at the release; it stops looking pressed as it goes.
TEST_F(PointerRouterTest, ATapTargetCarriedAlongUnderTheFingerIsNoTap) {
    Node* b = Objects::create("B");
    b->add<BoxShape>()->size = {2, 2};
    b->add<Clickee>();
    send(InputEvent::Kind::Press, px(0, 0));
    EXPECT_TRUE(rt->pointer().isPressed(*b));
    b->transform().setPosition({1.5f, 0, 0});
    send(InputEvent::Kind::Move, px(1.5f, 0));
    EXPECT_FALSE(rt->pointer().isPressed(*b)) << "no longer shown pressed: it cannot be a tap now";
    send(InputEvent::Kind::Release, px(1.5f, 0));
    EXPECT_TRUE(g_log.empty());
    send(InputEvent::Kind::Press, px(1.5f, 0));
    send(InputEvent::Kind::Release, px(1.5f, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.click"}));
}

// The pixel at the screen's corner is a pixel like any other: a release there lands there.
TEST_F(PointerRouterTest, AReleaseAtTheOriginPixelLandsThere) {
    Node* p = piece("Piece", -6, -3, 10);
    p->get<Pointee>()->follow = true;
    Node* corner = Objects::create("Corner");
    corner->transform().setPosition({-8, -5, 0});
    corner->add<BoxShape>()->size = {0.4f, 0.4f};
    corner->add<Catcher>();
    send(InputEvent::Kind::Press, px(-6, -3));
    send(InputEvent::Kind::Move, px(-7, -4));
    send(InputEvent::Kind::Move, px(-7.5f, -4.5f));
    g_log.clear();
    send(InputEvent::Kind::Release, Vec2{0, 0});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Piece.up", "Corner.drop", "Piece.end"}));
    EXPECT_EQ(Input::fingerCount(), 1);
    EXPECT_EQ(Input::finger(0).position, (Vec2{0, 0}));
}

TEST_F(PointerRouterTest, DropReachesTheTargetBeneathTheDraggedPieceBeforeItsEndDrag) {
    Node* target = piece("Target", 4, 0, 0);
    Node* p = piece("Piece", -4, 0, 10);  // drawn above the target
    p->get<Pointee>()->follow = true;
    // The piece's own child, on top and a drop receiver itself: the press reaches the piece through
    // it, and the drop must pass over it.
    Node* badge = Objects::create("Badge", p);
    badge->add<SpriteView>()->drawOrder = 11;
    badge->add<BoxShape>()->size = {1, 1};
    badge->add<Catcher>();
    ASSERT_NE(target, nullptr);
    send(InputEvent::Kind::Press, px(-4, 0));
    for (int i = 1; i <= 8; ++i) send(InputEvent::Kind::Move, px(-4 + static_cast<float>(i), 0));
    EXPECT_TRUE(rt->pointer().dragging());
    EXPECT_EQ(rt->pointer().dragObject(), p);
    // The piece now lies under the finger, above the target.
    ASSERT_EQ(Physics::shapeAt({4, 0})->node()->name(), "Badge");
    g_log.clear();
    send(InputEvent::Kind::Release, px(4, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"Piece.up", "Target.drop<Piece>", "Piece.end"}));
}

// A drop lands where a tap would: on the topmost thing under the finger, or a part of it beneath.
TEST_F(PointerRouterTest, DropsAreBlockedByWhatCoversTheReceiver) {
    struct Case {
        const char* name;
        bool coverIsTheReceiversParent;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"an open card over the receiver keeps the drop", false, {"Piece.up", "Piece.end"}},
        {"the receiver's own body over it passes the drop on", true, {"Piece.up", "Zone.drop", "Piece.end"}},
    };
    for (const Case& c : cases) {
        for (Node* r : std::vector<Node*>(rt->world().roots()))
            if (r->name() != "Camera") Objects::destroyNow(r);
        Node* p = piece("Piece", -4, 0, 50);
        p->get<Pointee>()->follow = true;
        Node* cover = Objects::create("Cover");
        cover->transform().setPosition({4, 0, 0});
        cover->add<SpriteView>()->drawOrder = 30;
        cover->add<BoxShape>()->size = {4, 4};
        Node* zone = Objects::create("Zone", c.coverIsTheReceiversParent ? cover : nullptr);
        zone->transform().setPosition({4, 0, 0});
        zone->add<BoxShape>()->size = {2, 2};
        zone->add<Catcher>();
        send(InputEvent::Kind::Press, px(-4, 0));
        for (int i = 1; i <= 8; ++i) send(InputEvent::Kind::Move, px(-4 + static_cast<float>(i), 0));
        g_log.clear();
        send(InputEvent::Kind::Release, px(4, 0));
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

TEST_F(PointerRouterTest, DropOverNothingOnlyEndsTheDrag) {
    Node* p = piece("Piece", 0, 0, 0);
    p->get<Pointee>()->follow = true;
    piece("Far", 6, 4, 0);
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Move, px(-3, -2));
    send(InputEvent::Kind::Move, px(-6, -4));
    g_log.clear();
    send(InputEvent::Kind::Release, px(-6, -4));
    EXPECT_EQ(g_log, (std::vector<std::string>{"Piece.up", "Piece.end"}));
}

TEST_F(PointerRouterTest, HandlersAreFoundUpThroughTheParents) {
    Node* parent = Objects::create("Parent");
    parent->add<Pointee>();
    Node* child = Objects::create("Child", parent);
    child->transform().setLocalPosition({2, 1, 0});
    child->add<BoxShape>();
    send(InputEvent::Kind::Press, px(2, 1));
    send(InputEvent::Kind::Release, px(2, 1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"Parent.down", "Parent.up", "Parent.click"}));
}

TEST_F(PointerRouterTest, TopmostBySortingGroupThenSortingOrder) {
    piece("Low", 0, 0, 5);
    piece("High", 0, 0, 7);
    Node* group = Objects::create("Group");
    group->add<DrawGroup>()->drawOrder = 6;
    piece("Grouped", 0, 0, 100, group);  // its own order counts only inside the group
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Release, px(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"High.down", "High.up", "High.click"}));
    rt->world().findPath("/High")->setLive(false);
    g_log.clear();
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Release, px(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"Grouped.down", "Grouped.up", "Grouped.click"}));
}

TEST_F(PointerRouterTest, ThePressingCameraConvertsThePointer) {
    Node* cam = rt->world().findPath("/Camera");
    cam->transform().setPosition({20, 0, -10});  // the camera looks at another part of the world
    Node* p = piece("Piece", 20, 0, 0);
    p->get<Pointee>()->follow = true;
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Move, px(1, 1));
    send(InputEvent::Kind::Release, px(1, 1));
    EXPECT_EQ(g_log.front(), "Piece.down");
    EXPECT_NEAR(p->transform().position().x, 21, 1e-4);
    EXPECT_NEAR(p->transform().position().y, 1, 1e-4);
}

TEST_F(PointerRouterTest, ScreenPointOfIsTheColliderCentre) {
    Node* o = Objects::create("O");
    o->transform().setPosition({1, 1, 0});
    o->add<BoxShape>()->offset = {2, -1};
    Vec2 s = rt->pointer().screenPointOf(*o);
    EXPECT_NEAR(s.x, 1100, 1e-3);
    EXPECT_NEAR(s.y, 500, 1e-3);
}

// ---- bad input ----

TEST_F(PointerRouterTest, EventsForDestroyedObjectsAreDropped) {
    Node* a = piece("A", 0, 0, 0);
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Move, px(1, 0));  // dragging
    Objects::destroy(a);
    rt->frame(1.f / 60);
    g_log.clear();
    send(InputEvent::Kind::Move, px(2, 0));
    send(InputEvent::Kind::Release, px(2, 0));
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(rt->pointer().dragging());

    // Destroyed at once by its own press handler: nothing more reaches it, and the next tap works.
    Node* b = piece("B", 0, 0, 0);
    b->get<Pointee>()->destroyOnDown = true;
    piece("C", 0, 0, -1);
    g_log.clear();
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Move, px(1, 0));
    send(InputEvent::Kind::Release, px(1, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.down"}));
    g_log.clear();
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Release, px(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.down", "C.up", "C.click"}));
}

TEST_F(PointerRouterTest, AReleaseOrMoveWithoutAPressIsIgnored) {
    piece("A", 0, 0, 0);
    send(InputEvent::Kind::Move, px(0, 0));
    send(InputEvent::Kind::Release, px(0, 0));
    // A cancel without a press is tried along with the other two.
    send(InputEvent::Kind::Cancel, px(0, 0));
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(rt->pointer().pressed());
}

// A finger resting anywhere (a palm, the other hand) never blocks another finger's tap, before the
// resting one lifts or after.
TEST_F(PointerRouterTest, AFingerRestingAnywhereNeverBlocksAnothersTap) {
    struct Case {
        const char* rest;    ///< what the resting finger lies on
        const char* tapped;  ///< what the other finger taps
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Background", "Gnome", {"Gnome.down", "Gnome.up", "Gnome.click"}},
        {"Background", "House", {"House.click"}},
        {"Background", "Frame", {"Frame.click"}},
        // The resting finger's own lift, still on its object, is a (long) tap of its own.
        {"Toy", "Gnome", {"Toy.down", "Gnome.down", "Gnome.up", "Gnome.click", "Toy.up", "Toy.click"}},
        {"Toy", "House", {"Toy.down", "House.click", "Toy.up", "Toy.click"}},
        {"Toy", "Frame", {"Toy.down", "Frame.click", "Toy.up", "Toy.click"}},
        {"Button", "Gnome", {"Gnome.down", "Gnome.up", "Gnome.click", "Button.click"}},
        {"Button", "House", {"House.click", "Button.click"}},
        {"Button", "Frame", {"Frame.click", "Button.click"}},
    };
    Objects::create("Background")->add<BoxShape>()->size = {16, 10};
    piece("Toy", -5, 2, 1);
    Node* button = Objects::create("Button");
    button->transform().setPosition({5, 3, 0});
    button->add<BoxShape>()->size = {1, 1};
    button->add<Clickee>();
    piece("Gnome", -2, -2, 1);
    Node* house = Objects::create("House");
    house->transform().setPosition({2, -2, 0});
    house->add<BoxShape>()->size = {2, 2};
    house->add<Clickee>();
    // A frame's picture: the handler is on the frame, above the part that is hit.
    Node* frame = Objects::create("Frame");
    frame->transform().setPosition({5, -2, 0});
    frame->add<Clickee>();
    Node* picture = Objects::create("Picture", frame);
    picture->add<SpriteView>()->drawOrder = 2;
    picture->add<BoxShape>()->size = {1.5f, 1.5f};
    for (const Case& c : cases) {
        Node* rest = rt->world().findPath(std::string("/") + c.rest);
        Vec2 restAt = std::string(c.rest) == "Background" ? px(-7, -4) : rt->pointer().screenPointOf(*rest);
        Vec2 tapAt = rt->pointer().screenPointOf(*rt->world().findPath(std::string("/") + c.tapped));
        g_log.clear();
        send(InputEvent::Kind::Press, restAt, 2);
        send(InputEvent::Kind::Press, tapAt, 1);
        send(InputEvent::Kind::Release, tapAt, 1);
        send(InputEvent::Kind::Release, restAt, 2);
        EXPECT_EQ(g_log, c.expected) << c.rest << " / " << c.tapped;
        EXPECT_FALSE(rt->pointer().pressed());
    }
}

// Each finger carries its own toy: interleaved moves, and each lands where its finger let go.
TEST_F(PointerRouterTest, TwoFingersDragTwoToys) {
    Node* a = piece("A", -4, 0, 0);
    Node* b = piece("B", 4, 0, 0);
    a->get<Pointee>()->follow = b->get<Pointee>()->follow = true;
    send(InputEvent::Kind::Press, px(-4, 0), 1);
    send(InputEvent::Kind::Press, px(4, 0), 2);
    for (int i = 1; i <= 4; ++i) {
        rt->input().queue({InputEvent::Kind::Move, 1, px(-4, static_cast<float>(i))});
        rt->input().queue({InputEvent::Kind::Move, 2, px(4 - static_cast<float>(i), -1)});
        rt->frame(1.f / 60);
    }
    EXPECT_EQ(rt->pointer().dragObject(), a) << "the oldest finger's piece";
    send(InputEvent::Kind::Release, px(-4, 4), 1);
    EXPECT_EQ(rt->pointer().dragObject(), b);
    send(InputEvent::Kind::Release, px(0, -1), 2);
    EXPECT_NEAR(a->transform().position().x, -4, 1e-4);
    EXPECT_NEAR(a->transform().position().y, 4, 1e-4);
    EXPECT_NEAR(b->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(b->transform().position().y, -1, 1e-4);
    for (const char* n : {"A", "B"}) EXPECT_EQ(std::count(g_log.begin(), g_log.end(), std::string(n) + ".end"), 1) << n;
    EXPECT_FALSE(rt->pointer().dragging());
}

// One object, one finger: a second finger on a held object does not reach it, and the first keeps
// its drag; once the first lifts, the object answers a finger again.
TEST_F(PointerRouterTest, AnObjectHeldByOneFingerIgnoresAnother) {
    Node* a = piece("A", 0, 0, 0);
    a->get<Pointee>()->follow = true;
    send(InputEvent::Kind::Press, px(0, 0), 1);
    send(InputEvent::Kind::Move, px(0.5f, 0), 1);
    send(InputEvent::Kind::Press, px(0.5f, 0), 2);
    send(InputEvent::Kind::Move, px(3, 3), 2);
    send(InputEvent::Kind::Release, px(3, 3), 2);
    send(InputEvent::Kind::Move, px(1, 0), 1);
    send(InputEvent::Kind::Release, px(1, 0), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end"}));
    EXPECT_NEAR(a->transform().position().x, 1, 1e-4);
    g_log.clear();
    send(InputEvent::Kind::Press, px(1, 0), 2);
    send(InputEvent::Kind::Release, px(1, 0), 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.down", "A.up", "A.click"}));
}

// A cancel ends only its own finger's gesture.
TEST_F(PointerRouterTest, ACancelEndsOnlyItsFinger) {
    Node* a = piece("A", -4, 0, 0);
    a->get<Pointee>()->follow = true;
    piece("B", 4, 0, 0);
    send(InputEvent::Kind::Press, px(-4, 0), 1);
    send(InputEvent::Kind::Move, px(-3, 0), 1);
    send(InputEvent::Kind::Press, px(4, 0), 2);
    send(InputEvent::Kind::Cancel, std::nullopt, 2);
    EXPECT_TRUE(rt->pointer().dragging());
    send(InputEvent::Kind::Move, px(-2, 0), 1);
    send(InputEvent::Kind::Release, std::nullopt, 1);  // where the finger last was
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.down", "A.begin", "A.drag", "B.down", "B.up", "A.drag", "A.up", "A.end"}));
    EXPECT_NEAR(a->transform().position().x, -2, 1e-4);
}

TEST_F(PointerRouterTest, APressAfterALostReleaseCancelsTheOldGesture) {
    Node* a = piece("A", -3, 0, 0);
    a->get<Pointee>()->follow = true;
    piece("B", 3, 0, 0);
    send(InputEvent::Kind::Press, px(-3, 0));
    send(InputEvent::Kind::Move, px(-2, 0));
    // No release came; the same finger presses again elsewhere.
    send(InputEvent::Kind::Press, px(3, 0));
    send(InputEvent::Kind::Release, px(3, 0));
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.down", "A.begin", "A.drag", "A.up", "A.end", "B.down", "B.up", "B.click"}));
}

TEST_F(PointerRouterTest, ACancelledTouchEndsTheDragWithoutClickOrDrop) {
    Node* p = piece("Piece", -2, 0, 5);
    p->get<Pointee>()->follow = true;
    piece("Target", 2, 0, 0);
    send(InputEvent::Kind::Press, px(-2, 0));
    send(InputEvent::Kind::Move, px(2, 0));
    g_log.clear();
    send(InputEvent::Kind::Cancel, {});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Piece.up", "Piece.end"}));
    EXPECT_FALSE(rt->pointer().pressed());
}

}  // namespace

namespace {

/// A carried piece with no tap reaction of its own: it follows the pointer while dragged (or, with
/// `follow` off, shows nothing of being picked up).
class Carried : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    bool follow = true;
    void onDragStart(PointerEvent& e) override { note("begin", e); }
    void onDragMove(PointerEvent& e) override { note("drag", e); }
    void onDragEnd(PointerEvent&) override { g_log.push_back(node()->name() + ".end"); }
    void note(const char* what, PointerEvent& e) {
        std::string line = node()->name() + "." + what;
        // A held piece is dragged every frame; one line stands for a run of them.
        if (g_log.empty() || g_log.back() != line) g_log.push_back(line);
        if (follow) transform().setPosition(e.pressCamera->screenToWorld(e.position));
    }
    static void reflect(TypeBuilder<Carried>&) {}
};

struct TapPickTest : PointerRouterTest {
    void SetUp() override {
        PointerRouterTest::SetUp();
        Registry::instance().add<Carried>("Carried");
    }
    Node* carried(const std::string& n, float x, float y) {
        Node* o = Objects::create(n);
        o->transform().setPosition({x, y, 0});
        o->add<SpriteView>();
        o->add<BoxShape>()->size = {2, 2};
        o->add<Carried>();
        return o;
    }
    void tap(Vec2 at) {
        send(InputEvent::Kind::Press, at);
        send(InputEvent::Kind::Release, at);
    }
    void wait(float s) { rt.run(s); }
};

TEST_F(TapPickTest, ATapLiftsAndTheNextTapDeliversTheDrop) {
    struct Case {
        const char* name;
        int switchOn;       // the stored switch; -1: never set
        Vec2 second;        // where the second tap lands
        float waitBetween;  // seconds between the taps
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"onto the target", -1, {4, 0}, 0.5f, {"C.begin", "C.drag", "Zone.drop", "C.end"}},
        {"onto nothing", -1, {0, 4}, 0.5f, {"C.begin", "C.drag", "C.end"}},
        {"onto the piece itself", -1, {-4, 0.3f}, 0.5f, {"C.begin", "C.drag", "C.end"}},
        {"after the wait", -1, {4, 0}, 5.5f, {"C.begin", "C.drag", "C.end"}},
        {"switched off", 0, {4, 0}, 0.5f, {}},
        {"switched on", 1, {4, 0}, 0.5f, {"C.begin", "C.drag", "Zone.drop", "C.end"}},
    };
    for (const Case& c : cases) {
        for (Node* r : std::vector<Node*>(rt->world().roots()))
            if (r->name() != "Camera") Objects::destroyNow(r);
        if (c.switchOn < 0)
            Prefs::remove(PointerRouter::kTapPickKey);
        else
            Prefs::setInt(PointerRouter::kTapPickKey, c.switchOn);
        Node* p = carried("C", -4, 0);
        Node* zone = Objects::create("Zone");
        zone->transform().setPosition({4, 0, 0});
        zone->add<BoxShape>()->size = {2, 2};
        zone->add<Catcher>();
        g_log.clear();
        tap(px(-4, 0));
        EXPECT_EQ(rt->pointer().heldObject(), c.expected.empty() ? nullptr : p) << c.name;
        wait(c.waitBetween);
        tap(px(c.second.x, c.second.y));
        EXPECT_EQ(g_log, c.expected) << c.name;
        EXPECT_EQ(rt->pointer().heldObject(), nullptr) << c.name;
        EXPECT_FALSE(rt->pointer().dragging()) << c.name;
    }
    Prefs::remove(PointerRouter::kTapPickKey);
}

// Tap to pick with any finger: a finger resting on the background neither blocks the lift nor the
// drop, nor lets the lifted piece go; the tap that drops may come from a third finger.
TEST_F(TapPickTest, AnyFingerPicksAndDropsWhileAnotherRests) {
    Node* p = carried("C", -4, 0);
    Node* zone = Objects::create("Zone");
    zone->transform().setPosition({4, 0, 0});
    zone->add<BoxShape>()->size = {2, 2};
    zone->add<Catcher>();
    send(InputEvent::Kind::Press, px(0, -4), 5);  // resting, on nothing
    send(InputEvent::Kind::Press, px(-4, 0), 1);
    send(InputEvent::Kind::Release, px(-4, 0), 1);
    wait(0.5f);
    EXPECT_EQ(rt->pointer().heldObject(), p) << "still held while the other finger rests";
    send(InputEvent::Kind::Press, px(4, 0), 3);
    send(InputEvent::Kind::Release, px(4, 0), 3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.begin", "C.drag", "Zone.drop", "C.end"}));
    EXPECT_TRUE(rt->pointer().pressed()) << "the resting finger is still down";
    send(InputEvent::Kind::Release, std::nullopt, 5);
}

TEST_F(TapPickTest, AHeldPieceRisesAndSwaysGentlyAboveTheTap) {
    Node* p = carried("C", 0, 0);
    tap(px(0, 0));
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 120; ++i) {
        rt->frame(1.f / 60);
        Vec3 at = p->transform().position();
        EXPECT_NEAR(at.y, PointerRouter::kTapPickRise / 100, 1e-4f);
        lo = std::min(lo, at.x);
        hi = std::max(hi, at.x);
    }
    EXPECT_NEAR(hi, PointerRouter::kTapPickSway / 100, 0.01f);
    EXPECT_NEAR(lo, -PointerRouter::kTapPickSway / 100, 0.01f);
}

TEST_F(TapPickTest, ADragStartedOnTheLiftedPieceIsAnOrdinaryDrag) {
    carried("C", -4, 0);
    Node* zone = Objects::create("Zone");
    zone->transform().setPosition({4, 0, 0});
    zone->add<BoxShape>()->size = {2, 2};
    zone->add<Catcher>();
    tap(px(-4, 0));
    wait(0.5f);
    send(InputEvent::Kind::Press, px(-4, 0.3f));
    EXPECT_TRUE(rt->pointer().dragging());
    for (int i = 1; i <= 8; ++i) send(InputEvent::Kind::Move, px(-4 + static_cast<float>(i), 0));
    send(InputEvent::Kind::Release, px(4, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.begin", "C.drag", "Zone.drop", "C.end"}));
}

// What has its own tap reaction keeps it, what shows nothing of being lifted is not held, and a
// scroll view is no piece: in each case the next tap goes where it lands.
TEST_F(TapPickTest, OnlyPiecesWithoutATapReactionAreLifted) {
    struct Case {
        const char* name;
        std::function<void(Node*)> make;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"own click",
         [](Node* o) {
             o->add<Carried>();
             o->add<Clickee>();
         },
         {"P.click", "B.click"}},
        {"shows nothing",
         [](Node* o) { o->add<Carried>()->follow = false; },
         {"P.begin", "P.drag", "P.end", "B.click"}},
        {"a scroll view", [](Node* o) { o->add<Scroller>(); }, {"B.click"}},
    };
    for (const Case& c : cases) {
        for (Node* r : std::vector<Node*>(rt->world().roots()))
            if (r->name() != "Camera") Objects::destroyNow(r);
        Node* p = Objects::create("P");
        p->transform().setPosition({-4, 0, 0});
        p->add<BoxShape>()->size = {2, 2};
        c.make(p);
        Node* b = Objects::create("B");
        b->transform().setPosition({4, 0, 0});
        b->add<BoxShape>()->size = {2, 2};
        b->add<Clickee>();
        g_log.clear();
        tap(px(-4, 0));
        EXPECT_EQ(rt->pointer().heldObject(), nullptr) << c.name;
        tap(px(4, 0));
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

// A piece leaving the floor says so with a soft sound of its own, once per lift: a drag starting on
// it or a tap picking it up; a tap on a button or a drag of nothing lifts nothing.
TEST_F(TapPickTest, ALiftedPieceMakesItsOwnSoftSound) {
    std::vector<std::string> clips;
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        if (j["ev"] == "overlay") clips.push_back(j["clip"]);
    });
    struct Case {
        const char* name;
        std::function<void()> play;
        int lifts;
    };
    carried("C", -4, 0);
    Node* b = Objects::create("B");
    b->transform().setPosition({4, 0, 0});
    b->add<BoxShape>()->size = {2, 2};
    b->add<Clickee>();
    const Case cases[] = {
        {"drag",
         [&] {
             send(InputEvent::Kind::Press, px(-4, 0));
             for (int i = 1; i <= 4; ++i) send(InputEvent::Kind::Move, px(-4, static_cast<float>(i) * 0.5f));
             send(InputEvent::Kind::Release, std::nullopt);
         },
         1},
        {"tap to pick, then the tap that drops",
         [&] {
             tap(rt->pointer().screenPointOf(*rt->world().findPath("/C")));
             tap(px(0, -3));
         },
         1},
        {"a button", [&] { tap(px(4, 0)); }, 0},
        {"over nothing",
         [&] {
             send(InputEvent::Kind::Press, px(0, 4));
             send(InputEvent::Kind::Move, px(2, 4));
             send(InputEvent::Kind::Release, std::nullopt);
         },
         0},
    };
    for (const Case& c : cases) {
        clips.clear();
        c.play();
        EXPECT_EQ(clips, std::vector<std::string>(static_cast<std::size_t>(c.lifts), Runtime::kLiftClip)) << c.name;
    }
    rt->trace().setSink({});
}

}  // namespace
