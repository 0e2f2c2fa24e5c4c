/*
 * Owns nodes in numbered slots; a handle pairs a slot index with a generation, so it reads null
 * once its node is gone. Creation links a node among its siblings, then wakes it or queues it
 * until the outermost batch ends. Delayed, immediate and scene-wide destruction all end in
 * destroyTree, which runs callbacks, unlinks the node and frees its slot. A node's sibling list
 * and its stored place must change together, because removal relies on that place.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Trace.h"

namespace raduga {

World::~World() {
    // Tear down without calling scripts: the runtime is going away.
    for (auto& s : slots_) s.obj.reset();
}

Node* World::create(std::string name, Node* parent) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    // A reused slot goes from, say, generation 1 to 2, so handles to its former node no longer
    // match.
    ++slot.gen;
    slot.obj = std::make_unique<Node>(*this, std::move(name));
    Node* obj = slot.obj.get();
    obj->self_.index = index;
    obj->self_.gen = slot.gen;
    ++live_;
    if (parent) {
        obj->parent_ = parent;
        addSibling(parent->children_, obj);
    } else {
        addSibling(roots_, obj);
    }
    obj->liveInTree_ = parent ? parent->liveInTree_ : true;
    if (batchDepth_ > 0)
        batch_.push_back(obj->self_);
    else
        wake(*obj);
    return obj;
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
    // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
    // does the waking.
    if (--batchDepth_ > 0) return;
    std::vector<ObjRef> batch;
    batch.swap(batch_);
    for (ObjRef r : batch)
        if (Node* o = resolve(r)) wake(*o);
}

void World::wake(Node& obj) {
    // Also for an object that woke before: scripts added to it while it was hidden wake now.
    if (!obj.liveInTree_ || obj.destroyPending_) return;
    obj.awakened_ = true;
    // The size is read again on each turn, so components added by a wake callback are reached too.
    // The wake calls finish before the next loop starts refreshing.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        obj.components_[i]->onObjectWake();
    }
    for (std::size_t i = 0; i < obj.components_.size(); ++i) obj.components_[i]->refreshEffective();
}

void World::onActivityChanged(Node& obj) {
    if (batchDepth_ > 0) return;
    // Objects shown for the first time wake now, parents before children.
    std::vector<Node*> stack{&obj};
    while (!stack.empty()) {
        Node* o = stack.back();
        stack.pop_back();
        if (!o->liveInTree_) continue;
        wake(*o);
        const auto& kids = o->children();
        // Pushed in reverse so the first child is popped first: with children A and B, A's subtree
        // is handled before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

void World::reparent(Node& obj, Node* newParent) {
    ++hierarchyVersion_;
    // Must run while parent_ still names the old parent, since that decides which list is edited.
    removeSibling(obj);
    obj.parent_ = newParent;
    addSibling(newParent ? newParent->children_ : roots_, &obj);
    if (newParent) obj.persistent_ = false;  // only roots survive loads on their own
}

void World::destroy(Node* obj, float delaySeconds) {
    if (!obj) return;
    double due = rt_.time() + static_cast<double>(delaySeconds);
    // Without a delay the node is flagged at once, so lookups such as findByName skip it although
    // it exists until the flush.
    if (delaySeconds <= 0) obj->destroyPending_ = true;
    pending_.push_back({obj->handle(), due});
}

void World::flushDestroyed(double now) {
    // Destructions that run may ask for more; those wait for the next pass.
    std::vector<Pending> due;
    // Entries not yet due stay in front and due ones move to the tail, each group in request
    // order. One due at 10.5 runs when now is 10.5.
    auto it =
        std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now + 1e-9; });
    due.assign(it, pending_.end());
    pending_.erase(it, pending_.end());
    for (const Pending& p : due)
        if (Node* o = resolve(p.ref)) destroyTree(o);
}

void World::destroyNow(Node* obj) {
    if (obj && resolve(obj->handle()) == obj) destroyTree(obj);
}

void World::destroyTree(Node* obj) {
    // Children go first, so a parent's onRemoved still sees a consistent (empty) subtree.
    while (!obj->children_.empty()) destroyTree(obj->children_.back());
    obj->destroyPending_ = true;
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->effectiveOn_) {
            c->effectiveOn_ = false;
            c->onEffectiveEnableChanged(false);
        }
        c->onObjectDestroy();
    }
    if (tracing()) trace("destroy", obj);
    rt_.objectDestroyed(*obj);
    removeSibling(*obj);
    Slot& slot = slots_[obj->self_.index];
    // The slot is emptied and listed as free before the node's destructor runs, so handles already
    // resolve to null during it.
    std::unique_ptr<Node> dead = std::move(slot.obj);
    free_.push_back(obj->self_.index);
    --live_;
    dead.reset();
}

void World::addSibling(std::vector<Node*>& list, Node* obj) {
    slots_[obj->self_.index].siblingPos = static_cast<std::uint32_t>(list.size());
    list.push_back(obj);
}

void World::removeSibling(Node& obj) {
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    std::size_t pos = slots_[obj.self_.index].siblingPos;
    if (pos >= list.size() || list[pos] != &obj) return;
    // Removing B from A, B, C leaves A, hole, C; removing C then pops both C and the hole.
    if (pos + 1 < list.size()) {
        list[pos] = nullptr;
        (obj.parent_ ? obj.parent_->childGaps_ : rootGaps_) = true;
        return;
    }
    list.pop_back();
    while (!list.empty() && !list.back()) list.pop_back();
}

void World::closeGaps(std::vector<Node*>& list, bool& gaps) const {
    std::size_t out = 0;
    for (Node* o : list)
        if (o) {
            // Packing A, hole, C moves C from place 2 to 1; its stored place must follow, or a
            // later removal would not find it.
            slots_[o->self_.index].siblingPos = static_cast<std::uint32_t>(out);
            list[out++] = o;
        }
    list.resize(out);
    gaps = false;
}

Node* World::findPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Node* r : roots()) {
        if (r->name() != rootName || r->destroyPending()) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name: if this one lacks the rest of the path, the next match is tried.
        if (Node* found = r->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void World::forEach(const std::function<void(Node&)>& fn) const {
    const auto& top = roots();
    std::vector<Node*> stack(top.rbegin(), top.rend());
    while (!stack.empty()) {
        Node* o = stack.back();
        stack.pop_back();
        fn(*o);
        // Read after fn, so children it adds here are visited too; fn must leave this node alive.
        const auto& kids = o->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

Node* World::findByName(std::string_view name) const {
    Node* found = nullptr;
    forEach([&](Node& o) {
        if (!found && o.name() == name && !o.destroyPending()) found = &o;
    });
    return found;
}

std::vector<Node*> World::findTagged(std::string_view tag) const {
    std::vector<Node*> out;
    forEach([&](Node& o) {
        if (o.tag() == tag && o.liveInTree() && !o.destroyPending()) out.push_back(&o);
    });
    return out;
}

void World::markPersistent(Node* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;  // the whole root survives, as its child cannot alone
    obj->persistent_ = true;
}

void World::clearScene() {
    rt_.compactScripts();  // a load between frames must not grow the script list without bound
    std::vector<ObjRef> doomed;
    // Handles are gathered first because destroyTree edits the root list, and a callback may
    // destroy a root still waiting its turn.
    for (Node* r : roots())
        if (!r->persistent_) doomed.push_back(r->handle());
    for (ObjRef r : doomed)
        if (Node* o = resolve(r)) destroyTree(o);
    // Delayed requests for surviving nodes stay queued.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return !resolve(p.ref); }),
                   pending_.end());
}

}  // namespace raduga
