// Every room after a child's seeded burst of fast, overlapping taps and drags (a second finger now
// and then) and a quiet 15 s: every object with a tap reaction reacts again to one tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// What answers a tap that the trace shows; a bare method call may be a reaction the gate drops.
const std::set<std::string> kReactions = {"trigger", "play", "overlay", "tween", "active", "particles", "animator"};

bool takesTaps(Node& o) {
    if (o.get<Button>()) return false;  // the ways out, checked on their own
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive()) continue;
        if (auto* t = dynamic_cast<TouchBindings*>(c)) {
            if (!t->whenTapped.empty() || !t->whenPressed.empty()) return true;
        } else if (dynamic_cast<TapHandler*>(c) || dynamic_cast<PressHandler*>(c)) {
            return true;
        }
    }
    return false;
}

// How the object and everything below it look: a reaction may only change a picture.
// The object's own picture and whether it shows: a reaction may only swap a picture (idle clips
// move, turn and fade things all the time, so those do not count).
std::pair<const Sprite*, bool> looks(Node& o) {
    auto* sr = o.get<SpriteView>();
    return {sr ? sr->sprite : nullptr, o.liveSelf()};
}

// Taps a room answers with nothing on purpose, in the state the room is in.
struct ByDesign {
    const char* room;
    const char* path;
    bool (*now)();  ///< whether it holds now
    const char* why;
};
bool field(const char* path, const char* name) {
    Node* g = Objects::find(path);
    Script* sc = g ? g->get<Script>() : nullptr;
    return sc && test::fieldOf(*sc, name) == true;
}
bool consoleOn() { return field("/Room/Pristavka", "ujeNajali"); }
bool catPictureColoured() { return field("/Room/Kraski", "kraskaKotaVklyuchen"); }
bool notebookColoured() { return field("/Room/Kraski", "malchikVklyuchen") && field("/Room/Kraski", "maykaVklyuchen"); }
bool purpleRoomDark() {
    Node* t = Objects::find("/Room/Temnota");
    return t && t->liveSelf();
}
bool blackRoomAsleep() { return field("/Room/Gnom", "idetSon"); }
const ByDesign kByDesign[] = {
    {"krasni", "/Room/Pristavka", consoleOn, "the console's button comes on once a visit"},
    {"fioletovi", "/Room/KartinaKota", catPictureColoured, "the cat's picture is coloured once a visit"},
    {"fioletovi", "/Room/Bloknot", notebookColoured, "the notebook takes two colouring taps a visit"},
    {"fioletovi", "/Room/Kot", purpleRoomDark, "the cat takes no taps in the dark"},
    {"cherni", "/Room/Gnom", blackRoomAsleep, "the gnome sleeps while the lamp is off"},
};
bool byDesign(const std::string& room, const std::string& path) {
    for (const ByDesign& d : kByDesign)
        if (room == d.room && path == d.path && d.now()) return true;
    return false;
}

bool within(const Node* o, const Node* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

struct Burst {
    const char* room;
    unsigned seed;
};

class RoomAfterABurst : public test::RoomTest, public ::testing::WithParamInterface<Burst> {
protected:
    void playTheBurst(const std::string& room, unsigned seed);
    void queue(InputEvent::Kind k, int finger, Vec2 at) { rt->input().queue({k, finger, at}); }

    // A screen point where a finger lands on the object itself, or nothing.
    bool touchPoint(Node& o, Vec2& out) {
        BodyShape* col = o.get<BodyShape>();
        if (!col || !col->isLive()) return false;
        Camera* cam = Camera::main();
        const Vec3 c = col->worldCenter();
        for (float dy : {0.f, -0.3f, 0.3f, -0.6f, 0.6f})
            for (float dx : {0.f, -0.3f, 0.3f, -0.6f, 0.6f}) {
                const Vec2 w{c.x + dx, c.y + dy};
                if (!col->covers(w)) continue;
                const Vec2 s = cam->worldToScreen(Vec3(w));
                const auto hits = rt->pointer().hitsAt(s);
                if (!hits.empty() && within(hits.front().object, &o)) {
                    out = s;
                    return true;
                }
            }
        return false;
    }
};

// The room opened anew, the same seeded burst played on it, then the quiet.
void RoomAfterABurst::playTheBurst(const std::string& room, unsigned seed) {
    rt->scenes().load(room);
    run(1.0f);
    ASSERT_EQ(Scenes::activeName(), room);
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const float w = Screen::width(), h = Screen::height();
    auto somewhere = [&]() -> Vec2 {
        for (;;) {  // anywhere but on a way out
            const Vec2 p{uniform(0, w), uniform(0, h)};
            const auto hits = rt->pointer().hitsAt(p);
            if (hits.empty() || !hits.front().object->get<Button>()) return p;
        }
    };
    for (int i = 0; i < 80; ++i) {
        const Vec2 from = somewhere();
        queue(InputEvent::Kind::Press, 0, from);
        frame();
        if (random() % 3 == 0) {  // a drag, sometimes with a second finger down meanwhile
            const Vec2 to = somewhere();
            const int steps = 2 + static_cast<int>(random() % 8);
            for (int s = 1; s <= steps; ++s) {
                queue(InputEvent::Kind::Move, 0,
                      from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
                if (s == 1 && random() % 2) queue(InputEvent::Kind::Press, 1, somewhere());
                frame();
            }
            queue(InputEvent::Kind::Release, 1, to);
            queue(InputEvent::Kind::Release, 0, to);
        } else {
            queue(InputEvent::Kind::Release, 0, from);
        }
        frame();
        run(uniform(0.02f, 0.4f));
    }
    ASSERT_EQ(Scenes::activeName(), room) << "the burst left the room";
    run(15.0f);
    // An open recipe waits for its own close button, which a child would find.
    if (Node* close = Objects::find("/ZakritRecept"); close && close->liveInTree()) {
        tap(close->transform().position().xy());
        run(1.0f);
    }
}

// Each object is tried in the room as the burst left it, so that one reaction (a lamp's dark)
// does not change what the next one meets.
TEST_P(RoomAfterABurst, EveryTapReactionAnswersAgain) {
    const std::string room = GetParam().room;
    playTheBurst(room, GetParam().seed);
    std::vector<std::string> paths;
    rt->world().forEach([&](Node& o) {
        if (o.liveInTree() && !o.destroyPending() && takesTaps(o)) paths.push_back(o.path());
    });
    ASSERT_FALSE(paths.empty());
    int tried = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        if (k > 0) playTheBurst(room, GetParam().seed);
        if (::testing::Test::HasFatalFailure()) return;
        Node* o = Objects::find(paths[k]);
        Vec2 at;
        if (!o || !touchPoint(*o, at)) continue;  // nothing a finger reaches now
        if (byDesign(room, paths[k])) continue;
        ++tried;
        const std::size_t before = events.size();
        const auto was = looks(*o);
        queue(InputEvent::Kind::Press, 0, at);
        frame();
        queue(InputEvent::Kind::Release, 0, at);
        frame();
        run(0.6f);
        const bool answered = looks(*o) != was ||
                              std::any_of(events.begin() + static_cast<long>(before), events.end(),
                                          [](const nlohmann::json& e) { return kReactions.count(e.value("ev", "")); });
        EXPECT_TRUE(answered) << room << " " << paths[k] << " took no tap after the burst";
    }
    EXPECT_GT(tried, 0);
}

std::vector<Burst> bursts() {
    std::vector<Burst> out;
    for (const char* room : {"krasni", "zeleni", "jelti", "oranjevi", "beli", "rozovi", "cherni", "goluboy", "sini",
                             "seri", "fioletovi", "korichnevi"})
        for (unsigned seed : {3u, 7u, 11u}) out.push_back({room, seed});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomAfterABurst, ::testing::ValuesIn(bursts()), [](const auto& i) {
    return std::string(i.param.room) + "_seed" + std::to_string(i.param.seed);
});

}  // namespace
