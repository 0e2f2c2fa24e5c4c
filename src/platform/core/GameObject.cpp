/*
 * Runs the object tree: activity passed down from parent to child, moves to another parent, lookup
 * by path, and components attached and sent messages. A change of activity or parent updates the
 * cached activeInHierarchy_ of the whole subtree first and then tells the world. Components are
 * owned here and get their owner and type before their script code is woken; ObjRef holds a
 * handle, not a pointer, and is resolved through the current runtime's world on each use.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/Registry.h"
#include "platform/script/Script.h"

namespace raduga {

ObjRef::ObjRef(const GameObject* obj) {
    if (obj) *this = obj->handle();
}

GameObject* ObjRef::get() const {
    if (gen == 0 || !Runtime::hasCurrent()) return nullptr;
    return Runtime::current().world().resolve(*this);
}

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (!world_.inBatch() && tracing()) trace("active", this, {{"value", on}});
    // An object without a parent counts as standing under an active one.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    world_.onActivityChanged(*this);
}

void GameObject::refreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : components_) c->refreshEffective();
    for (GameObject* ch : children_) ch->refreshActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // a cycle would orphan the subtree
    // Read before the move, since a world position follows from the parent; only position and z
    // rotation are carried over.
    Vec3 wp = transform_.position();
    float wr = transform_.rotationZ();
    world_.reparent(*this, newParent);
    if (keepWorld) {
        transform_.setPosition(wp);
        transform_.setRotationZ(wr);
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    world_.onActivityChanged(*this);
}

GameObject* GameObject::find(std::string_view relPath) const {
    const GameObject* cur = this;
    while (!relPath.empty() && cur) {
        auto slash = relPath.find('/');
        std::string_view part = relPath.substr(0, slash);
        relPath = slash == std::string_view::npos ? std::string_view{} : relPath.substr(slash + 1);
        // Empty and "." parts are skipped, so "./a//b" finds what "a/b" does, and an empty path
        // gives the object itself.
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        // The first child of that name decides; a later one with the same name is not tried if the
        // rest of the path fails.
        for (GameObject* ch : cur->children_)
            if (ch->name_ == part && !ch->destroyPending_) {
                next = ch;
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (GameObject* a = parent_; a; a = a->parent_) p = "/" + a->name_ + p;
    return p;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Component* GameObject::addByType(const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    attach(std::move(c), &type);
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    if (auto* s = dynamic_cast<Script*>(raw)) world_.runtime().scriptAttached(s);
    // Added to a live object: it wakes at once, as the object already did.
    if (awakened_ && activeInHierarchy_) {
        if (auto* s = dynamic_cast<Script*>(raw)) {
            // Marked and woken before the refresh below, as a script is enabled only after its
            // wake.
            s->awoken_ = true;
            s->awake();
        }
    }
    if (awakened_) raw->refreshEffective();
}

bool GameObject::sendMessage(std::string_view method, const Arg& arg) {
    bool any = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The size is read on each pass, so a component added here by a handler gets the message
        // too.
        auto* s = dynamic_cast<Script*>(components_[i].get());
        if (s && s->call(method, arg)) any = true;
    }
    return any;
}

}  // namespace raduga
