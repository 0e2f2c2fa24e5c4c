#include "platform/input/Input.h"

#include <algorithm>

namespace raduga {

namespace {
bool finished(FingerPhase p) { return p == FingerPhase::Up || p == FingerPhase::Lost; }
}  // namespace

void Input::process(const std::function<void(const InputEvent&)>& route) {
    back_ = false;
    // Touches that ended last frame are gone; the rest hold still until an event moves them.
    std::erase_if(touches_, [](const FingerState& t) { return finished(t.phase); });
    for (FingerState& t : touches_) {
        t.phase = FingerPhase::Still;
        t.moved = {};
    }
    // A tap shorter than a frame still shows Down, then Up a frame later, so polling sees both.
    for (int finger : endNextFrame_)
        for (FingerState& t : touches_)
            if (t.finger == finger) t.phase = FingerPhase::Up;
    endNextFrame_.clear();

    // Handlers may queue more input; that waits for the next frame.
    std::vector<InputEvent> batch;
    batch.swap(queued_);
    for (const InputEvent& e : batch) {
        apply(e);
        if (e.kind != InputEvent::Kind::Back) route(e);
    }
}

void Input::apply(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const FingerState& t) { return t.finger == e.finger && !finished(t.phase); });
    switch (e.kind) {
        case InputEvent::Kind::Back:
            back_ = true;
            return;
        case InputEvent::Kind::Press:
            // A second press of a finger that is down changes nothing.
            if (it != touches_.end() || !e.position) return;
            touches_.push_back({e.finger, *e.position, {}, FingerPhase::Down});
            return;
        case InputEvent::Kind::Move:
            if (it == touches_.end() || !e.position) return;
            it->moved = it->moved + (*e.position - it->position);
            it->position = *e.position;
            if (it->phase != FingerPhase::Down) it->phase = FingerPhase::Moving;
            return;
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Cancel: {
            if (it == touches_.end()) return;  // a release without a press
            bool cancel = e.kind == InputEvent::Kind::Cancel;
            if (!cancel && e.position) {
                it->moved = it->moved + (*e.position - it->position);
                it->position = *e.position;
            }
            if (it->phase == FingerPhase::Down && !cancel) {
                endNextFrame_.push_back(e.finger);
                return;
            }
            it->phase = cancel ? FingerPhase::Lost : FingerPhase::Up;
            return;
        }
    }
}

FingerState Input::touch(int i) const {
    if (i < 0 || i >= static_cast<int>(touches_.size())) return {};
    return touches_[static_cast<std::size_t>(i)];
}

}  // namespace raduga
