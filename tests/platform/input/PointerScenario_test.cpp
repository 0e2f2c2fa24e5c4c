/*
 * Drives pointer input from short text scripts and checks which handlers it reaches. Each test
 * builds circular nodes, runs a script through the scenario runner against the fixture's runtime,
 * then compares the log with the expected calls in order. Pieces follow the pointer and log the
 * end of a drag, while slots log drops and taps, so one shared list shows routing and order
 * together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/input/PointerRouter.h"
#include "platform/scenario/ScenarioRunner.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Global because the handlers have no link to the fixture; SetUp empties it so no test sees
// another's entries.
std::vector<std::string> g_seen;

/// A piece that centres on the pointer while dragged, and reports whether a drag was running.
class Piece : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    void onDragStart(PointerEvent& e) override { onDragMove(e); }
    void onDragMove(PointerEvent& e) override {
        transform().setPosition(e.pressCamera->screenToWorld(e.position));
        if (Input::pointerDragging()) dragSeen = true;
    }
    void onDragEnd(PointerEvent&) override { g_seen.push_back("end"); }
    bool dragSeen = false;
    static void reflect(TypeBuilder<Piece>&) {}
};

class Slot : public Script, public DropHandler, public TapHandler {
public:
    void onDropHere(PointerEvent& e) override { g_seen.push_back("drop " + e.dragged->name()); }
    void onTap(PointerEvent&) override { g_seen.push_back("click " + node()->name()); }
    static void reflect(TypeBuilder<Slot>&) {}
};

struct PointerScenarioTest : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Piece>("Piece");
        Registry::instance().add<Slot>("Slot");
        g_seen.clear();
        // Pieces turn screen positions into world ones through the event's camera, so the scene
        // needs one before a press.
        Objects::create("Camera")->add<Camera>();
    }
    bool run(const std::string& script) {
        ScenarioRunner runner(*rt);
        std::istringstream in(script);
        bool ok = runner.run(in, "inline");
        // ADD_FAILURE records the runner's message without stopping; the false result lets the
        // caller's ASSERT_TRUE end the test.
        if (!ok) ADD_FAILURE() << runner.error();
        return ok;
    }
    Node* make(const std::string& n, Vec2 at, int order) {
        Node* o = Objects::create(n);
        o->transform().setPosition(Vec3(at));
        o->add<SpriteView>()->drawOrder = order;
        o->add<CircleShape>()->radius = 0.8f;
        return o;
    }
    test::TestRuntime rt;
};

TEST_F(PointerScenarioTest, RunnerDragsAndTapsGoThroughTheRouting) {
    Node* piece = make("Piece", {-3, 0}, 10);
    piece->add<Piece>();
    make("Vase", {3, 1}, 0)->add<Slot>();
    make("Bowl", {-3, 3}, 0)->add<Slot>();
    // The second tap lands on the piece, now lying over the vase: it has no tap handler and covers it.
    ASSERT_TRUE(run("drag /Piece to /Vase over 0.2\ntap /Bowl\ntap /Vase\n"));
    // The slot hears the drop before the piece hears the end of its drag.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"drop Piece", "end", "click Bowl"}));
    EXPECT_TRUE(piece->get<Piece>()->dragSeen);
    EXPECT_FALSE(Input::pointerDragging());
    EXPECT_NEAR(piece->transform().position().x, 3, 1e-3);
}

TEST_F(PointerScenarioTest, PressMoveCancelEndsTheDragWithoutADrop) {
    make("Piece", {0, 0}, 10)->add<Piece>();
    make("Vase", {2, 0}, 0)->add<Slot>();
    // The piece is centred on the vase when the cancel comes, so a drop would have had a target.
    // The later release adds neither a drop nor a second end.
    ASSERT_TRUE(run("press 0 0\nmove 1 0\nmove 2 0\ncancel\nrelease\n"));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"end"}));
}

// Fingers by number: a second finger carries its own piece while the first holds another, and a
// tap in between lands whatever rests on the screen.
TEST_F(PointerScenarioTest, RunnerFingersEachCarryTheirOwnPiece) {
    Node* a = make("A", {-4, 0}, 10);
    a->add<Piece>();
    Node* b = make("B", {4, 0}, 10);
    b->add<Piece>();
    make("Bowl", {0, 3}, 0)->add<Slot>();
    ASSERT_TRUE(
        run("press -4 0\nmove -4 -1\npress 4 0 finger 2\nmove 4 -2 finger 2\ntap /Bowl\nmove -4 -3 finger 1\n"
            "release finger 2\nmove -3 -3\ncancel\n"));
    // The first end comes from releasing finger 2, the second from the cancel. Moves without a
    // number belong to finger 1: A follows both kinds and finishes at (-3, -3).
    EXPECT_EQ(g_seen, (std::vector<std::string>{"click Bowl", "end", "end"}));
    EXPECT_NEAR(a->transform().position().x, -3, 1e-3);
    EXPECT_NEAR(a->transform().position().y, -3, 1e-3);
    EXPECT_NEAR(b->transform().position().x, 4, 1e-3);
    EXPECT_NEAR(b->transform().position().y, -2, 1e-3);
    EXPECT_FALSE(rt->pointer().pressed());
}

}  // namespace
