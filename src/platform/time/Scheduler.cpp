/*
 * Keeps a list of named method calls with their due times and makes them as step() is given the
 * current time. Cancelling only flags an entry; the next step() erases it. The due times passed to
 * add() must be on the same clock as step().
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace raduga {

void Scheduler::add(Component* owner, std::string method, double due, float repeat) {
    // The owner must not be null, as its node is read here; the ObjRef later tells step() whether
    // that object still exists.
    items_.push_back({owner, ObjRef(owner->node()), std::move(method), due, repeat, nextSeq_++});
}

void Scheduler::cancel(const Component* owner, std::string_view method) {
    for (auto& i : items_)
        if (i.owner == owner && i.method == method) i.cancelled = true;
}

void Scheduler::cancelAll(const Component* owner) {
    for (auto& i : items_)
        if (i.owner == owner) i.cancelled = true;
}

bool Scheduler::pending(const Component* owner, std::string_view method) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& i) { return !i.cancelled && i.owner == owner && i.method == method; });
}

void Scheduler::step(double now) {
    // Holds copies, because a called method may add entries and so move items_.
    std::vector<Item> due;
    for (auto& i : items_)
        if (!i.cancelled && i.due <= now + 1e-6) due.push_back(i);
    // Fired once-only calls leave now; repeating ones move on.
    for (auto& i : items_) {
        if (i.cancelled || i.due > now + 1e-6) continue;
        if (i.repeat > 0)
            i.due += static_cast<double>(i.repeat);
        else
            i.cancelled = true;
    }
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& i) { return i.cancelled; }), items_.end());
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.due < b.due; });
    for (auto& i : due) {
        if (!i.obj.get()) continue;  // the owner went meanwhile
        // A call cancelled by an earlier call of this step does not run.
        bool stillWanted = i.repeat > 0 ? pending(i.owner, i.method) : true;
        if (!stillWanted) continue;
        i.owner->call(i.method);
    }
}

}  // namespace raduga
