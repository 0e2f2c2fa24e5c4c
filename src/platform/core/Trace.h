#pragma once
// The trace: what happened, as JSON lines with game time `t` and event `ev`.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace raduga {

class Node;

class Trace {
public:
    explicit Trace(std::function<double()> clock) : clock_(std::move(clock)) {}
    /// Where lines go; none set: tracing is off and costs one branch.
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    bool on() const { return sink_ && muted_ == 0; }
    /// Nothing is written between mute(true) and its mute(false) (they nest): a scene's check pass
    /// builds a copy only to throw it away, and the trace tells what the game did.
    void mute(bool on) { muted_ += on ? 1 : -1; }
    /// {"t":..., "ev": ev, "obj": path, ...extra}
    void emit(const char* ev, const Node* obj = nullptr, nlohmann::json extra = nlohmann::json::object());

private:
    std::function<double()> clock_;
    std::function<void(const std::string&)> sink_;
    int muted_ = 0;
};

/// The running game's trace (defined with the face, which alone keeps the ambient runtime).
void trace(const char* ev, const Node* obj = nullptr, nlohmann::json extra = nlohmann::json::object());
bool tracing();

}  // namespace raduga
