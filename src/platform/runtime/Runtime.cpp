/*
 * Builds the subsystems around one world, drives them through each frame and takes them down
 * again. frame() advances the clock first, then passes control from scripts to input, physics,
 * sequences, tweens and the rest in a fixed order. Scripts are held in one list by slot:
 * scriptAttached() appends, objectDestroyed() leaves a null in the slot, forScripts() skips nulls
 * and compactScripts() closes the gaps after the passes. The newest runtime is the current one,
 * and its destructor gives that place back to the one before it.
 */
#include "platform/runtime/Runtime.h"

#include <stdexcept>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/EffectsSystem.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/script/Script.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/TweenEngine.h"

namespace raduga {

namespace {
Runtime* g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no runtime is running");
    return *g_current;
}

bool Runtime::hasCurrent() { return g_current != nullptr; }

Runtime::Runtime(RuntimeOptions opts, std::unique_ptr<Services> services)
    : opts_(std::move(opts)), services_(std::move(services)), world_(*this) {
    // The former runtime and world are kept for the destructor to put back, so nested runtimes
    // must end in the reverse order of their making.
    previous_ = g_current;
    g_current = this;
    previousWorld_ = World::current();
    World::setCurrent(&world_);
    trace_ = std::make_unique<Trace>([this] { return time_; });
    scheduler_ = std::make_unique<Scheduler>();
    sequences_.onError = [this](const std::string& line) { services_->log->error(line); };
    registerAssetLoaders();
    assets_ = std::make_unique<Assets>(opts_.assetRoot);
    scenes_ = std::make_unique<SceneSwitcher>(world_, *assets_, *services_, *trace_);
    tweens_ = std::make_unique<TweenEngine>(frame_);
    animation_ = std::make_unique<AnimationSystem>(world_);
    audio_ = std::make_unique<SoundSystem>(world_);
    // The grown-up's levels hold from the first sound of the run.
    if (const PrefsFile* p = services_->prefs.get()) audio_->applyStored(*p);
    effects_ = std::make_unique<EffectsSystem>(world_);
    physics_ = std::make_unique<PhysicsWorld>();
    input_ = std::make_unique<Input>();
    pointer_ = std::make_unique<PointerRouter>(world_, *physics_);
    pointer_->setDpi(opts_.dpi);
    pointer_->setLiftListener([](void* self, Node&) { static_cast<Runtime*>(self)->lifted(); }, this);
    pointer_->setTapPickSwitch(
        [](void* self) {
            // Read at each question, so a changed preference counts at once; without a preference
            // store or a stored value the switch is on.
            const PrefsFile* p = static_cast<Runtime*>(self)->services().prefs.get();
            return !p || p->getInt(PointerRouter::kTapPickKey, 1) != 0;
        },
        this);
}

Runtime::~Runtime() {
    trace_->setSink({});  // tearing down is no event, and the sink's owner may be gone already
    // Objects go first, with their scripts' onRemoved, while every subsystem still exists.
    sequences_.stopAll();
    world_.clearScene();
    // Runs over a copy, because destroying roots changes the list being walked.
    for (Node* r : std::vector<Node*>(world_.roots())) world_.destroyNow(r);
    // Removal code run by the loop above may have started sequences again; they are stopped before
    // the current runtime changes.
    sequences_.stopAll();
    g_current = previous_;
    World::setCurrent(previousWorld_);
}

Rng& Runtime::random() { return *services_->rng; }

void Runtime::lifted() {
    std::string err;
    const SoundClip* clip = assets_->get<SoundClip>(kLiftClip, err);
    if (!clip) {
        // A game without the clip (a test's own assets) lifts in silence; the log says so once.
        if (!liftMissing_) services_->log->error(err);
        liftMissing_ = true;
        return;
    }
    // One player of its own, outside every scene, so no script's sound is touched and loads keep it.
    Node* o = liftSound_.get();
    if (!o || o->destroyPending()) {
        o = world_.create("LiftSound");
        world_.markPersistent(o);
        o->add<SoundPlayer>();
        liftSound_ = o->handle();
    }
    if (SoundPlayer* a = o->get<SoundPlayer>()) a->playOver(clip);
}

void Runtime::setScreenSize(float w, float h) {
    opts_.screenWidth = w;
    opts_.screenHeight = h;
}

void Runtime::scriptAttached(Script* s) {
    // The slot lets objectDestroyed() find the script without a search.
    s->slot_ = scripts_.size();
    scripts_.push_back(s);
}

void Runtime::compactScripts() {
    std::size_t out = 0;
    for (Script* s : scripts_)
        if (s) {
            // Slots follow the move: with [A, null, B], B goes from slot 2 to slot 1. Running this
            // inside forScripts() would make its index skip scripts.
            s->slot_ = out;
            scripts_[out++] = s;
        }
    scripts_.resize(out);
}

void Runtime::objectDestroyed(Node& obj) {
    for (auto& c : obj.components()) {
        sequences_.stopAllOf(c.get());
        scheduler_->cancelAll(c.get());
        // The slot must still hold this very script before it is cleared, so a stale slot number
        // cannot wipe another script's entry.
        if (auto* s = dynamic_cast<Script*>(c.get()); s && s->slot_ < scripts_.size() && scripts_[s->slot_] == s)
            scripts_[s->slot_] = nullptr;
    }
    tweens_->onObjectDestroyed(obj);
    physics_->onObjectDestroyed(obj);
    pointer_->onObjectDestroyed(obj);
}

void Runtime::forScripts(const std::function<void(Script&)>& fn) {
    // Scripts added during the pass wait for the next one; destroyed ones read null.
    std::size_t n = scripts_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Script* s = scripts_[i];
        if (s && s->isLive() && s->awoken_) fn(*s);
    }
}

void Runtime::frame(float dt) {
    dt_ = dt;
    time_ += static_cast<double>(dt);
    ++frame_;

    // 1. start
    forScripts([](Script& s) {
        if (!s.started_) {
            s.started_ = true;
            s.start();
        }
    });
    // 2. input
    input_->process([this](const InputEvent& e) { pointer_->route(e); });
    pointer_->tick(time_);
    // 3. physics
    fixedAccum_ += static_cast<double>(dt);
    // With dt 0.05 two steps run and about 0.01 s stays for the next frame. The 1e-6 keeps
    // rounding from putting off a step that is due.
    while (fixedAccum_ + 1e-6 >= static_cast<double>(kFixedStep)) {
        fixedAccum_ -= static_cast<double>(kFixedStep);
        forScripts([](Script& s) {
            if (s.started_) s.physicsUpdate();
        });
        physics_->fixedStep(kFixedStep);
    }
    // 4. update
    forScripts([](Script& s) {
        // A script attached earlier in this frame may be in the list by now but has not started,
        // so it first updates after the next frame's start pass.
        if (s.started_) s.update();
    });
    // 5. sequences
    sequences_.stepFrame(time_, frame_);
    // 6. tweens
    tweens_->step(dt);
    // 7. scheduled calls
    scheduler_->step(time_);
    // 8. animation
    animation_->step(dt);
    // 9. audio and effects
    audio_->step(dt);
    effects_->step(dt, time_);
    // 10. end of frame
    sequences_.stepFrameEnd();
    // 11. deferred destruction
    world_.flushDestroyed(time_);
    // The slots emptied by this frame's destruction are closed here, when no pass is walking the
    // list.
    compactScripts();
    // 12. scene load
    scenes_->applyPending();
}

}  // namespace raduga
