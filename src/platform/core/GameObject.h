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

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const {
        if (childGaps_) closeChildGaps();
        return children_;
    }
    /// Re-parents; keeps the world position when keepWorld is set.
    void setParent(GameObject* newParent, bool keepWorld = true);
    /// Child by name ("Eyes") or by relative path ("Eyes/Left"); nullptr when absent.
    GameObject* find(std::string_view relPath) const;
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
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* getInParent() const;
    /// Adds a component of a registered type (scripts and runtime components alike).
    template <class T>
    T* add();
    Component* addByType(const struct TypeInfo& type);

    /// Calls the by-name method on every script of this object that has it; does nothing when none has.
    /// Returns whether any script had it.
    bool sendMessage(std::string_view method, const Arg& arg = {});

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
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object joins the world
    bool destroyPending_ = false;
    bool persistent_ = false;
    bool awakened_ = false;
    mutable bool childGaps_ = false;  // children_ has holes left by removals (see World)
    Transform transform_;
    GameObject* parent_ = nullptr;
    mutable std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ObjRef self_;
};

// ---- templates ----

template <class T>
T* GameObject::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (GameObject* ch : children())
        if (T* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getAll<T>()) out.push_back(t);
    for (GameObject* ch : children())
        for (T* t : ch->getAllInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

const TypeInfo& typeInfoOf(const std::type_info& t);  // defined by the registry

template <class T>
T* GameObject::add() {
    return static_cast<T*>(addByType(typeInfoOf(typeid(T))));
}

// ---- handle templates ----

template <class T>
Ref<T>::Ref(T* component) : obj_(component ? component->gameObject() : nullptr), ptr_(component) {}

template <class T>
T* Ref<T>::get() const {
    GameObject* o = obj_.get();
    return o ? ptr_ : nullptr;
}

}  // namespace raduga
