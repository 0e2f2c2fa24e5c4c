/*
 * Checks when nodes and their scripts wake, run, go quiet and die, how calls by name reach
 * scripts, and how positions pass through parents. A small script appends a line to a global log
 * in each callback, and comparing the whole log catches extra calls as well as missing ones.
 * Waking and enabling happen inside the call that causes them, while start, update and deferred
 * destruction need a frame, so the tests step frames by hand. The log has to be cleared between
 * stages, or older entries spoil the next comparison.
 */
#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/script/Registry.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

std::vector<std::string> g_log;

class Probe : public Script {
public:
    std::string label = "p";
    void wake() override { g_log.push_back(label + ".wake"); }
    void start() override { g_log.push_back(label + ".start"); }
    void update() override { g_log.push_back(label + ".update"); }
    void onRemoved() override { g_log.push_back(label + ".destroy"); }
    void onSwitchOn() override { g_log.push_back(label + ".enable"); }
    void onSwitchOff() override { g_log.push_back(label + ".disable"); }
    void Ping() { g_log.push_back(label + ".Ping"); }
    // The cast keeps the entry short: 7.f is logged as "7", not "7.000000".
    void PingN(float v) { g_log.push_back(label + ".PingN " + std::to_string(static_cast<int>(v))); }
    static void reflect(TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label);
        t.method("Ping", &Probe::Ping).method("PingN", &Probe::PingN);
    }
};

struct WorldTest : ::testing::Test {
    // The fixture and its runtime are built anew for each test, but the log is global and would
    // carry entries over.
    void SetUp() override {
        Registry::instance().add<Probe>("Probe");
        g_log.clear();
    }
    test::TestRuntime rt;
};

TEST_F(WorldTest, HandlesReadEmptyAfterDestructionAtEndOfFrame) {
    Node* o = Objects::create("A");
    ObjRef h = o;
    Objects::destroy(o);
    EXPECT_TRUE(h.get() != nullptr) << "destroy is deferred to the end of the frame";
    EXPECT_TRUE(o->destroyPending());
    rt->frame(1.f / 60);
    EXPECT_EQ(h.get(), nullptr);
    // The slot is reused with a new generation: the old handle stays empty.
    Node* b = Objects::create("B");
    EXPECT_EQ(b->handle().index, h.index);
    EXPECT_EQ(h.get(), nullptr);
}

// The checks stand 0.05 s either side of the 0.5 s delay, at 0.45 and 0.55, so they don't depend
// on the exact frame in which it runs out.
TEST_F(WorldTest, DelayedAndImmediateDestruction) {
    Node* a = Objects::create("A");
    Node* child = Objects::create("C", a);
    ObjRef ha = a, hc = child;
    Objects::destroy(a, 0.5f);
    rt.run(0.45f);
    EXPECT_TRUE(ha);
    rt.run(0.1f);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hc) << "children go with their parent";

    Node* d = Objects::create("D");
    ObjRef hd = d;
    Objects::destroyNow(d);
    EXPECT_FALSE(hd);
}

TEST_F(WorldTest, LifeCycleOrderAndActivity) {
    Node* o = Objects::create("A");
    auto* p = o->add<Probe>();
    // No frame has run yet: wake and enable come from add itself, while start waits for the first
    // frame, just ahead of the first update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.wake", "p.enable"}));
    rt->frame(1.f / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.wake", "p.enable", "p.start", "p.update"}));
    g_log.clear();
    o->setLive(false);
    rt->frame(1.f / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.disable"})) << "inactive objects get no update";
    g_log.clear();
    o->setLive(true);
    p->setEnabled(false);
    rt->frame(1.f / 60);
    // Live again but disabled before the frame, the script logs both switches at once and gets no
    // update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.enable", "p.disable"}));
    g_log.clear();
    Objects::destroy(o);
    rt->frame(1.f / 60);
    // The script was already disabled, so its removal brings no second disable.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.destroy"}));
}

TEST_F(WorldTest, InactiveObjectsWakeWhenFirstShown) {
    Node* parent = Objects::create("P");
    parent->setLive(false);
    Node* child = Objects::create("C", parent);
    child->add<Probe>();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->liveInTree());
    EXPECT_TRUE(child->liveSelf());
    parent->setLive(true);
    // Showing the parent wakes the child's script within the call, with no frame in between. The
    // child's own flag was true throughout; only the parent held it back.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.wake", "p.enable"}));
}

TEST_F(WorldTest, ScriptAddedWhileHiddenWakesWhenShown) {
    Node* o = Objects::create("A");  // woke at creation
    o->setLive(false);
    o->add<Probe>();
    EXPECT_TRUE(g_log.empty());
    o->setLive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.wake", "p.enable"}));
    // Hiding and showing again repeats disable and enable, but must not repeat wake.
    o->setLive(false);
    o->setLive(true);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.wake"), 1) << "wake runs once";
}

TEST_F(WorldTest, SendMessageCallsByNameAndIgnoresMissing) {
    Node* o = Objects::create("A");
    o->add<Probe>();
    g_log.clear();
    EXPECT_TRUE(o->callScripts("Ping"));
    EXPECT_TRUE(o->callScripts("PingN", 7.f));
    // The result tells whether a script answered, so an unknown name and a node without scripts
    // both give false and log nothing.
    EXPECT_FALSE(o->callScripts("NoSuchMethod"));
    EXPECT_FALSE(Objects::create("Empty")->callScripts("Ping"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Ping", "p.PingN 7"}));
}

TEST_F(WorldTest, WorldTransformsThroughParents) {
    Node* p = Objects::create("P");
    p->transform().setLocalPosition({2, 1, 0});
    p->transform().setLocalRotationZ(90);
    p->transform().setLocalScale({2, 2, 1});
    Node* c = Objects::create("C", p);
    c->transform().setLocalPosition({1, 0, 0});
    // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and shifts it by (2,
    // 1), which gives (2, 3).
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    // Setting a world position goes back through the parent: the local position becomes (-0.5, 1),
    // and the rotation stays as it was.
    c->transform().setPosition({0, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-5);
    EXPECT_NEAR(c->transform().rotationZ(), 90, 1e-5);
    c->setParent(nullptr);
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-5) << "re-parenting keeps the world position";
    EXPECT_EQ(c->path(), "/C");
}

TEST_F(WorldTest, DestroyingManySiblingsKeepsTheOrderOfCallsAndOfThoseLeft) {
    auto probed = [](const std::string& name, Node* parent) {
        Node* o = Objects::create(name, parent);
        // The label is set after add, so wake and enable are still logged under the default "p".
        // The clear before the first check removes them.
        o->add<Probe>()->label = name;
        return o;
    };
    Node* p = probed("p", nullptr);
    std::vector<Node*> k;
    for (int i = 0; i < 6; ++i) k.push_back(probed("k" + std::to_string(i), p));
    Node* r1 = probed("r1", nullptr);
    Node* r2 = probed("r2", nullptr);
    // Returns the destroy entries in order and empties the log for the next stage. The size test
    // keeps the subtraction below from wrapping on short entries.
    auto destroys = [] {
        std::vector<std::string> out;
        for (const std::string& e : g_log)
            if (e.size() > 8 && e.compare(e.size() - 8, 8, ".destroy") == 0) out.push_back(e);
        g_log.clear();
        return out;
    };
    g_log.clear();
    // Deliberately out of sibling order: the callbacks must follow the order of the requests, not
    // of the tree.
    std::vector<ObjRef> gone{k[1], k[4], k[0], r1};
    for (ObjRef h : gone) Objects::destroy(h.get());
    rt->frame(1.f / 60);
    EXPECT_EQ(destroys(), (std::vector<std::string>{"k1.destroy", "k4.destroy", "k0.destroy", "r1.destroy"}));
    for (ObjRef h : gone) EXPECT_FALSE(h);
    EXPECT_EQ(p->children(), (std::vector<Node*>{k[2], k[3], k[5]}));
    // With k0, k1 and k4 gone, k5 moves from index 5 to 2.
    EXPECT_EQ(k[5]->siblingIndex(), 2);
    EXPECT_EQ(rt->world().roots(), (std::vector<Node*>{p, r2}));
    EXPECT_EQ(r2->siblingIndex(), 1);

    // A scene clear: children last to first before their parent, roots in order, all gone at once.
    ObjRef hp = p, h2 = r2;
    // Takes effect within the call; no frame is run before the checks.
    rt->world().clearScene();
    EXPECT_EQ(destroys(),
              (std::vector<std::string>{"k5.destroy", "k3.destroy", "k2.destroy", "p.destroy", "r2.destroy"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(h2);
    EXPECT_TRUE(rt->world().roots().empty());
}

}  // namespace
