/*
 * Keeps a tree of objects in step with its world. Activity flows downwards: switching an object or
 * moving it to another parent recomputes liveInTree_ through the subtree first, and only then is
 * the world told. Handles resolve through the current world, which also keeps the list of roots
 * and the slots that record sibling positions.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/core/World.h"

namespace raduga {

ObjRef::ObjRef(const Node* obj) {
    if (obj) *this = obj->handle();
}

Node* ObjRef::get() const {
    World* w = World::current();
    // A handle carries no world of its own, so without a current one it reads as empty.
    if (gen == 0 || !w) return nullptr;
    return w->resolve(*this);
}

Node::Node(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {}

Node::~Node() = default;

void Node::setLive(bool on) {
    if (liveSelf_ == on) return;
    liveSelf_ = on;
    if (!world_.inBatch() && tracing()) trace("active", this, {{"value", on}});
    // A root has no parent to hold it back, so it counts as under a live one.
    refreshActive(parent_ ? parent_->liveInTree_ : true);
    world_.onActivityChanged(*this);
}

void Node::refreshActive(bool parentActive) {
    // Under a parent that is off, an object with liveSelf_ true still gets false here, and comes
    // back by itself when the parent does.
    liveInTree_ = parentActive && liveSelf_;
    for (auto& c : components_) c->refreshEffective();
    // A child's onSwitchOn may move or destroy a sibling at once: that leaves a hole here, skipped.
    for (Node* ch : children())
        if (ch) ch->refreshActive(liveInTree_);
}

void Node::setParent(Node* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Node* p = newParent; p; p = p->parent_)
        if (p == this) return;  // a cycle would orphan the subtree
    // Read before the move, because both are computed through parent_. Local scale is not
    // adjusted, so world scale may change.
    Vec3 wp = transform_.position();
    float wr = transform_.rotationZ();
    world_.reparent(*this, newParent);
    if (keepWorld) {
        transform_.setPosition(wp);
        transform_.setRotationZ(wr);
    }
    refreshActive(parent_ ? parent_->liveInTree_ : true);
    world_.onActivityChanged(*this);
}

Node* Node::find(std::string_view relPath) const {
    const Node* cur = this;
    while (!relPath.empty() && cur) {
        auto slash = relPath.find('/');
        // "Eyes/Left" yields "Eyes" and leaves "Left". Empty parts and "." stay on the current
        // object, so an empty path returns this object itself.
        std::string_view part = relPath.substr(0, slash);
        relPath = slash == std::string_view::npos ? std::string_view{} : relPath.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Node* next = nullptr;
        for (Node* ch : cur->children())
            if (ch->name_ == part && !ch->destroyPending_) {
                next = ch;
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

std::string Node::path() const {
    std::string p = "/" + name_;
    for (Node* a = parent_; a; a = a->parent_) p = "/" + a->name_ + p;
    return p;
}

int Node::siblingIndex() const {
    const auto& list = parent_ ? parent_->children() : world_.roots();
    std::uint32_t pos = world_.slots_[self_.index].siblingPos;
    // The recorded position counts only if the list holds this object there; otherwise the result
    // is -1.
    return pos < list.size() && list[pos] == this ? static_cast<int>(pos) : -1;
}

void Node::closeChildGaps() const { world_.closeGaps(children_, childGaps_); }

void Node::attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    // Owner and type are set by now, so the hook can rely on them.
    raw->onAttach();
    // Added to a live object: it wakes at once, as the object already did.
    if (awakened_ && liveInTree_) raw->onObjectWake();
    if (awakened_) raw->refreshEffective();
}

bool Node::callScripts(std::string_view method, const Arg& arg) {
    bool any = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Called before the flag is looked at, so a component that answers does not stop the later
        // ones.
        if (components_[i]->call(method, arg)) any = true;
    }
    return any;
}

}  // namespace raduga
