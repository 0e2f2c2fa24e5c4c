#pragma once
// The runtime: one per game (or per test). Owns the world and every subsystem and runs the frame.
//
// Order within a frame (kept everywhere; tests pin it):
//   1. start() of scripts that have not started yet
//   2. input: queued pointer events are routed (press, click, drags, drop), polling state updated
//   3. physics: fixed steps of 0.02 s as the elapsed time needs; each step runs physicsUpdate(),
//      moves bodies after their transforms, steps Box2D and delivers contact events
//   4. update() of scripts
//   5. sequences whose waits are due (and next-frame waits)
//   6. tweens
//   7. scheduled calls (callLater, callEvery) that are due
//   8. animation controllers and their events
//   9. audio sources, particles and trails advance
//  10. end-of-frame waits of sequences
//  11. deferred destruction
//  12. a requested scene load
// Drawing (desktop only) comes after the frame, from the state it left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/time/Sequencer.h"

namespace raduga {

class Script;
class Assets;
class SceneSwitcher;
class Scheduler;
class Trace;
class TweenEngine;
class AnimationSystem;
class SoundSystem;
class EffectsSystem;
class PhysicsWorld;
class Input;
class PointerRouter;
struct Services;

struct RuntimeOptions {
    std::string assetRoot = "assets";
    std::uint64_t seed = 0;
    float screenWidth = 1600;  ///< pixels; the desktop backend updates it on resize
    float screenHeight = 1000;
    float dpi = 160;  ///< the screen's density, for lengths a finger travels; the desktop backend updates it
};

class Runtime final : public WorldHost {
public:
    /// Makes this runtime the current one (scripts' static accessors read it) until destroyed.
    Runtime(RuntimeOptions opts, std::unique_ptr<Services> services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    /// Runs one frame of dt seconds in the documented order.
    void frame(float dt);

    double time() const override { return time_; }
    float frameDelta() const { return dt_; }
    std::uint64_t frameCount() const override { return frame_; }
    static constexpr float kFixedStep = 0.02f;

    World& world() { return world_; }
    Sequencer& sequences() override { return sequences_; }
    Scheduler& scheduler() override { return *scheduler_; }
    Assets& assets() { return *assets_; }
    SceneSwitcher& scenes() { return *scenes_; }
    Trace& trace() { return *trace_; }
    Services& services() { return *services_; }
    TweenEngine& tweens() { return *tweens_; }
    AnimationSystem& animation() override { return *animation_; }
    SoundSystem& audio() override { return *audio_; }
    EffectsSystem& effects() override { return *effects_; }
    PhysicsWorld& physics() override { return *physics_; }
    Input& input() { return *input_; }
    PointerRouter& pointer() { return *pointer_; }
    const RuntimeOptions& options() const { return opts_; }
    Vec2 screenSize() const override { return {opts_.screenWidth, opts_.screenHeight}; }
    Rng& random() override;
    void setScreenSize(float w, float h);

    // Script bookkeeping (called by the world).
    void scriptAttached(Script* s) override;
    void objectDestroyed(Node& obj) override;  // before the object's memory goes
    void compactScripts() override;

    /// The soft sound of a piece lifted by a finger (a drag start or a tap's pick).
    static constexpr const char* kLiftClip = "sfx/lift";

private:
    void forScripts(const std::function<void(Script&)>& fn);
    void lifted();
    RuntimeOptions opts_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Trace> trace_;
    World world_;
    Sequencer sequences_{time_, frame_};
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SceneSwitcher> scenes_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<SoundSystem> audio_;
    std::unique_ptr<EffectsSystem> effects_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PointerRouter> pointer_;
    std::vector<Script*> scripts_;
    ObjRef liftSound_;  ///< the runtime's own sound player for lifts, made at the first one
    bool liftMissing_ = false;
    double time_ = 0;
    float dt_ = 0;
    std::uint64_t frame_ = 0;
    double fixedAccum_ = 0;
    Runtime* previous_ = nullptr;
    World* previousWorld_ = nullptr;
};

}  // namespace raduga
