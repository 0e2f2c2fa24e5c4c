/*
 * Loads scenes, templates, animations and images, and checks both the good path and how bad input
 * is refused. Two scripts serve as probes: Holder has fields of many kinds and records a reference
 * as it wakes, Keeper stays alive across scene loads. SceneTest runs on the shared asset folder
 * and hands inline JSON to SceneLoader; later tests write their own files into a TempAssets folder
 * and load them by name. A refused load has to return failure with an error that tells the place
 * or the reason, and the inline scene tables also check that no object is left over.
 */
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Api.h"
#include "platform/anim/AnimController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Files.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

enum class Kind { Ochki, Usi };
}  // namespace
// The names go in the order of the enumerators: "Usi" in a file becomes Kind::Usi. The unnamed
// namespace is closed before this line and opened again after it.
RADUGA_ENUM(Kind, "Ochki", "Usi");

namespace {

int g_awake = 0;

// A script with fields of many kinds for the loader to fill. reflect gives each the name used in
// files and in errors, such as Holder.count; seenInAwake is left out of it, as it is written by
// wake and not by a file.
class Holder : public Script {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Color color;
    Kind kind = Kind::Ochki;
    ObjRef other, self, eye;
    std::vector<ObjRef> list;
    const Template* ball = nullptr;
    Vec3 at;
    ObjRef seenInAwake;
    void wake() override {
        ++g_awake;
        seenInAwake = other;  // references are set before any script wakes
    }
    static void reflect(TypeBuilder<Holder>& t) {
        t.field("count", &Holder::count).field("speed", &Holder::speed).field("label", &Holder::label);
        t.field("color", &Holder::color).field("kind", &Holder::kind).field("other", &Holder::other);
        t.field("self", &Holder::self).field("eye", &Holder::eye).field("list", &Holder::list);
        t.field("ball", &Holder::ball).field("at", &Holder::at);
    }
};

/// A persistent singleton, as the settings object keeps itself.
class Keeper : public Script {
public:
    // Static, so it outlasts a single test; SetUp clears it so that the first Keeper of the next
    // test can claim it.
    static inline ObjRef instance;
    int loads = 0;
    void wake() override {
        // The first keeper to wake claims the instance and is kept across scene loads. A later one
        // finds another object there and asks for its own removal, which takes effect at the end
        // of the frame; the return keeps it from taking over the instance.
        if (instance && instance.get() != node()) {
            Objects::destroy(node());
            return;
        }
        instance = node();
        Objects::keepAcrossScenes(node());
    }
    static void reflect(TypeBuilder<Keeper>& t) { t.field("loads", &Keeper::loads); }
};

struct SceneTest : ::testing::Test {
    // Types have to be registered before a test loads a file that names them. The two statics are
    // reset because earlier tests in the same process may leave them set.
    void SetUp() override {
        Registry::instance().add<Holder>("Holder");
        Registry::instance().add<Keeper>("Keeper");
        Keeper::instance = {};
        g_awake = 0;
    }
    test::TestRuntime rt{std::string(RADUGA_SOURCE_DIR) + "/tests/assets"};
};

TEST_F(SceneTest, LoadsEveryKindOfFieldAndResolvesReferencesBeforeAwake) {
    ASSERT_TRUE(rt->scenes().loadNow("Good")) << rt->scenes().lastError();
    EXPECT_EQ(rt->scenes().activeName(), "Good");
    Node* a = Objects::find("/Room/A");
    ASSERT_TRUE(a);
    auto* h = a->get<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_EQ(h->label, "Красный");
    EXPECT_NEAR(h->color.a, 0.5f, 0.01f);
    EXPECT_EQ(h->kind, Kind::Usi);
    EXPECT_EQ(h->other.get(), Objects::find("/Room/B"));
    EXPECT_EQ(h->seenInAwake.get(), Objects::find("/Room/B"));
    ASSERT_EQ(h->list.size(), 2u);
    EXPECT_EQ(h->list[1].get(), a);
    ASSERT_TRUE(h->ball);
    EXPECT_EQ(a->tag(), "Toy");
    EXPECT_NEAR(a->transform().position().x, 1, 1e-5) << "children sit inside their parent";
    EXPECT_FALSE(Objects::find("/Room/B")->liveSelf());
    EXPECT_EQ(g_awake, 2) << "A and Ball1 wake; the inactive B does not";

    // A template placed in the scene, with a field overridden, and its inner references local to the copy.
    Node* ball = Objects::find("/Room/Ball1");
    ASSERT_TRUE(ball);
    auto* bh = ball->get<Holder>();
    EXPECT_EQ(bh->count, 9);
    EXPECT_EQ(bh->self.get(), ball);
    EXPECT_EQ(bh->eye.get(), ball->find("Eye"));

    // Copies made at run time resolve their own references.
    Node* copy = Objects::spawn(h->ball, Vec3{5, 5, 0});
    ASSERT_TRUE(copy);
    // Ball1 has an Eye as well: comparing with copy->find shows that the reference was bound anew
    // for this copy.
    EXPECT_EQ(copy->get<Holder>()->eye.get(), copy->find("Eye"));
    EXPECT_NEAR(copy->transform().position().x, 5, 1e-5);
}

TEST_F(SceneTest, EachKindOfErrorNamesFileObjectAndField) {
    struct Case {
        const char* json;
        const char* object;
        const char* field;
        const char* words;
    };
    // Paths are built from the names on the way down: an error in child Y of X is reported at
    // /X/Y. A component's field is named as Type.field, a key of the object itself by the key
    // alone, and an unknown component by its type.
    const Case cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "/X", "Nope", "unknown component"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "cnt": 1}]}]})", "/X", "Holder.cnt",
         "unknown field"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": "3"}]}]})", "/X", "Holder.count",
         "integer"},
        {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Holder", "other": "/X/Z"}]}]}]})",
         "/X/Y", "Holder.other", "no object"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "kind": "Hat"}]}]})", "/X", "Holder.kind",
         "unknown enum"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "ball": "template:Missing"}]}]})", "/X",
         "Holder.ball", "Missing"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "ball": "art:../../etc/passwd"}]}]})", "/X",
         "Holder.ball", "template asset"},
        {R"({"objects": [{"name": "X", "posx": [1, 2]}]})", "/X", "posx", "unknown key"},
        {R"({"objects": [{"name": "X", "pos": [1, "a"]}]})", "/X", "pos", "numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Taken before each case, so the check below shows that objects built up to the error were
        // removed again.
        std::size_t before = rt->world().liveCount();
        std::vector<Node*> roots;
        LoadError err;
        EXPECT_FALSE(SceneLoader(*rt).loadScene("bad.json", nlohmann::json::parse(c.json), roots, err));
        EXPECT_EQ(err.file, "bad.json");
        EXPECT_EQ(err.object, c.object);
        EXPECT_EQ(err.field, c.field);
        EXPECT_NE(err.text().find(c.words), std::string::npos) << err.text();
        EXPECT_EQ(rt->world().liveCount(), before) << "a failed load leaves nothing behind";
        EXPECT_EQ(g_awake, 0) << "and wakes nobody";
    }
}

TEST_F(SceneTest, BrokenSceneLeavesTheRunningOneAndPersistentObjectsSurvive) {
    ASSERT_TRUE(rt->scenes().loadNow("Good"));
    ObjRef keeper = Keeper::instance;
    keeper->get<Keeper>()->loads = 7;
    // Loading the same scene again makes a duplicate keeper that removes itself at the end of the frame.
    ASSERT_TRUE(rt->scenes().loadNow("Good"));
    // Without this frame the duplicate would still be counted, as its removal is put off to the
    // frame's end.
    rt->frame(1.f / 60);
    int keepers = 0;
    rt->world().forEach([&](Node& o) { keepers += o.get<Keeper>() ? 1 : 0; });
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(Keeper::instance, keeper);
    EXPECT_EQ(keeper->get<Keeper>()->loads, 7);

    std::size_t live = rt->world().liveCount();
    EXPECT_FALSE(rt->scenes().loadNow("NoSuchScene"));
    // As a path this would lead back to the scene file that exists, yet it is refused as a scene
    // name.
    EXPECT_FALSE(rt->scenes().loadNow("../scenes/Good"));
    EXPECT_EQ(rt->scenes().activeName(), "Good");
    EXPECT_EQ(rt->world().liveCount(), live);
    EXPECT_TRUE(Objects::find("/Room/A"));
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEndAndFiresHandlers) {
    std::vector<std::string> loaded;
    rt->scenes().onLoaded(nullptr, [&](const std::string& n) { loaded.push_back(n); });
    Scenes::load("Good");
    // The request waits for the end of the next frame, so the listener has heard nothing yet.
    EXPECT_TRUE(loaded.empty());
    rt->frame(1.f / 60);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Good"}));
}

// A coming scene is told to its listeners at once, every time it is announced, and to none that
// ended: by removal, or with their owner, whichever outlives the other.
TEST_F(SceneTest, AnnouncedScenesAreToldAtOnceToListenersThatStillLive) {
    std::vector<std::string> kept, removed, owned;
    // The int is never read: only its lifetime counts. The later owner.reset() silences the
    // handler, which shows that registering does not keep an owner alive.
    auto owner = std::make_shared<int>(0);
    rt->scenes().onExpected(owner, [&](const std::string& n) { owned.push_back(n); });
    ExpectationId gone = rt->scenes().onExpected(owner, [&](const std::string& n) { removed.push_back(n); });
    auto forever = std::make_shared<int>(0);
    rt->scenes().onExpected(forever, [&](const std::string& n) { kept.push_back(n); });
    rt->scenes().expect("Good");
    EXPECT_EQ(kept, (std::vector<std::string>{"Good"})) << "told before the frame goes on";
    rt->scenes().removeExpectationHandler(gone);
    rt->scenes().expect("Good");
    owner.reset();
    rt->scenes().expect("Other");
    // Of the three announcements, forever's handler hears each one, the removed handler only the
    // first, and the owned one the two made before its owner went.
    EXPECT_EQ(kept, (std::vector<std::string>{"Good", "Good", "Other"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"Good"}));
    EXPECT_EQ(owned, (std::vector<std::string>{"Good", "Good"}));
    EXPECT_EQ(rt->scenes().activeName(), "") << "an announcement loads nothing";
}

}  // namespace

namespace {

TEST_F(SceneTest, NumbersNamesAndDepthFromOutsideAreCheckedWhereTheyEnter) {
    struct Case {
        std::string json, object, field, words;
    };
    // 70 wrappers go around X, so the tree is deeper than the limit of 64.
    std::string deep = R"({"name": "X"})";
    for (int i = 0; i < 70; ++i) deep = R"({"name": "D", "children": [)" + deep + "]}";
    // 1e39 is past the largest float, about 3.4e38, and 3000000000 is past the largest 32-bit int,
    // 2147483647. Values such as 1e30 for a position or 2000000000 for burst would fit their type
    // and are refused by narrower ranges. In paths, /? stands for an object whose name is not a
    // text.
    const Case cases[] = {
        {R"({"objects": [{"name": "X", "pos": [1e300, 0]}]})", "/X", "pos", "out of range"},
        {R"({"objects": [{"name": "X", "pos": [1e30, 0, 0]}]})", "/X", "pos", "out of range"},
        {R"({"objects": [{"name": "X", "rot": 1e300}]})", "/X", "rot", "out of range"},
        {R"({"objects": [{"name": "X", "scale": [1e39, 1]}]})", "/X", "scale", "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": 3000000000}]}]})", "/X",
         "Holder.count", "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": -3000000000}]}]})", "/X",
         "Holder.count", "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": 1e39}]}]})", "/X", "Holder.speed",
         "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "at": [0, 1e300]}]}]})", "/X", "Holder.at",
         "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "color": [1e300, 0, 0]}]}]})", "/X",
         "Holder.color", "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Sparks", "burst": 2000000000}]}]})", "/X",
         "Sparks.burst", "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Animator", "speed": 1e38}]}]})", "/X", "Animator.speed",
         "out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "ball": "template:a/../../b"}]}]})", "/X",
         "Holder.ball", "asset folder"},
        {R"({"objects": [{"name": "T", "template": "../../x"}]})", "/T", "template", "asset folder"},
        // found by the scene fuzz target: a name that is not a text threw out of the loader
        {R"({"objects": [{"name": ["Telo"]}]})", "/?", "name", "expected a text"},
        {R"({"objects": [{"name": "X", "children": [{"name": 5, "template": "Ball"}]}]})", "/X/?", "name",
         "expected a text"},
        {R"({"objects": [{"name": "T", "template": "/etc/passwd"}]})", "/T", "template", "asset folder"},
        {R"({"objects": [{"name": "X", "components": [{"type": "SpriteView", "sprite": "art:a\\..\\b"}]}]})", "/X",
         "SpriteView.sprite", "asset folder"},
        {R"({"objects": [)" + deep + "]}",
         "/D" +
             [] {
                 // Adds 64 names to the first, 65 in all: the refusal is reported at the 65th D,
                 // before the 70 are walked through.
                 std::string p;
                 for (int i = 1; i < 65; ++i) p += "/D";
                 return p;
             }(),
         "children", "nest deeper than 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 160));
        std::size_t before = rt->world().liveCount();
        std::vector<Node*> roots;
        LoadError err;
        EXPECT_FALSE(SceneLoader(*rt).loadScene("bad.json", nlohmann::json::parse(c.json), roots, err));
        EXPECT_EQ(err.object, c.object);
        EXPECT_EQ(err.field, c.field);
        EXPECT_NE(err.text().find(c.words), std::string::npos) << err.text();
        EXPECT_EQ(rt->world().liveCount(), before);
    }
}

TEST_F(SceneTest, AFileNestedTensOfThousandsDeepIsRefusedWithoutOverflowingTheStack) {
    std::string text;
    const int depth = 50000;
    // Each round opens an object and its children list; the second loop closes as many, with X
    // left in the middle.
    for (int i = 0; i < depth; ++i) text += R"({"name": "D", "children": [)";
    text += R"({"name": "X"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    auto data = nlohmann::json::parse(R"({"objects": [)" + text + "]}");
    std::vector<Node*> roots;
    LoadError err;
    EXPECT_FALSE(SceneLoader(*rt).loadScene("deep.json", data, roots, err));
    EXPECT_EQ(err.field, "children");
    EXPECT_FALSE(SceneLoader(*rt).check("deep.json", data, false, err)) << "the lint's check refuses it alike";
}

/// An asset folder of one test: files written into it go with it.
struct TempAssets {
    std::string root = test::tempDir("assets");
    // rel may have folders in it, which are made as needed. The stream is a temporary that closes
    // at the end of its statement, so the text is written out when this returns, and a second
    // write to the same name replaces the first.
    void write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + rel).parent_path());
        std::ofstream(root + "/" + rel) << text;
    }
    ~TempAssets() { std::filesystem::remove_all(root); }
};

TEST(AssetNumbers, SvgHeadersAndAnimationFilesWithBadNumbersAreErrorsNotCrashesOrHangs) {
    TempAssets dir;
    // Declared after dir, so the runtime is gone before the folder is removed.
    test::TestRuntime rt(dir.root);
    struct Case {
        std::string svg, words;
    };
    // Each header lacks a usable size: a width that is only a point, 46 nines (past the largest
    // float), two points in one number, a width that is too large, a viewBox with a bare point,
    // and a size of zero.
    const Case svgs[] = {
        {R"(<svg width="." height="10">)", "no width and height"},
        {R"(<svg width=")" + std::string(46, '9') + R"(" height="10">)", "no width and height"},
        {R"(<svg width="1.2.3" height="10">)", "no width and height"},
        {R"(<svg width="100000" height="10">)", "no width and height"},
        {R"(<svg viewBox="0 0 . 5">)", "no width and height"},
        {R"(<svg width="0" height="0">)", "no width and height"},
    };
    int n = 0;
    for (const Case& c : svgs) {
        SCOPED_TRACE(c.svg.substr(0, 80));
        std::string name = "bad" + std::to_string(n++);
        dir.write("art/" + name + ".svg", c.svg + "</svg>");
        std::string err;
        EXPECT_EQ(rt->assets().get<Sprite>(name, err), nullptr);
        EXPECT_NE(err.find(c.words), std::string::npos) << err;
    }
    // A px unit is accepted. 200 pixels give a width of 2 units, so 100 pixels make one unit.
    dir.write("art/good.svg", R"(<svg width="200" height="100.5px"></svg>)");
    std::string err;
    const Sprite* good = rt->assets().get<Sprite>("good", err);
    ASSERT_TRUE(good) << err;
    EXPECT_NEAR(good->size.x, 2.0f, 1e-5);

    // The part that cases without their own states are given, with a trailing comma so that it can
    // go in front of their clips.
    const std::string states = R"("default": "a", "states": [{"name": "a", "clip": "a"}], )";
    // Case is used again here: its svg field holds animation JSON.
    const Case anims[] = {
        {R"({"clips": {"a": {"length": 1e-30, "loop": true, "curves": [{"path": "", "property": "alpha", "keys": [[0, 1]]}]}}})",
         "at least 0.01 s"},
        {R"({"clips": {"a": {"length": 1e39, "curves": [{"path": "", "property": "alpha", "keys": [[0, 1]]}]}}})",
         "length"},
        {R"({"clips": {"a": {"curves": [{"path": "", "property": "alpha", "keys": [[1e39, 1]]}]}}})",
         "time out of range"},
        {R"({"clips": {"a": {"curves": [{"path": "", "property": "alpha", "keys": [[0, 1e39]]}]}}})", "out of range"},
        {R"({"clips": {"a": {"curves": [{"path": "", "property": "position", "keys": [[0, [0, 1e300]]]}]}}})",
         "out of range"},
        {R"({"states": [{"name": "a", "clip": "a", "speed": 1e38}], "default": "a", "clips": {"a": {"curves": [{"path": "", "property": "alpha", "keys": [[0, 1]]}]}}})",
         "speed"},
    };
    for (const Case& c : anims) {
        SCOPED_TRACE(c.svg);
        std::string name = "bad" + std::to_string(n++);
        std::string text = c.svg;
        // substr(1) drops the opening brace, and a new one with the states goes before the rest:
        // {"clips": ...} becomes {"default": "a", "states": [...], "clips": ...}. The case with
        // its own states is written as it is.
        if (text.find("\"states\"") == std::string::npos) text = "{" + states + text.substr(1);
        dir.write("anim/" + name + ".json", text);
        std::string e;
        EXPECT_EQ(rt->assets().get<AnimController>(name, e), nullptr);
        EXPECT_NE(e.find(c.words), std::string::npos) << e;
    }
}

}  // namespace

namespace {

// Every JSON file of the asset folder is counted for nesting before it is parsed, and a file that
// cannot be read says why: too deep, too large, or absent are three different messages.
TEST(AssetNumbers, DeepOrHugeAssetFilesAreRefusedWithTheirReason) {
    TempAssets dir;
    test::TestRuntime rt(dir.root);
    // 100000 open brackets and as many closed ones: this is valid JSON, so the depth is what has
    // to stop it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    dir.write("scenes/Deep.json", R"({"objects": [{"name": "A", "x": )" + deep + "}]}");
    dir.write("templates/Deep.json", R"({"name": "T", "x": )" + deep + "}");
    dir.write("anim/Deep.json", R"({"default": "a", "x": )" + deep + "}");
    // This file is shallow itself and has no clips of its own, so the clip is read from
    // DeepClip.json and the error has to name that file.
    dir.write("anim/Outer.json", R"({"default": "a", "states": [{"name": "a", "clip": "DeepClip"}]})");
    dir.write("anim/DeepClip.json", R"({"curves": )" + deep + "}");
    // One byte past the limit, and all blanks: the message has to be about the size, not about the
    // missing JSON.
    dir.write("scenes/Huge.json", std::string(kMaxFileBytes + 1, ' '));

    EXPECT_FALSE(rt->scenes().loadNow("Deep"));
    EXPECT_NE(rt->scenes().lastError().find("Deep.json: nested deeper than"), std::string::npos)
        << rt->scenes().lastError();
    EXPECT_FALSE(rt->scenes().loadNow("Huge"));
    EXPECT_NE(rt->scenes().lastError().find("Huge.json: scene \"Huge\" is larger than"), std::string::npos)
        << rt->scenes().lastError();
    EXPECT_FALSE(rt->scenes().loadNow("Nowhere"));
    EXPECT_NE(rt->scenes().lastError().find("no such scene \"Nowhere\""), std::string::npos);

    std::string err;
    EXPECT_EQ(rt->assets().get<Template>("Deep", err), nullptr);
    EXPECT_NE(err.find("Deep.json: nested deeper than"), std::string::npos) << err;
    err.clear();
    EXPECT_EQ(rt->assets().get<AnimController>("Deep", err), nullptr);
    EXPECT_NE(err.find("Deep.json: nested deeper than"), std::string::npos) << err;
    err.clear();
    EXPECT_EQ(rt->assets().get<AnimController>("Outer", err), nullptr);
    EXPECT_NE(err.find("DeepClip.json: nested deeper than"), std::string::npos) << err;
}

}  // namespace

// A scene prepared during a fade-out is read and parsed once: its load takes the parsed copy (the
// file changed on disk after the preview does not matter), and only the scene it was made for.
TEST(ScenePreview, TheLoadAfterAPreviewTakesItsParsedCopy) {
    TempAssets dir;
    dir.write("scenes/Next.json", R"({"objects": [{"name": "A"}]})");
    dir.write("scenes/Other.json", R"({"objects": [{"name": "B"}]})");
    test::TestRuntime rt(dir.root);
    int walked = 0;
    ASSERT_TRUE(rt->scenes().preview(
        "Next", [&](const std::vector<Node*>& roots) { walked += static_cast<int>(roots.size()); }));
    EXPECT_EQ(walked, 1);
    // The file no longer parses as JSON, so a load that works can only have used the copy.
    dir.write("scenes/Next.json", "not json");
    ASSERT_TRUE(rt->scenes().loadNow("Next")) << rt->scenes().lastError();
    EXPECT_TRUE(Objects::find("/A"));
    // The copy is used once, and only for its own scene.
    EXPECT_FALSE(rt->scenes().loadNow("Next"));
    ASSERT_TRUE(rt->scenes().preview("Other", [](const std::vector<Node*>&) {}));
    EXPECT_FALSE(rt->scenes().loadNow("Next")) << "another scene reads its own file";
    EXPECT_TRUE(rt->scenes().loadNow("Other")) << rt->scenes().lastError();
}
