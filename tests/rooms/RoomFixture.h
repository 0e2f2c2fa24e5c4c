#pragma once
// A small room for one test: the game's scripts registered, a main camera showing 16 x 10 units at
// 100 px per unit, the trace collected, and a finger that presses, moves and lifts in world units.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "support/FrameFixture.h"

namespace raduga::test {

struct RoomTest : ::testing::Test {
    GameRuntime rt;
    std::vector<nlohmann::json> events;

    void SetUp() override {
        Node* cam = Objects::create("Camera");
        cam->setTag("PrimaryCamera");
        cam->add<Camera>();
        rt->trace().setSink([this](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
    }
    void TearDown() override { rt->trace().setSink(nullptr); }

    Node* make(const std::string& name, Vec3 pos = {}, Node* parent = nullptr) {
        Node* o = Objects::create(name, parent);
        o->transform().setPosition(pos);
        return o;
    }
    SpriteView* sprite(Node* o, const std::string& art, int order = 0) {
        auto* sr = o->add<SpriteView>();
        sr->sprite = art.empty() ? nullptr : rt->assets().get<Sprite>(art);
        sr->drawOrder = order;
        return sr;
    }
    BoxShape* box(Node* o, Vec2 size, bool trigger = false) {
        auto* c = o->add<BoxShape>();
        c->size = size;
        c->setZone(trigger);
        return c;
    }
    SoundPlayer* sound(Node* o, const std::string& clip) {
        auto* a = o->add<SoundPlayer>();
        a->clip = rt->assets().get<SoundClip>(clip);
        return a;
    }
    const AnimController* controller(const std::string& name) { return rt->assets().get<AnimController>(name); }

    // Time.
    void frame() { rt->frame(1.0f / 60.0f); }
    void run(float seconds) { rt.run(seconds); }
    float now() const { return static_cast<float>(rt.rt->time()); }

    // The finger, in world units.
    static Vec2 px(Vec2 w) { return {800 + w.x * 100, 500 + w.y * 100}; }
    void send(InputEvent::Kind k, Vec2 world) {
        // px counts from the middle of a 1600 x 1000 screen and does not flip y: world (2, -1)
        // becomes pixel (1000, 400). The frame run afterwards lets the game handle the event
        // before the caller goes on.
        rt->input().queue({k, 0, px(world)});
        frame();
    }
    void press(Vec2 w) { send(InputEvent::Kind::Press, w); }
    void move(Vec2 w) { send(InputEvent::Kind::Move, w); }
    void release(Vec2 w) { send(InputEvent::Kind::Release, w); }
    void tap(Vec2 w) {
        press(w);
        release(w);
    }
    /// Presses at `from`, moves there in steps, and lifts at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 6) {
        press(from);
        // The fraction ends at 1, so the last move reaches the target before the lift: 6 steps
        // from x = 0 to 3 stop at 0.5, 1 and so on up to 3. The whole drag takes steps + 2 frames.
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        release(to);
    }

    // The trace.
    int count(const std::string& ev, const std::string& obj = {}, const std::string& name = {}) const {
        int n = 0;
        // An empty obj or name matches every event of the kind; a field the event lacks reads as
        // an empty string.
        for (const auto& e : events)
            if (e.value("ev", "") == ev && (obj.empty() || e.value("obj", "") == obj) &&
                (name.empty() || e.value("name", "") == name))
                ++n;
        return n;
    }
    std::vector<float> times(const std::string& ev, const std::string& obj = {}, const std::string& name = {}) const {
        std::vector<float> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev && (obj.empty() || e.value("obj", "") == obj) &&
                (name.empty() || e.value("name", "") == name))
                out.push_back(e.value("t", 0.f));
        return out;
    }
};

inline void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

/// A registered field of a script as the trace's dump writes it (null when it has none).
inline nlohmann::json fieldOf(const Component& c, const std::string& name) {
    // The type info itself may be null, so it is tested before the field is looked up.
    if (const FieldInfo* f = c.typeInfo() ? c.typeInfo()->field(name) : nullptr) return f->write(c);
    return {};
}

}  // namespace raduga::test
