/*
 * Builds World objects from the JSON of scenes and templates. Build walks the data depth first,
 * creating each object and applying its keys, and puts references between objects on a list that
 * is resolved once the whole tree exists. The first failure fills the LoadError and ends the walk.
 * SceneLoader wraps each walk in a world batch: loadScene and spawn keep the objects on success
 * and undo them on failure, while check and the previews undo them either way. A Build keeps
 * counters and lists for a single walk, so each call makes a new one.
 */
#include "platform/scene/SceneLoader.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "platform/script/Codec.h"
#include "platform/script/Registry.h"

namespace raduga {

using nlohmann::json;

// Empty parts are left out: file "a.json", object "/Room/Bird", field "pos" and message "out of
// range" give "a.json: /Room/Bird: pos: out of range", and without an object and field just
// "a.json: out of range".
std::string LoadError::text() const {
    std::string s = file;
    if (!object.empty()) s += ": " + object;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

namespace {

constexpr float kMaxCoord = 100000.f;  // positions, angles and scales: far past any room, well inside physics
constexpr int kMaxNesting = 64;        // children inside children (templates count)
constexpr int kMaxObjects = 50000;     // objects one scene file (with its template copies) builds

// The limits themselves are allowed. NaN fails too, since its comparisons are false.
bool inWorld(const Vec3& v) {
    return std::fabs(v.x) <= kMaxCoord && std::fabs(v.y) <= kMaxCoord && std::fabs(v.z) <= kMaxCoord;
}

/// One file being built: collects the objects it made and the references to resolve at the end.
class Build : public LoadContext {
public:
    Build(World& world, Assets& assets, std::string file, LoadError& err)
        : world_(world), assets_(assets), file_(std::move(file)), err_(err) {}

    // Called while component() reads a field, when the target may not exist yet. The entry copies
    // the current object, field and template root, because all three will have changed by the time
    // resolve() runs. fix returns an error text, empty on success.
    void resolveObject(const std::string& path, std::function<std::string(Node&)> fix) override {
        fixups_.push_back({path, std::move(fix), curObject_, curField_, templateRoot_});
    }
    Assets& assets() override { return assets_; }

    // Keeps only the first failure, the one nearest the cause. It returns false in both cases so
    // that callers can write "return fail(...)".
    bool fail(const std::string& object, const std::string& field, const std::string& msg) {
        if (failed_) return false;
        failed_ = true;
        err_ = {file_, object, field, msg};
        return false;
    }

    /// Builds one object entry (and its children). `templateRoot`: references resolve inside it.
    Node* object(const json& j, Node* parent, const std::string& parentPath) {
        if (!j.is_object()) {
            fail(parentPath, "", "an object entry must be a JSON object");
            return nullptr;
        }
        // Tested first because value() throws when the key holds something other than a text.
        if (j.contains("name") && !j["name"].is_string()) {
            fail(parentPath + "/?", "name", "expected a text");
            return nullptr;
        }
        std::string name = j.value("name", std::string());
        Node* obj = nullptr;
        std::string path;
        if (j.contains("template")) {
            if (!j["template"].is_string()) {
                fail(parentPath + "/" + name, "template", "expected a template name");
                return nullptr;
            }
            std::string tname = j["template"].get<std::string>();
            std::string err;
            const Template* t = assets_.get<Template>(tname, err);
            if (!t) {
                fail(parentPath + "/" + (name.empty() ? tname : name), "template", err);
                return nullptr;
            }
            // Also ends a template that names itself. Such a chain need not pass through
            // "children", so nesting_ would not stop it; the 17th level fails here.
            if (++depth_ > 16) {
                fail(parentPath + "/" + name, "template", "templates nest too deep");
                return nullptr;
            }
            // The template's own references resolve inside the copy.
            std::string savedFile = file_;
            // The copy is built under its own file name and root, so the outer values are put
            // aside and restored before the entry's overrides are applied.
            Node* savedRoot = templateRoot_;
            bool savedMode = templateMode_;
            file_ = t->path;
            // Null here lets the first object created in the copy become its root.
            templateRoot_ = nullptr;
            templateMode_ = true;
            obj = object(t->data, parent, parentPath);
            templateRoot_ = savedRoot;
            templateMode_ = savedMode;
            file_ = savedFile;
            --depth_;
            if (!obj) return nullptr;
            // Renaming after the copy is built does no harm to its inner references, which start
            // from the root object and not from its name.
            if (!name.empty()) obj->setName(name);
            path = parentPath + "/" + obj->name();
            // Lays the entry's own keys over the finished copy: {"template": "Bird", "pos": [3,
            // 2]} builds all of Bird, then moves it. Listed children are added to those the
            // template made.
            if (!apply(j, obj, path, true)) return nullptr;
            return obj;
        }
        if (name.empty()) {
            fail(parentPath + "/?", "name", "every object needs a name");
            return nullptr;
        }
        // Objects from templates pass through here as well, so they count. The 50000th is accepted
        // and the next one fails.
        if (++objects_ > kMaxObjects) {
            fail(parentPath + "/" + name, "", "more than " + std::to_string(kMaxObjects) + " objects in one file");
            return nullptr;
        }
        path = parentPath + "/" + name;
        obj = world_.create(name, parent);
        // Recorded before apply(), so that undo() also removes an object whose keys turn out to be
        // bad.
        made_.push_back(obj->handle());
        if (templateMode_ && !templateRoot_) templateRoot_ = obj;
        if (!apply(j, obj, path, false)) return nullptr;
        return obj;
    }

    // Applies the keys in the order written here, whatever their order in the file: the transform
    // first, then components and children, and "active" last, once everything below the object is
    // built. With overriding set, components already on the object are changed in place.
    bool apply(const json& j, Node* obj, const std::string& path, bool overriding) {
        static const char* known[] = {"name",  "tag",        "active",   "pos",     "rot",
                                      "scale", "components", "children", "template"};
        // A misspelt key is an error instead of being ignored. "name" and "template" are on the
        // list because object() has already dealt with them.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok)
                return fail(
                    path, it.key(),
                    "unknown key (expected one of name, tag, active, pos, rot, scale, components, children, template)");
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return fail(path, "tag", "expected a text");
            obj->setTag(j["tag"].get<std::string>());
        }
        if (j.contains("pos")) {
            Vec3 p;
            if (auto e = Codec<Vec3>::read(j["pos"], p, *this); !e.empty()) return fail(path, "pos", e);
            if (!inWorld(p)) return fail(path, "pos", "out of range (-100000 to 100000)");
            obj->transform().setLocalPosition(p);
        }
        if (j.contains("rot")) {
            const json& r = j["rot"];
            float deg = 0;
            // A single number is a turn about Z in degrees; an array gives all three angles.
            if (r.is_number()) {
                if (!finiteFloat(r, deg) || std::fabs(deg) > kMaxCoord) return fail(path, "rot", "out of range");
                obj->transform().setLocalRotationZ(deg);
            } else {
                Vec3 e3;
                if (auto e = Codec<Vec3>::read(r, e3, *this); !e.empty())
                    return fail(path, "rot", "expected degrees or [x, y, z]");
                if (!inWorld(e3)) return fail(path, "rot", "out of range");
                obj->transform().setLocalEuler(e3);
            }
        }
        if (j.contains("scale")) {
            const json& s = j["scale"];
            float k = 0;
            if (s.is_number()) {
                if (!finiteFloat(s, k) || std::fabs(k) > kMaxCoord) return fail(path, "scale", "out of range");
                // One number scales X and Y and leaves Z at 1, so 2 becomes {2, 2, 1}.
                obj->transform().setLocalScale({k, k, 1});
            } else {
                Vec3 v;
                if (auto e = Codec<Vec3>::read(s, v, *this); !e.empty()) return fail(path, "scale", e);
                if (!inWorld(v)) return fail(path, "scale", "out of range");
                // Two numbers say nothing about Z, so [2, 3] becomes {2, 3, 1}.
                if (s.size() == 2) v.z = 1;
                obj->transform().setLocalScale(v);
            }
        }
        if (j.contains("components")) {
            const json& cs = j["components"];
            if (!cs.is_array()) return fail(path, "components", "expected an array");
            for (const json& c : cs)
                if (!component(c, obj, path, overriding)) return false;
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) return fail(path, "children", "expected an array");
            // Deeper files would overflow the stack of this walk (and no room needs them).
            if (++nesting_ > kMaxNesting)
                return fail(path, "children", "objects nest deeper than " + std::to_string(kMaxNesting));
            for (const json& c : ch)
                if (!object(c, obj, path)) return false;
            // Skipped when a child fails; the count is then too high, but the walk is over and the
            // count is not used again.
            --nesting_;
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return fail(path, "active", "expected true or false");
            obj->setLive(j["active"].get<bool>());
        }
        return true;
    }

    // Adds one component, or changes one on a template copy, then sets its fields. On a plain
    // object the same type listed twice gives two components.
    bool component(const json& c, Node* obj, const std::string& path, bool overriding) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(path, "components", "each component needs a \"type\"");
        std::string type = c["type"].get<std::string>();
        const TypeInfo* info = Registry::instance().find(type);
        if (!info) return fail(path, type, "unknown component or script type");
        Component* comp = nullptr;
        // The loop runs on after a match, so among several components of this type the last one is
        // changed. With no match a new one is added below.
        if (overriding)  // on a template copy, a listed type that the copy has changes that component
            for (auto& existing : obj->components())
                if (existing->typeInfo() == info) comp = existing.get();
        if (!comp) comp = obj->addByType(*info);
        // nlohmann::json keeps its keys sorted, so fields are read in key order and not in file
        // order.
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            // Handled before the field lookup, so a script field called "enabled" cannot be set
            // from a file.
            if (it.key() == "enabled") {
                if (!it.value().is_boolean()) return fail(path, type + ".enabled", "expected true or false");
                comp->setEnabled(it.value().get<bool>());
                continue;
            }
            const FieldInfo* f = info->field(it.key());
            if (!f) return fail(path, type + "." + it.key(), "unknown field of " + type);
            // Must be set before read(), which may call resolveObject() and have both copied into
            // the reference's entry.
            curObject_ = path;
            curField_ = type + "." + it.key();
            if (auto e = f->read(*comp, it.value(), *this); !e.empty()) return fail(path, curField_, e);
        }
        return true;
    }

    // Runs after the whole tree is built, so a reference may point to an object that comes later
    // in the file. An unresolved path, or an error text from fix, fails the load. Templates pass
    // no scene roots.
    bool resolve(const std::vector<Node*>& sceneRoots) {
        // Roots by name, once: a scan of every root for every reference made loading quadratic.
        std::unordered_map<std::string, std::vector<Node*>> byName;
        for (Node* r : sceneRoots) byName[r->name()].push_back(r);
        for (auto& f : fixups_) {
            Node* target = nullptr;
            if (f.templateRoot) {  // inside a template: "/" is the copy's root
                // "/Wing" looks for "Wing" below the copy's root. A path that is neither "." nor
                // starts with "/" finds nothing and is reported.
                if (f.path == "/" || f.path == ".")
                    target = f.templateRoot;
                else if (!f.path.empty() && f.path[0] == '/')
                    target = f.templateRoot->find(f.path.substr(1));
            } else if (!f.path.empty() && f.path[0] == '/') {
                // "/Room/Bird/Wing" splits into root "Room" and rest "Bird/Wing"; "/Room" has no
                // second slash and means the root itself. When several roots share a name, they
                // are tried in file order until one contains the rest.
                auto slash = f.path.find('/', 1);
                std::string root = f.path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
                if (auto it = byName.find(root); it != byName.end())
                    for (Node* r : it->second) {
                        target = slash == std::string::npos ? r : r->find(f.path.substr(slash + 1));
                        if (target) break;
                    }
                if (!target) target = world_.findPath(f.path);  // persistent objects of earlier scenes
            }
            if (!target) return fail(f.object, f.field, "no object at \"" + f.path + "\"");
            if (auto e = f.fix(*target); !e.empty()) return fail(f.object, f.field, e);
        }
        return true;
    }

    // Goes backwards because parents are created before their children, so children are destroyed
    // first. A handle whose object is already gone gives null and is skipped.
    void undo() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (Node* o = it->get()) world_.destroyNow(o);
    }

    bool failed() const { return failed_; }
    // Root of the template copy being built, null until its first object exists. templateMode_
    // tells object() that the next object created may take this place; in a plain scene it stays
    // false, so references there start from the scene's roots.
    Node* templateRoot_ = nullptr;
    bool templateMode_ = false;

private:
    // A reference waiting for resolve(). object and field say where it was written, for the error
    // message; a null templateRoot means the path is looked up among the scene's roots and then in
    // the world.
    struct Fixup {
        std::string path;
        std::function<std::string(Node&)> fix;
        std::string object, field;
        Node* templateRoot;
    };
    World& world_;
    Assets& assets_;
    std::string file_;
    LoadError& err_;
    std::vector<Fixup> fixups_;
    // In creation order, which undo() relies on.
    std::vector<ObjRef> made_;
    std::string curObject_, curField_;
    bool failed_ = false;
    // Template levels and child levels go down again as each one finishes; the object count only
    // grows, over the whole file.
    int depth_ = 0;
    int nesting_ = 0;
    int objects_ = 0;
};

/// The one walk of a scene file: every root object and its children, then the references between
/// them. Loading keeps what it builds; a check undoes it.
bool buildScene(Build& b, const std::string& file, const json& data, std::vector<Node*>& roots, LoadError& err) {
    roots.clear();
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        err = {file, "", "objects", "a scene file is a JSON object with an \"objects\" array"};
        return false;
    }
    for (const json& o : data["objects"]) {
        b.templateRoot_ = nullptr;
        Node* r = b.object(o, nullptr, "");
        // roots still lists the objects finished before the bad one. The caller must drop these
        // pointers once undo() has destroyed the objects.
        if (!r) return false;
        roots.push_back(r);
    }
    return b.resolve(roots);
}

/// The one walk of a template: its object under `parent`, then its references.
Node* buildTemplate(Build& b, const json& data, Node* parent) {
    // Set before the walk so that the first object created becomes the root that "/" refers to.
    b.templateMode_ = true;
    // The parent's path goes in front, so errors show where in the world the copy was to be
    // placed.
    Node* root = b.object(data, parent, parent ? parent->path() : "");
    return root && b.resolve({}) ? root : nullptr;
}

}  // namespace

// On failure the world gets back what was built and roots comes back empty. The undo runs before
// endBatch, so the batch does not close over a half-built scene.
bool SceneLoader::loadScene(const std::string& file, const json& data, std::vector<Node*>& roots, LoadError& err) {
    World& w = world_;
    w.beginBatch();
    Build b(world_, assets_, file, err);
    bool ok = buildScene(b, file, data, roots, err);
    if (!ok) {
        b.undo();
        roots.clear();
    }
    w.endBatch();
    return ok;
}

// Returns the new root, or null with err set. Only objects made by this call are undone on
// failure, so parent stays.
Node* SceneLoader::spawn(const Template& t, Node* parent, LoadError& err) {
    World& w = world_;
    w.beginBatch();
    Build b(world_, assets_, t.path, err);
    Node* root = buildTemplate(b, t.data, parent);
    if (!root) b.undo();
    w.endBatch();
    return root;
}

// Builds the objects for real in the same world and then removes them, so a check applies the same
// rules as a load, references included.
bool SceneLoader::check(const std::string& file, const json& data, bool isTemplate, LoadError& err) {
    return copy(file, data, isTemplate, nullptr, err);
}

// walk gets the finished roots, which are destroyed before this returns, so it must not keep the
// pointers.
bool SceneLoader::preview(const std::string& file, const json& data,
                          const std::function<void(const std::vector<Node*>&)>& walk, LoadError& err) {
    return copy(file, data, false, &walk, err);
}

bool SceneLoader::previewTemplate(const Template& t, const std::function<void(const std::vector<Node*>&)>& walk,
                                  LoadError& err) {
    return copy(t.path, t.data, true, &walk, err);
}

// Shared body of check and both previews; a null walk means there is nothing to look at between
// building and undoing.
bool SceneLoader::copy(const std::string& file, const json& data, bool isTemplate,
                       const std::function<void(const std::vector<Node*>&)>* walk, LoadError& err) {
    World& w = world_;
    if (trace_) trace_->mute(true);  // the copy is thrown away: its spawns and destroys are nothing the game did
    w.beginBatch();
    Build b(world_, assets_, file, err);
    std::vector<Node*> roots;
    bool ok = false;
    if (!isTemplate) {
        ok = buildScene(b, file, data, roots, err);
    } else if (Node* root = buildTemplate(b, data, nullptr)) {
        roots.push_back(root);
        ok = true;
    }
    // Runs only after every reference is resolved, so walk does not see a partly built tree.
    if (ok && walk) (*walk)(roots);
    b.undo();  // a check keeps nothing
    w.endBatch();
    // Comes after endBatch, so that anything traced while the batch closes is muted too.
    if (trace_) trace_->mute(false);
    return ok;
}

}  // namespace raduga
