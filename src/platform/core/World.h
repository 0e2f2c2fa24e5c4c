#pragma once
// The table of live objects: creation, handles, activation, deferred destruction, the root list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace raduga {

class Script;
class PhysicsWorld;
class Sequencer;
class Scheduler;
class Rng;
class AnimationSystem;
class SoundSystem;
class EffectsSystem;

/// What a world and its objects may ask of the game that runs them. The runtime implements it and
/// hands itself to the world it owns, so objects reach their own game's clock, screen and subsystems
/// through their world rather than through a global.
class WorldHost {
public:
    virtual double time() const = 0;               ///< game seconds at the start of this frame
    virtual std::uint64_t frameCount() const = 0;  ///< frames run so far
    virtual Vec2 screenSize() const = 0;           ///< pixels
    virtual PhysicsWorld& physics() = 0;
    virtual Sequencer& sequences() = 0;
    virtual Scheduler& scheduler() = 0;
    virtual Rng& random() = 0;  ///< the game's seeded numbers
    // The systems that keep lists of their live components.
    virtual AnimationSystem& animation() = 0;
    virtual SoundSystem& audio() = 0;
    virtual EffectsSystem& effects() = 0;
    // Bookkeeping the world reports.
    virtual void scriptAttached(Script* s) = 0;
    virtual void objectDestroyed(Node& obj) = 0;  ///< before the object's memory goes
    virtual void compactScripts() = 0;

protected:
    ~WorldHost() = default;
};

class World {
public:
    explicit World(WorldHost& host) : rt_(host) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new object at the root (or under parent). Awake runs for its scripts when it joins:
    /// at once, unless the world is loading a batch (then after the batch, see beginBatch).
    Node* create(std::string name, Node* parent = nullptr);

    /// Destroys at the end of the frame (or after delaySeconds of game time).
    void destroy(Node* obj, float delaySeconds = 0);
    /// Destroys now, children first; its handles read empty at once.
    void destroyNow(Node* obj);
    /// Runs the destructions that are due; called at the end of each frame.
    void flushDestroyed(double now);

    Node* resolve(ObjRef r) const {
        if (r.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[r.index];
        return (s.gen == r.gen && s.obj) ? s.obj.get() : nullptr;
    }
    const std::vector<Node*>& roots() const {
        if (rootGaps_) closeGaps(roots_, rootGaps_);
        return roots_;
    }
    /// Object by absolute path "/A/B" among the roots.
    Node* findPath(std::string_view path) const;
    /// First object with that name anywhere (active or not), depth first.
    Node* findByName(std::string_view name) const;
    std::vector<Node*> findTagged(std::string_view tag) const;
    /// Every live object, depth first in sibling order.
    void forEach(const std::function<void(Node&)>& fn) const;

    void markPersistent(Node* obj);
    /// Destroys every object that is not persistent, at once (scene unload).
    void clearScene();

    // Batches: objects created inside one batch wake together once it ends, so a scene's scripts
    // can find each other in wake.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    WorldHost& host() const { return rt_; }

    /// The world handles resolve in: the running game's (set by its runtime while it lives).
    static World* current() { return current_; }
    static void setCurrent(World* w) { current_ = w; }
    std::size_t liveCount() const { return live_; }
    /// Bumped whenever an object changes parent: caches of "which ancestor has X" check it.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Called by Node.
    void onActivityChanged(Node& obj);
    void reparent(Node& obj, Node* newParent);

private:
    void wake(Node& obj);
    void destroyTree(Node* obj);
    struct Slot {
        std::unique_ptr<Node> obj;
        std::uint32_t gen = 0;
        mutable std::uint32_t siblingPos = 0;  ///< the object's place in its parent's (or the roots') list
    };
    // Sibling lists (children and roots): a removal leaves a hole and marks the list, and the next
    // read closes the gaps and renumbers the places, so destroying many siblings takes linear time
    // rather than a search and a shift each. The last entry is never a hole.
    void addSibling(std::vector<Node*>& list, Node* obj);
    void removeSibling(Node& obj);
    void closeGaps(std::vector<Node*>& list, bool& gaps) const;
    struct Pending {
        ObjRef ref;
        double due;
    };
    static inline World* current_ = nullptr;
    WorldHost& rt_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    mutable std::vector<Node*> roots_;
    mutable bool rootGaps_ = false;
    std::vector<Pending> pending_;
    std::vector<ObjRef> batch_;
    int batchDepth_ = 0;
    std::size_t live_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    friend class Node;
    friend struct ObjRef;
};

}  // namespace raduga
