#pragma once
// Scenes by name: assets/scenes/NAME.json. A load replaces the current scene at the end of the frame
// (persistent objects stay), then the loaded handlers run. A scene that fails to load leaves the
// current scene in place (or, when there is none, a plain error scene) and logs the error.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Handle.h"

namespace raduga {

class Component;
class Assets;
struct Services;
class Trace;
class World;

class SceneManager {
public:
    SceneManager(World& world, Assets& assets, Services& services, Trace& trace)
        : world_(world), assets_(assets), services_(services), trace_(trace) {}
    /// Asks for a load at the end of this frame; the last request of a frame wins.
    void load(const std::string& name);
    /// Loads now (start-up, tests, the scenario runner's `load`). False on error (see lastError).
    bool loadNow(const std::string& name);
    const std::string& activeName() const { return active_; }
    const std::string& lastError() const { return lastError_; }
    bool loadPending() const { return !pending_.empty(); }

    /// Handlers run after each load with the scene's name; they end with their owner's object.
    int onLoaded(Component* owner, std::function<void(const std::string&)> fn);
    void removeHandler(int id);

    /// Frame step 12.
    void applyPending();

private:
    struct Handler {
        Component* owner;
        ObjRef obj;
        std::function<void(const std::string&)> fn;
    };
    bool failed();
    World& world_;
    Assets& assets_;
    Services& services_;
    Trace& trace_;
    std::string active_, pending_, lastError_;
    std::map<int, Handler> handlers_;
    int nextId_ = 1;
};

}  // namespace raduga
