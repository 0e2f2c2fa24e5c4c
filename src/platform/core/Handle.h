#pragma once
// Generational handles: a reference to an object that was destroyed reads as empty.
#include <cstdint>

namespace raduga {

class Node;

/// Names an object by slot and generation. Cheap to copy; safe to keep across frames.
struct ObjRef {
    std::uint32_t index = 0;
    std::uint32_t gen = 0;  // 0 never names a live object

    ObjRef() = default;
    ObjRef(const Node* obj);  // NOLINT(google-explicit-constructor): handles convert from objects freely

    /// The object, or nullptr once it has been destroyed (or when the handle is empty).
    Node* get() const;
    Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjRef& o) const { return index == o.index && gen == o.gen; }
};

/// A component of type T on an object named by handle. Reads empty when the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component);  // NOLINT(google-explicit-constructor)
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjRef object() const { return obj_; }

private:
    ObjRef obj_;
    T* ptr_ = nullptr;
};

}  // namespace raduga
