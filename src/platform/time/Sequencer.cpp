/*
 * Runs coroutines from frame to frame. Starting one registers it and runs it to its first wait;
 * the awaiter notes in the promise what should wake it, and stepFrame() or stepFrameEnd() resumes
 * it when that comes. A child that ends resumes its waiting parent directly. Stopped and finished
 * items are only flagged, and sweep() frees them once no coroutine is running, which depth_
 * tracks.
 */
#include "platform/time/Sequencer.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace raduga {

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = Sequence::promise_type::Wake::Time;
    // The sequencer pointer is there because adopt() sets it before the first resume.
    p.due = p.sequencer->gameTime() + static_cast<double>(seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = Sequence::promise_type::Wake::Frame;
    // At frame 10 this asks for 11; stepFrame() compares with >=, so a skipped number does not
    // strand the sequence.
    p.frame = p.sequencer->frameCount() + 1;
}

void WaitFrameEnd::await_suspend(Sequence::Handle h) const {
    h.promise().wake = Sequence::promise_type::Wake::FrameEnd;
}

bool Sequence::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
    auto& p = self.promise();
    Sequencer& s = *p.sequencer;
    const Component* owner = nullptr;
    // The child belongs to the same owner as its parent.
    SequenceId childId = s.startChild(Sequence(child), p.id, owner);
    // The parent's wake is still Now at this point, so a child that ended inside startChild() did
    // not try to resume it. Setting Child before this check would blur that.
    if (!s.running(childId)) return false;  // finished at once: carry straight on
    p.wake = Wake::Child;
    p.child = childId;
    return true;
}

Sequencer::Item* Sequencer::find(SequenceId id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool Sequencer::running(SequenceId id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped && !it->second->h.done();
}

SequenceId Sequencer::start(Sequence seq, Component* owner, std::string name) {
    return adopt(std::move(seq), owner, std::move(name), {});
}

SequenceId Sequencer::startChild(Sequence child, SequenceId parent, const Component*) {
    Item* p = find(parent);
    // Without a parent the child is not adopted, and its Sequence destroys the coroutine.
    if (!p) return {};
    return adopt(std::move(child), const_cast<Component*>(p->owner), p->name, parent);
}

SequenceId Sequencer::adopt(Sequence s, Component* owner, std::string name, SequenceId parent) {
    Sequence::Handle h = s.release();
    if (!h) return {};
    auto item = std::make_unique<Item>();
    item->id = SequenceId(next_++);
    item->h = h;
    item->owner = owner;
    item->ownerObj = owner ? ObjRef(owner->node()) : ObjRef();
    item->name = std::move(name);
    item->parent = parent;
    // Must precede resume(): the awaiters read both fields from the promise.
    h.promise().id = item->id;
    h.promise().sequencer = this;
    SequenceId id = item->id;
    // The map points at the heap-allocated Item, which stays put when items_ grows.
    byId_[id] = item.get();
    items_.push_back(std::move(item));
    resume(id);  // runs at once up to its first wait
    return id;
}

void Sequencer::resume(SequenceId id) {
    Item* it = find(id);
    // The running flag keeps a sequence from being resumed from within itself.
    if (!it || it->stopped || it->h.done() || it->running) return;
    if (it->owner && !it->ownerObj.get()) {
        it->stopped = true;
        dirty_ = true;
        return;
    }
    it->running = true;
    it->h.promise().wake = Sequence::promise_type::Wake::Now;
    ++depth_;
    it->h.resume();
    --depth_;
    it = find(id);  // the vector may have grown
    it->running = false;
    // An exception ends the sequence like a normal return, so a waiting parent carries on and gets
    // no sign of the failure.
    if (it->h.promise().failed && onError) onError("sequence '" + it->name + "' ended with an error");
    if (it->h.done() && !it->stopped) {
        it->stopped = true;
        dirty_ = true;
        // Resumes the parent within the same step. That call may sweep this item away, so `it`
        // must not be used afterwards.
        if (it->parent) childDone(it->parent);
    }
    if (depth_ == 0) sweep();
}

void Sequencer::childDone(SequenceId parent) {
    Item* p = find(parent);
    if (p && !p->stopped && p->h.promise().wake == Sequence::promise_type::Wake::Child) resume(parent);
}

void Sequencer::stop(SequenceId id) {
    Item* it = find(id);
    if (!it || it->stopped) return;
    // A sequence that stops itself is not cut off here: it runs on to its next suspension and is
    // freed after the outermost resume returns.
    it->stopped = true;
    dirty_ = true;
    // A stopped parent takes its running child with it.
    for (auto& other : items_)
        if (other->parent == id) stop(other->id);
    if (depth_ == 0) sweep();
}

void Sequencer::stopNamed(const Component* owner, std::string_view name) {
    // Ids are gathered first because stop() may sweep and change items_. Children carry their
    // parent's name but are left to be stopped through the parent.
    std::vector<SequenceId> ids;
    for (auto& it : items_)
        if (it->owner == owner && it->name == name && !it->parent) ids.push_back(it->id);
    for (SequenceId id : ids) stop(id);
}

void Sequencer::stopAllOf(const Component* owner) {
    std::vector<SequenceId> ids;
    for (auto& it : items_)
        if (it->owner == owner) ids.push_back(it->id);
    for (SequenceId id : ids) stop(id);
}

void Sequencer::stopAll() {
    for (auto& it : items_) it->stopped = true;
    dirty_ = true;
    if (depth_ == 0) sweep();
}

void Sequencer::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    for (auto& it : items_)
        if (it->stopped && !it->running && it->h) {
            // Destroying the coroutine also destroys its locals. The emptied handle then marks the
            // item for the erase below.
            it->h.destroy();
            it->h = {};
            byId_.erase(it->id);
        }
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const std::unique_ptr<Item>& i) { return !i->h; }),
                 items_.end());
}

void Sequencer::stepFrame(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Collected before anything resumes, since resuming can add or erase items. A sequence that
    // waits again during this step, even for zero seconds, is next looked at in the following one;
    // resume() skips ids stopped meanwhile.
    std::vector<SequenceId> due;
    using W = Sequence::promise_type::Wake;
    for (auto& it : items_) {
        if (it->stopped || it->running || it->h.done()) continue;
        auto& p = it->h.promise();
        if ((p.wake == W::Time && now + 1e-6 >= p.due) || (p.wake == W::Frame && frame >= p.frame))
            due.push_back(it->id);
    }
    for (SequenceId id : due) resume(id);
}

void Sequencer::stepFrameEnd() {
    std::vector<SequenceId> due;
    for (auto& it : items_)
        if (!it->stopped && !it->running && !it->h.done() &&
            it->h.promise().wake == Sequence::promise_type::Wake::FrameEnd)
            due.push_back(it->id);
    // A sequence that awaits the frame end again here waits for the next call.
    for (SequenceId id : due) resume(id);
}

}  // namespace raduga
