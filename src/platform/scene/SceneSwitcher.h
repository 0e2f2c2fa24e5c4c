#pragma once
// Scenes by name: assets/scenes/NAME.json. A load replaces the current scene at the end of the frame
// (persistent objects stay), then the loaded handlers run. A scene that fails to load leaves the
// current scene in place (or, when there is none, a plain error scene) and logs the error.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Id.h"

namespace raduga {

class Component;
class Node;
class Assets;
struct Services;
class Trace;
class World;

class SceneSwitcher {
public:
    SceneSwitcher(World& world, Assets& assets, Services& services, Trace& trace);
    /// Asks for a load at the end of this frame; the last request of a frame wins.
    void load(const std::string& name);
    /// Loads now (start-up, tests, the scenario runner's `load`). False on error (see lastError).
    bool loadNow(const std::string& name);
    const std::string& activeName() const { return active_; }
    const std::string& lastError() const { return lastError_; }
    bool loadPending() const { return !pending_.empty(); }
    /// Successful loads so far: a drawing backend sees a new scene by this changing.
    std::uint64_t loads() const { return loads_; }

    /// Says that `name` will be loaded soon (a fade-out has begun), so a drawing backend can get
    /// its pictures ready meanwhile: its listeners are told at once, each time (the same name asked
    /// for twice is told twice). Changes nothing in the game.
    void expect(const std::string& name);
    const std::string& expected() const { return expected_; }
    /// Listens for expect(). The listener ends when `owner` expires (the listener's own lifetime,
    /// which may end before or after the switcher's) or by removeExpectationHandler.
    ExpectationId onExpected(std::weak_ptr<const void> owner, std::function<void(const std::string&)> fn);
    void removeExpectationHandler(ExpectationId id);
    /// Builds the scene's objects without waking them, shows their roots to `walk`, then removes
    /// them again: nothing runs, nothing stays, the trace stays quiet. False (and no call) when the
    /// scene cannot load; the real load reports why. The parsed file is kept for that load, so a
    /// scene prepared during a fade-out is read and parsed once.
    bool preview(const std::string& name, const std::function<void(const std::vector<Node*>&)>& walk);

    /// Handlers run after each load with the scene's name; they end with their owner's object.
    HandlerId onLoaded(Component* owner, std::function<void(const std::string&)> fn);
    void removeHandler(HandlerId id);

    /// Frame step 12.
    void applyPending();

    ~SceneSwitcher();
    SceneSwitcher(const SceneSwitcher&) = delete;
    SceneSwitcher& operator=(const SceneSwitcher&) = delete;

private:
    struct Parsed;
    struct Handler {
        Component* owner;
        ObjRef obj;
        std::function<void(const std::string&)> fn;
    };
    bool failed();
    bool readScene(const std::string& name, std::string& file, nlohmann::json& data);
    World& world_;
    Assets& assets_;
    Services& services_;
    Trace& trace_;
    std::string active_, pending_, lastError_, expected_;
    std::uint64_t loads_ = 0;
    std::map<HandlerId, Handler> handlers_;
    struct Listener {
        std::weak_ptr<const void> owner;
        std::function<void(const std::string&)> fn;
    };
    std::map<ExpectationId, Listener> listeners_;
    std::uint64_t nextId_ = 1;
    std::unique_ptr<Parsed> parsed_;  ///< the last previewed scene, parsed, until the next load
};

}  // namespace raduga
