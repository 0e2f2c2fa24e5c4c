#pragma once
// Scheduled calls of a script's method by name after a delay (and repeating ones), cancellable by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace raduga {

class Component;

class Scheduler {
public:
    void add(Component* owner, std::string method, double due, float repeat);
    void cancel(const Component* owner, std::string_view method);
    void cancelAll(const Component* owner);
    bool pending(const Component* owner, std::string_view method) const;
    void clear() { items_.clear(); }
    /// Frame step 7: calls whose time has come, in the order they fall due.
    void step(double now);

private:
    struct Item {
        Component* owner;
        ObjRef obj;
        std::string method;
        double due;
        float repeat;
        std::uint64_t seq;
        bool cancelled = false;
    };
    std::vector<Item> items_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace raduga
