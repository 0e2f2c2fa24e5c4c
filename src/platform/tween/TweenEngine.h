#pragma once
// Runs the tweens started through Tween (frame step 6).
//
// Timing: a tween advances from the first tween step after the frame it was started in, so one
// started at game time T with delay d and duration s reaches its target on the first frame whose
// time reaches T + d + s (the same rule as sequence waits). Completion calls run in the order the
// tweens were started. Tweens are kept in start order, what the step touches apart from the rest;
// a frame allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Id.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace raduga {

class Node;

enum class TweenProp : std::uint8_t {
    Move,
    MoveInParent,
    MoveX,
    MoveY,
    MoveInParentX,
    MoveInParentY,
    Scale,
    SpinTo,
    Orbit,
    Color,
    Alpha,
    OutlineAlpha,
    Value,
};
const char* tweenPropName(TweenProp p);

enum class TweenLoop : std::uint8_t { None, PingPong, Restart };

/// The part of a running tween that the frame step reads and writes, kept in one dense array so
/// the step streams through a cache line per tween.
struct TweenHot {
    ObjRef target;
    float from[4]{}, to[4]{};  ///< x y z / r g b a, or the single value in [0]
    float duration = 0;
    float legTime = 0;  ///< seconds into the current leg
    int cycles = 1;     ///< loops asked for; negative: endless
    int legsDone = 0;
    Ease ease = Ease::Linear;
    TweenProp prop = TweenProp::Value;
    TweenLoop loop = TweenLoop::None;
    bool started = false, paused = false, dead = false;
};

/// The rest of a running tween, at the same index in its own array: read when it starts, ends, is
/// looked up, or for the few properties that need more than a number.
struct TweenCold {
    struct Calls {
        std::function<void()> onComplete;
        ObjRef methodTarget;  ///< object whose scripts get `method` on completion
        std::string method;
        std::function<void(float)> onUpdate;
    };
    TweenId id{};
    std::uint64_t createdFrame = 0;
    float delay = 0;
    float waited = 0;        ///< seconds of delay spent
    Color* color = nullptr;  ///< colour being faded, found when the tween starts moving
    bool hasFrom = false, destroyOnComplete = false;
    std::unique_ptr<Calls> calls;
    Calls& callsMut() {
        if (!calls) calls = std::make_unique<Calls>();
        return *calls;
    }
};

/// Both parts of one running tween, for setting its options. Transient: do not store.
struct TweenParts {
    TweenHot* hot = nullptr;
    TweenCold* cold = nullptr;
    explicit operator bool() const { return hot != nullptr; }
};

class TweenEngine {
public:
    /// Reads the game's frame number through the reference (a tween never moves in the frame it starts).
    explicit TweenEngine(const std::uint64_t& frameCount);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void step(float dt);
    void onObjectDestroyed(Node& obj);
    void clear();

    /// Starts a tween of `prop` on `obj` towards `to` (one value in to[0] for single-number properties).
    TweenId start(TweenProp prop, Node* obj, const float (&to)[4], float seconds);
    /// The tween while it runs (empty once done or cancelled).
    TweenParts find(TweenId id);
    void cancel(TweenId id);
    void cancelAll(const Node* obj);
    void pause(TweenId id);
    void resume(TweenId id);
    bool busy(const Node* obj) const;
    /// The local scale the object's latest running scale tween comes to rest at (a ping-pong at
    /// the scale it started from); false when none runs. What a picture growing in is drawn at next.
    bool scaleTarget(const Node* obj, Vec3& out) const;
    bool exists(TweenId id) { return static_cast<bool>(find(id)); }
    /// Tweens running now (including delayed and paused ones).
    std::size_t count() const;
    /// Reserves room for n tweens, so starting them later allocates only their callbacks.
    void reserve(std::size_t n);

private:
    /// Hot and cold parts side by side, index for index, in start order.
    struct Table {
        std::vector<TweenHot> hot;
        std::vector<TweenCold> cold;
        std::size_t size() const { return hot.size(); }
        void clear() {
            hot.clear();
            cold.clear();
        }
    };
    void advance(std::size_t i, float dt);
    bool beginAfterDelay(std::size_t i, Node& o, float& dt);
    void begin(TweenHot& h, TweenCold& c, Node& o);
    void apply(TweenHot& h, std::size_t at, Node& o, float p);
    void finish(TweenHot& h, std::size_t i, Node& o);
    static std::uint64_t keyOf(ObjRef r) { return (std::uint64_t{r.index} << 32) | r.gen; }
    void unlink(ObjRef target, TweenId id);
    static TweenParts findIn(Table& t, TweenId id);
    Table active_;
    Table pending_;  // started during step(); joins active_ after it
    // The ids of each object's tweens (finished ones until the next sweep), so destroying an
    // object or asking about it does not scan every tween.
    std::unordered_map<std::uint64_t, std::vector<TweenId>> byObject_;
    std::uint64_t next_ = 1;
    bool stepping_ = false;
    const std::uint64_t& frameCount_;
};

}  // namespace raduga
