#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Api.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

enum class Kind { Ochki, Usi };
}  // namespace
RADUGA_ENUM(Kind, "Ochki", "Usi");

namespace {

int g_awake = 0;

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
    void awake() override {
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
    static inline ObjRef instance;
    int loads = 0;
    void awake() override {
        if (instance && instance.get() != gameObject()) {
            Objects::destroy(gameObject());
            return;
        }
        instance = gameObject();
        Objects::dontDestroyOnLoad(gameObject());
    }
    static void reflect(TypeBuilder<Keeper>& t) { t.field("loads", &Keeper::loads); }
};

struct SceneTest : ::testing::Test {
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
    GameObject* a = Objects::find("/Room/A");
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
    EXPECT_FALSE(Objects::find("/Room/B")->activeSelf());
    EXPECT_EQ(g_awake, 2) << "A and Ball1 wake; the inactive B does not";

    // A template placed in the scene, with a field overridden, and its inner references local to the copy.
    GameObject* ball = Objects::find("/Room/Ball1");
    ASSERT_TRUE(ball);
    auto* bh = ball->get<Holder>();
    EXPECT_EQ(bh->count, 9);
    EXPECT_EQ(bh->self.get(), ball);
    EXPECT_EQ(bh->eye.get(), ball->find("Eye"));

    // Copies made at run time resolve their own references.
    GameObject* copy = Objects::instantiate(h->ball, Vec3{5, 5, 0});
    ASSERT_TRUE(copy);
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
        std::size_t before = rt->world().liveCount();
        std::vector<GameObject*> roots;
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
    rt->frame(1.f / 60);
    int keepers = 0;
    rt->world().forEach([&](GameObject& o) { keepers += o.get<Keeper>() ? 1 : 0; });
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(Keeper::instance, keeper);
    EXPECT_EQ(keeper->get<Keeper>()->loads, 7);

    std::size_t live = rt->world().liveCount();
    EXPECT_FALSE(rt->scenes().loadNow("NoSuchScene"));
    EXPECT_FALSE(rt->scenes().loadNow("../scenes/Good"));
    EXPECT_EQ(rt->scenes().activeName(), "Good");
    EXPECT_EQ(rt->world().liveCount(), live);
    EXPECT_TRUE(Objects::find("/Room/A"));
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEndAndFiresHandlers) {
    std::vector<std::string> loaded;
    rt->scenes().onLoaded(nullptr, [&](const std::string& n) { loaded.push_back(n); });
    Scenes::load("Good");
    EXPECT_TRUE(loaded.empty());
    rt->frame(1.f / 60);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Good"}));
}

}  // namespace
