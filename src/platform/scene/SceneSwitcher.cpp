/*
 * Switches scenes by name, reading each scene's JSON file and building its objects through
 * SceneLoader. A request only stores a name, and applyPending() later passes it to loadNow(),
 * which checks the data, clears the old scene, builds the new one and then calls the loaded
 * handlers. A preview leaves its parsed data behind, and the next load uses it if the names match.
 * Expectation listeners are a separate channel that never touches the world.
 */
#include "platform/scene/SceneSwitcher.h"

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Services.h"

namespace raduga {

void SceneSwitcher::load(const std::string& name) { pending_ = name; }

HandlerId SceneSwitcher::onLoaded(Component* owner, std::function<void(const std::string&)> fn) {
    // With a null owner the ObjRef is empty and the handler stays until removeHandler().
    handlers_[HandlerId(nextId_)] = {owner, owner ? ObjRef(owner->node()) : ObjRef(), std::move(fn)};
    return HandlerId(nextId_++);
}

void SceneSwitcher::removeHandler(HandlerId id) { handlers_.erase(id); }

void SceneSwitcher::applyPending() {
    if (pending_.empty()) return;
    std::string name;
    // Emptying pending_ before the load lets a handler that calls load() queue a new request,
    // which waits for the next applyPending().
    name.swap(pending_);
    loadNow(name);
}

struct SceneSwitcher::Parsed {  // NOLINT(bugprone-exception-escape): json moves without throwing
    std::string name, file;
    nlohmann::json data;
};

SceneSwitcher::SceneSwitcher(World& world, Assets& assets, Services& services, Trace& trace)
    : world_(world), assets_(assets), services_(services), trace_(trace) {}
// Defined here because destroying parsed_ needs the complete Parsed type, which the header only
// declares.
SceneSwitcher::~SceneSwitcher() = default;

bool SceneSwitcher::readScene(const std::string& name, std::string& file, nlohmann::json& data) {
    // Scenes sit directly in the scenes folder, so "a/b" is refused even where safeAssetName()
    // accepts subfolders.
    bool safeName = safeAssetName(name) && name.find('/') == std::string::npos;
    file = assets_.root() + "/scenes/" + name + ".json";
    if (!safeName) {
        lastError_ = "bad scene name \"" + name + "\"";
        return false;
    }
    std::string text, why;
    if (!readWholeFile(file, text, &why)) {
        lastError_ =
            file + (why == "no such file" ? ": no such scene \"" + name + "\"" : ": scene \"" + name + "\" is " + why);
        return false;
    }
    if (!parseJson(text, data, why)) {
        lastError_ = file + ": " + why;
        return false;
    }
    return true;
}

void SceneSwitcher::expect(const std::string& name) {
    expected_ = name;
    // A copy: a listener may add or end listeners while it is told.
    auto copy = listeners_;
    for (auto& [id, l] : copy) {
        // The locked pointer keeps the owner alive until its callback returns.
        auto alive = l.owner.lock();
        if (!alive) {
            listeners_.erase(id);
            continue;
        }
        l.fn(name);
    }
}

ExpectationId SceneSwitcher::onExpected(std::weak_ptr<const void> owner, std::function<void(const std::string&)> fn) {
    ExpectationId id(nextId_++);
    listeners_[id] = {std::move(owner), std::move(fn)};
    return id;
}

void SceneSwitcher::removeExpectationHandler(ExpectationId id) { listeners_.erase(id); }

bool SceneSwitcher::preview(const std::string& name, const std::function<void(const std::vector<Node*>&)>& walk) {
    parsed_.reset();
    auto p = std::make_unique<Parsed>();
    std::string kept = lastError_;
    bool ok = readScene(name, p->file, p->data);
    lastError_ = kept;  // a preview reports nothing: the load itself will
    if (!ok) return false;
    SceneLoader loader(world_, assets_, &trace_);
    LoadError err;
    ok = loader.preview(p->file, p->data, walk, err);
    p->name = name;
    // Stored even when the build failed, so the real load reports its error from the same data
    // without reading the file again.
    parsed_ = std::move(p);
    return ok;
}

bool SceneSwitcher::loadNow(const std::string& name) {
    lastError_.clear();
    std::string file;
    nlohmann::json data;
    // A preview of another scene is not used, and the reset below drops it. The data is moved out,
    // so a second load of the same name reads the file.
    if (parsed_ && parsed_->name == name) {
        file = std::move(parsed_->file);
        data = std::move(parsed_->data);
    } else if (!readScene(name, file, data)) {
        parsed_.reset();
        return failed();
    }
    parsed_.reset();

    // Check first, so a broken scene leaves the running one untouched.
    LoadError err;
    SceneLoader loader(world_, assets_, &trace_);
    if (!loader.check(file, data, false, err)) {
        lastError_ = err.text();
        return failed();
    }
    world_.clearScene();
    std::vector<Node*> roots;
    if (!loader.loadScene(file, data, roots, err)) {  // cannot happen after a clean check, but never crash
        lastError_ = err.text();
        return failed();
    }
    // Set before the handlers run, so they already see the new name and count.
    active_ = name;
    ++loads_;
    if (tracing()) trace("scene", nullptr, {{"name", name}});
    // Handlers may add or remove others during the pass: one added now first runs at the next
    // load, and one removed now still gets this call.
    auto copy = handlers_;
    for (auto& [id, h] : copy) {
        if (h.owner && !h.obj.get()) {
            handlers_.erase(id);
            continue;
        }
        h.fn(name);
    }
    return true;
}

bool SceneSwitcher::failed() {
    services_.log->error(lastError_);  // read each time: a test may swap the sink
    if (tracing()) trace("log", nullptr, {{"level", "error"}, {"text", lastError_}});
    return false;
}

}  // namespace raduga
