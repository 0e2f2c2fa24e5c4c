#pragma once
// The static "instance" slot of a one-of-a-kind script. It keeps a handle, not a raw pointer, so it
// reads empty once the object is gone (a scene unloaded, a runtime torn down between tests).
#include "platform/Api.h"

namespace raduga {

template <class T>
class SingletonRef {
public:
    T* get() const {
        Node* o = obj_.get();
        if (!o) return nullptr;
        for (T* t : o->template getAll<T>())
            if (t == ptr_) return t;
        return nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void set(T* t) {
        ptr_ = t;
        obj_ = t ? ObjRef(t->node()) : ObjRef();
    }
    void clear() { set(nullptr); }
    /// The one-per-scene rule: the first object takes the slot, a later one destroys its own object.
    /// Returns whether `t` holds the slot.
    bool claim(T* t) {
        T* kept = get();
        if (!kept)
            set(t);
        else if (kept != t)
            Objects::destroy(t->node());
        return get() == t;
    }
    /// Clears the slot only when it holds `t` (a duplicate going away leaves the kept one).
    void clearIf(const T* t) {
        if (ptr_ == t) clear();
    }

private:
    ObjRef obj_;
    T* ptr_ = nullptr;
};

}  // namespace raduga
