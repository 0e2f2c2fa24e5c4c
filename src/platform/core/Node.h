#pragma once
// An object of a scene: name, tag, activity, transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace raduga {

class World;

class Node {
public:
    Node(World& world, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool hasTag(std::string_view t) const { return tag_ == t; }

    bool liveSelf() const { return liveSelf_; }
    bool liveInTree() const { return liveInTree_; }
    void setLive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const {
        if (childGaps_) closeChildGaps();
        return children_;
    }
    /// Re-parents; keeps the world position when keepWorld is set.
    void setParent(Node* newParent, bool keepWorld = true);
    /// Child by name ("Eyes") or by relative path ("Eyes/Left"); nullptr when absent.
    Node* find(std::string_view relPath) const;
    /// Path from the scene root: "/Room/Parrot".
    std::string path() const;
    int siblingIndex() const;

    ObjRef handle() const { return self_; }
    World& world() const { return world_; }
    /// Destroy has been asked for (the object still exists until the end of the frame).
    bool destroyPending() const { return destroyPending_; }
    bool persistent() const { return persistent_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    /// First T on this object or below it (active objects only unless includeInactive).
    template <class T>
    T* getBelow(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllBelow(bool includeInactive = false) const;
    template <class T>
    T* getAbove() const;
    /// Adds a component of a registered type (scripts and runtime components alike).
    template <class T>
    T* add();
    Component* addByType(const struct TypeInfo& type);

    /// Calls the by-name method on every script of this object that has it; does nothing when none has.
    /// Returns whether any script had it.
    bool callScripts(std::string_view method, const Arg& arg = {});

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c, const TypeInfo* type);
    void refreshActive(bool parentActive);
    void closeChildGaps() const;
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool liveSelf_ = true;
    bool liveInTree_ = false;  // set when the object joins the world
    bool destroyPending_ = false;
    bool persistent_ = false;
    bool awakened_ = false;
    mutable bool childGaps_ = false;  // children_ has holes left by removals (see World)
    Transform transform_;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ObjRef self_;
};

// ---- templates ----

template <class T>
T* Node::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Node::getBelow(bool includeInactive) const {
    if (!includeInactive && !liveInTree_) return nullptr;
    if (T* t = get<T>()) return t;
    for (Node* ch : children())
        if (T* t = ch->getBelow<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getAllBelow(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !liveInTree_) return out;
    for (T* t : getAll<T>()) out.push_back(t);
    for (Node* ch : children())
        for (T* t : ch->getAllBelow<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Node::getAbove() const {
    for (const Node* o = this; o; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

const TypeInfo& typeInfoOf(const std::type_info& t);  // defined by the registry

template <class T>
T* Node::add() {
    return static_cast<T*>(addByType(typeInfoOf(typeid(T))));
}

// ---- handle templates ----

template <class T>
Ref<T>::Ref(T* component) : obj_(component ? component->node() : nullptr), ptr_(component) {}

template <class T>
T* Ref<T>::get() const {
    Node* o = obj_.get();
    return o ? ptr_ : nullptr;
}

}  // namespace raduga
