#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Shared by all the tests here, so SetUp empties it; a test that judges several taps separately
// must clear it between them.
std::vector<std::string> g_log;

/// Methods that bindings call, with each kind of argument.
class Target : public Script, public TapHandler {
public:
    void Plain() { g_log.push_back(node()->name() + ".Plain"); }
    void Number(float v) { g_log.push_back("Number " + std::to_string(static_cast<int>(v))); }
    void Flag(bool v) { g_log.push_back(std::string("Flag ") + (v ? "on" : "off")); }
    void Words(std::string v) { g_log.push_back("Words " + v); }
    void Thing(Node* o) { g_log.push_back("Thing " + (o ? o->name() : std::string("null"))); }
    void onTap(PointerEvent&) override { g_log.push_back(node()->name() + ".click"); }
    static void reflect(TypeBuilder<Target>& t) {
        t.method("Plain", &Target::Plain).method("Number", &Target::Number).method("Flag", &Target::Flag);
        t.method("Words", &Target::Words).method("Thing", &Target::Thing);
    }
};

struct UiTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        Registry::instance().add<Target>("Target");
        g_log.clear();
        Objects::create("Camera")->add<Camera>();
    }
    bool load(const nlohmann::json& scene, LoadError& err) {
        std::vector<Node*> roots;
        return SceneLoader(*rt).loadScene("test.json", scene, roots, err);
    }
    void tap(Vec2 at) {
        rt->input().queue({InputEvent::Kind::Press, 0, at});
        rt->frame(1.f / 60);
        rt->input().queue({InputEvent::Kind::Release, 0, at});
        rt->frame(1.f / 60);
    }
    /// A canvas element of `size` canvas units at canvas point `at`.
    Node* element(Node* canvas, const std::string& n, Vec2 at, Vec2 size) {
        Node* o = Objects::create(n, canvas);
        o->transform().setLocalPosition(Vec3(at));
        o->add<Image>()->size = size;
        return o;
    }
    test::TestRuntime rt;
};

TEST_F(UiTest, CanvasScalesTheReferenceScreenToFit) {
    struct Case {
        float w, h, unitsPerPixel;
    };
    const Case cases[] = {{1600, 1000, 1}, {800, 500, 2}, {2000, 1000, 1}, {1600, 1600, 1}, {1200, 1000, 4.f / 3}};
    Node* o = Objects::create("Canvas");
    Canvas* c = o->add<Canvas>();
    for (const Case& k : cases) {
        rt->setScreenSize(k.w, k.h);
        EXPECT_NEAR(c->unitsPerPixel(), k.unitsPerPixel, 1e-5) << k.w << "x" << k.h;
        Vec2 corner = c->screenToCanvas({0, 0});
        EXPECT_NEAR(corner.x, -k.w / 2 * k.unitsPerPixel, 1e-3);
        EXPECT_NEAR(corner.y, -k.h / 2 * k.unitsPerPixel, 1e-3);
        Vec2 back = c->canvasToScreen(corner);
        EXPECT_NEAR(back.x, 0, 1e-3);
        EXPECT_NEAR(back.y, 0, 1e-3);
    }
}

TEST_F(UiTest, InterfaceIsHitAboveTheWorldUnlessItLetsTapsThrough) {
    Node* world = Objects::create("World");
    world->add<BoxShape>()->size = {4, 4};
    world->add<Target>();
    Node* canvas = Objects::create("Canvas");
    canvas->add<Canvas>();
    Node* button = element(canvas, "Button", {0, 0}, {200, 200});
    Button* b = button->add<Button>();
    b->whenTapped.push_back({world, "Plain", {}});
    tap({800, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"World.Plain"})) << "the button took the tap and fired its binding";
    g_log.clear();
    b->interactable = false;
    tap({800, 500});
    EXPECT_TRUE(g_log.empty()) << "a disabled button still covers the world";
    button->get<Image>()->takesTaps = false;
    tap({800, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"World.click"}));
    g_log.clear();
    tap({800 + 150, 500});  // beside the button: the world
    EXPECT_EQ(g_log, (std::vector<std::string>{"World.click"}));
}

TEST_F(UiTest, CanvasOrderThenLaterSiblingsAreOnTop) {
    Node* low = Objects::create("Low");
    low->add<Canvas>()->drawOrder = 1;
    Node* high = Objects::create("High");
    high->add<Canvas>()->drawOrder = 2;
    element(high, "Back", {0, 0}, {300, 300})->add<Target>();
    element(high, "Front", {50, 0}, {100, 100})->add<Target>();
    element(low, "Under", {0, 0}, {600, 600})->add<Target>();
    tap({800 + 50, 500});
    tap({800 - 100, 500});
    tap({800 - 250, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Front.click", "Back.click", "Under.click"}));
    // A scaled element is hit by its scaled rectangle, and the runner taps its centre.
    Node* big = element(low, "Big", {600, 0}, {100, 100});
    big->transform().setLocalScale({2, 2, 1});
    big->add<Target>();
    Vec2 at = rt->pointer().screenPointOf(*big);
    EXPECT_EQ(at, (Vec2{1400, 500}));
    g_log.clear();
    tap({1400 - 90, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Big.click"}));
}

TEST_F(UiTest, EventTriggerFiresDownUpAndClickBindings) {
    Node* t = Objects::create("T");
    t->add<Target>();
    Node* o = Objects::create("Pad");
    o->add<BoxShape>()->size = {2, 2};
    auto* et = o->add<TouchBindings>();
    et->whenPressed.push_back({t, "Words", std::string("down")});
    et->whenReleased.push_back({t, "Words", std::string("up")});
    et->whenTapped.push_back({t, "Number", 3.f});
    et->whenTapped.push_back({t, "Flag", true});
    tap({800, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Words down", "Words up", "Number 3", "Flag on"}));
}

TEST_F(UiTest, BindingsLoadFromSceneFilesWithEachKindOfArgument) {
    nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
        {"name": "T", "components": [{"type": "Target"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "drawOrder": 3}], "children": [
            {"name": "B", "components": [
                {"type": "Image", "size": [300, 120], "takesTaps": true},
                {"type": "Button", "whenTapped": [
                    {"target": "/T", "method": "Plain"},
                    {"target": "/T", "method": "Number", "arg": 7},
                    {"target": "/T", "method": "Flag", "arg": false},
                    {"target": "/T", "method": "Words", "arg": "Main"},
                    {"target": "/T", "method": "Thing", "arg": {"object": "/Canvas/B"}}]}]}]}]})");
    LoadError err;
    ASSERT_TRUE(load(scene, err)) << err.text();
    tap({800, 500});
    EXPECT_EQ(g_log, (std::vector<std::string>{"T.Plain", "Number 7", "Flag off", "Words Main", "Thing B"}));
    Button* b = rt->world().findPath("/Canvas/B")->get<Button>();
    nlohmann::json written = Codec<Binding>::write(b->whenTapped[4]);
    EXPECT_EQ(written, nlohmann::json::parse(R"({"target": "/T", "method": "Thing", "arg": {"object": "/Canvas/B"}})"));
}

TEST_F(UiTest, BadBindingsAreLoadErrors) {
    struct Case {
        const char* binding;
        const char* message;
    };
    const Case cases[] = {
        {R"({"target": "/T", "method": "Nope"})", "has no script with a method 'Nope'"},
        {R"({"target": "/Missing", "method": "Plain"})", "no object at"},
        {R"({"method": "Plain"})", "needs a target"},
        {R"({"target": "/T"})", "needs a method"},
        {R"({"target": "/T", "method": "Plain", "arg": [1]})", "arg:"},
        {R"({"target": "/T", "method": "Plain", "extra": 1})", "unknown binding field 'extra'"},
    };
    for (const Case& c : cases) {
        nlohmann::json scene = {
            {"objects",
             {{{"name", "T"}, {"components", {{{"type", "Target"}}}}},
              {{"name", "E"},
               {"components", {{{"type", "TouchBindings"}, {"whenTapped", {nlohmann::json::parse(c.binding)}}}}}}}}};
        LoadError err;
        EXPECT_FALSE(load(scene, err)) << c.binding;
        EXPECT_NE(err.text().find(c.message), std::string::npos) << err.text();
        EXPECT_EQ(rt->world().findPath("/T"), nullptr) << "a failed load leaves nothing behind";
    }
}

TEST_F(UiTest, ScrollViewFollowsTheFingerAndItsScrollbar) {
    Node* t = Objects::create("T");
    t->add<Target>();
    Node* canvas = Objects::create("Canvas");
    canvas->add<Canvas>();
    Node* view = element(canvas, "View", {0, 0}, {400, 200});
    Node* content = element(view, "Content", {600, 0}, {1600, 200});  // its left end shown
    auto* watch = content->add<TouchBindings>();
    watch->whenDragged.push_back({t, "Words", std::string("drag")});
    Node* barObj = Objects::create("Bar", canvas);
    Scrollbar* bar = barObj->add<Scrollbar>();
    auto* sr = view->add<Scroller>();
    sr->content = content;
    sr->barAcross = bar;
    sr->setFraction({0, 1});
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, 600);

    auto send = [&](InputEvent::Kind k, float x) {
        rt->input().queue({k, 0, Vec2{x, 500}});
        rt->frame(1.f / 60);
    };
    send(InputEvent::Kind::Press, 900);
    send(InputEvent::Kind::Move, 600);
    send(InputEvent::Kind::Move, 300);  // 600 px left: half of the 1200 the content can travel
    EXPECT_NEAR(sr->fraction().x, 0.5f, 1e-5);
    EXPECT_NEAR(content->transform().localPosition().x, 0, 1e-3);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Words drag", "Words drag"})) << "the content's binding watches too";
    send(InputEvent::Kind::Move, -2000);  // far past the end: clamped
    send(InputEvent::Kind::Release, -2000);
    EXPECT_FLOAT_EQ(sr->fraction().x, 1);
    EXPECT_NEAR(content->transform().localPosition().x, -600, 1e-3);
    bar->setValue(0.25f);  // a script drives the bar: the content follows
    EXPECT_NEAR(content->transform().localPosition().x, 300, 1e-3);
    bar->setValue(7);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(UiTest, ABindingToADestroyedTargetDoesNothing) {
    Node* t = Objects::create("T");
    t->add<Target>();
    Binding b{t, "Plain", {}};
    Objects::destroyNow(t);
    b.fire();
    EXPECT_TRUE(g_log.empty());
}

}  // namespace
