#pragma once
// Base of everything that hangs on an object: runtime components and game scripts alike.
#include <cstdint>
#include <string_view>

#include "platform/core/Arg.h"

namespace raduga {

class Node;
class Transform;
struct TypeInfo;
template <class T>
class LiveList;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* node() const { return owner_; }
    Transform& transform() const;
    /// The registered type (name, fields, methods); set when the component is attached.
    const TypeInfo* typeInfo() const { return type_; }

    /// Disabled components keep their state but take no part in the frame (scripts get no update,
    /// renderers draw nothing, colliders are not hit).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isLive() const;

    /// Calls a method registered under `method`; false when there is none (only scripts have them).
    virtual bool call(std::string_view /*method*/, const Arg& /*arg*/ = {}) { return false; }

protected:
    /// Called when the enabled flag or the hierarchy activity changes the effective state.
    virtual void onEffectiveEnableChanged(bool /*nowOn*/) {}
    /// False while a script has not woken yet: it is enabled only after its wake.
    virtual bool readyToEnable() const { return true; }

private:
    // What the object tells a component of its life; scripts answer with their hooks.
    virtual void onAttach() {}
    virtual void onObjectWake() {}     ///< the object woke (again: a component added later wakes then)
    virtual void onObjectDestroy() {}  ///< the object is being destroyed
    friend class Node;
    friend class World;
    template <class T>
    friend class LiveList;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    std::uint32_t liveSlot_ = kNoSlot;  // place in its system's list of live components
    Node* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool effectiveOn_ = false;
    void refreshEffective();
};

}  // namespace raduga
