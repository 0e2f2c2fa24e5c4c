#include "platform/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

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
    void send(InputEvent::Kind k, Vec2 at, int finger = 0) {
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
        send(InputEvent::Kind::Release, at + (c.moves.empty() ? Vec2{} : c.moves.back()));
        EXPECT_EQ(g_log, c.expected) << c.name;
        EXPECT_FALSE(rt->pointer().dragging()) << c.name;
    }
}

TEST_F(PointerRouterTest, MovingAwayFromAClickOnlyObjectCancelsTheClick) {
    Node* b = Objects::create("B");
    b->add<BoxShape>()->size = {2, 2};
    b->add<Clickee>();
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Move, px(0.5f, 0));  // 50 px: no longer a tap, still over B
    send(InputEvent::Kind::Release, px(0.5f, 0));
    EXPECT_TRUE(g_log.empty());
    send(InputEvent::Kind::Press, px(0, 0));
    send(InputEvent::Kind::Release, px(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.click"}));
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
    send(InputEvent::Kind::Cancel, px(0, 0));
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(rt->pointer().pressed());
}

TEST_F(PointerRouterTest, ASecondFingerNeitherBreaksADragNorClicks) {
    Node* a = piece("A", -3, 0, 0);
    a->get<Pointee>()->follow = true;
    piece("B", 3, 0, 0);
    send(InputEvent::Kind::Press, px(-3, 0), 1);
    send(InputEvent::Kind::Move, px(-2, 0), 1);
    send(InputEvent::Kind::Press, px(3, 0), 2);  // a second finger rests on B
    send(InputEvent::Kind::Move, px(3.5f, 0), 2);
    send(InputEvent::Kind::Release, px(3.5f, 0), 2);
    EXPECT_TRUE(rt->pointer().dragging());
    send(InputEvent::Kind::Move, px(-1, 0), 1);
    send(InputEvent::Kind::Release, px(-1, 0), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end"}));
    EXPECT_NEAR(a->transform().position().x, -1, 1e-4);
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

}  // namespace
