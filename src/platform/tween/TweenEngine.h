#pragma once
// Runs the tweens started through Tween (frame step 6).
//
// Timing: a tween advances from the first tween step after the frame it was started in, so one
// started at game time T with delay d and duration s reaches its target on the first frame whose
// time reaches T + d + s (the same rule as sequence waits). Completion calls run in the order the
// tweens were started. Tweens are kept in start order in one flat array; a frame allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace raduga {

class GameObject;

enum class TweenProp : std::uint8_t {
    Move,
    MoveLocal,
    MoveX,
    MoveY,
    MoveLocalX,
    MoveLocalY,
    Scale,
    RotateZ,
    RotateAround,
    Color,
    Alpha,
    OutlineAlpha,
    Value,
};
const char* tweenPropName(TweenProp p);

enum class TweenLoop : std::uint8_t { None, PingPong, Restart };

/// One running tween. Hot fields first; callbacks sit apart so the frame loop stays compact.
struct TweenEntry {
    struct Calls {
        std::function<void()> onComplete;
        ObjRef methodTarget;  ///< object whose scripts get `method` on completion
        std::string method;
        std::function<void(float)> onUpdate;
    };
    TweenId id = 0;
    ObjRef target;
    float from[4]{}, to[4]{};  ///< x y z / r g b a, or the single value in [0]
    float duration = 0, delay = 0;
    float waited = 0;   ///< seconds of delay spent
    float legTime = 0;  ///< seconds into the current leg
    int cycles = 1;     ///< loops asked for; negative: endless
    int legsDone = 0;
    std::uint64_t createdFrame = 0;
    Color* color = nullptr;  ///< colour being faded, found when the tween starts moving
    Ease ease = Ease::Linear;
    TweenProp prop = TweenProp::Value;
    TweenLoop loop = TweenLoop::None;
    bool hasFrom = false, started = false, paused = false, dead = false, destroyOnComplete = false;
    std::unique_ptr<Calls> calls;
    Calls& callsMut() {
        if (!calls) calls = std::make_unique<Calls>();
        return *calls;
    }
};

class TweenEngine {
public:
    /// Reads the game's frame number through the reference (a tween never moves in the frame it starts).
    explicit TweenEngine(const std::uint64_t& frameCount);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void step(float dt);
    void onObjectDestroyed(GameObject& obj);
    void clear();

    /// Starts a tween of `prop` on `obj` towards `to` (one value in to[0] for single-number properties).
    TweenId start(TweenProp prop, GameObject* obj, const float (&to)[4], float seconds);
    /// The tween while it runs (nullptr once done or cancelled). Transient: do not store.
    TweenEntry* find(TweenId id);
    void cancel(TweenId id);
    void cancelAll(const GameObject* obj);
    void pause(TweenId id);
    void resume(TweenId id);
    bool isTweening(const GameObject* obj) const;
    bool exists(TweenId id) { return find(id) != nullptr; }
    /// Tweens running now (including delayed and paused ones).
    std::size_t count() const;
    /// Reserves room for n tweens, so starting them later allocates only their callbacks.
    void reserve(std::size_t n);

private:
    void advance(TweenEntry& e, float dt);
    void begin(TweenEntry& e, GameObject& o);
    void apply(TweenEntry& e, GameObject& o, float p);
    void finish(TweenEntry& e, GameObject& o);
    static std::uint64_t keyOf(ObjRef r) { return (std::uint64_t{r.index} << 32) | r.gen; }
    void unlink(const TweenEntry& e);
    std::vector<TweenEntry> active_;
    std::vector<TweenEntry> pending_;  // started during step(); joins active_ after it
    // The ids of each object's tweens (finished ones until the next sweep), so destroying an
    // object or asking about it does not scan every tween.
    std::unordered_map<std::uint64_t, std::vector<TweenId>> byObject_;
    TweenId next_ = 1;
    bool stepping_ = false;
    const std::uint64_t& frameCount_;
};

}  // namespace raduga
