#pragma once
// The effectively-on components of one kind, in the order they came on, so a system steps them
// without walking the tree. Removal leaves a hole that the next snapshot closes, which keeps the
// order and makes both add and remove constant time.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace raduga {

template <class T>
class LiveList {
public:
    void add(T* c) {
        if (c->liveSlot_ != Component::kNoSlot) return;
        c->liveSlot_ = static_cast<std::uint32_t>(items_.size());
        items_.push_back(c);
    }
    void remove(T* c) {
        if (c->liveSlot_ == Component::kNoSlot) return;
        if (c->liveSlot_ < items_.size() && items_[c->liveSlot_] == c) {
            items_[c->liveSlot_] = nullptr;
            ++holes_;
        }
        c->liveSlot_ = Component::kNoSlot;
    }
    /// The live members, holes closed; stays valid until the next add or remove.
    const std::vector<T*>& compacted() {
        if (holes_ > 0) {
            std::size_t out = 0;
            for (T* c : items_)
                if (c) {
                    c->liveSlot_ = static_cast<std::uint32_t>(out);
                    items_[out++] = c;
                }
            items_.resize(out);
            holes_ = 0;
        }
        return items_;
    }
    std::size_t size() const { return items_.size() - holes_; }

private:
    std::vector<T*> items_;
    std::size_t holes_ = 0;
};

}  // namespace raduga
