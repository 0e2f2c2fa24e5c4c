#pragma once
// Drives a running game from a scenario file and writes the trace. Commands, one a line ('#' comments),
// are listed with their usage in one table, `commands()` (wait, frames, tap, tap-at, drag, press, move,
// release, cancel, key back, dialog, pref set|set-string|delete, clock, load, dump, screenshot).
// Points X Y are world units seen through the main camera; pointer lines take `finger N` at their
// end (finger 1 when omitted, as taps and drags use). Selectors: /Root/Child, @Type, @Type[n],
// followed by .field or .field[i] through references held in script fields.
#include <csignal>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace raduga {

class Node;
class Runtime;

class ScenarioRunner {
public:
    explicit ScenarioRunner(Runtime& rt, float dt = 1.0f / 60.0f) : rt_(rt), dt_(dt) {}

    /// Renders the current frame to a PNG; supplied by the desktop backend when it is built in.
    std::function<bool(Runtime&, const std::string& path, std::string& err)> screenshot;
    /// Where taps land on an object, in screen pixels; unset: where the pointer router says a finger would.
    std::function<Vec2(Node&)> pointOf;
    /// Set (by a signal handler) to stop the run between frames: run() then fails with "stopped".
    const volatile std::sig_atomic_t* stopFlag = nullptr;

    /// Runs every line; false with `error()` set ("file:line: message") on the first bad one.
    bool run(std::istream& in, const std::string& name);
    const std::string& error() const { return error_; }
    bool quit() const { return quit_; }

    /// Resolves a selector; nullptr and a message when it names nothing.
    Node* select(const std::string& sel, std::string& err) const;
    /// Screen point of an object: its interface image's centre, else its collider's centre, else its position.
    Vec2 screenPointOf(Node& obj) const;
    Vec2 worldToScreen(Vec2 world) const;
    /// What `dump` traces of an object (its pose, picture, text and scripts' fields), as JSON text.
    std::string stateJson(Node& obj) const;

    void runFrames(int n);
    void runSeconds(float s);

    struct Line;
    /// One scenario command: its name (one word, or two for "pref set"), the usage a wrong line is
    /// told, and the handler that reads the line's words and drives the game.
    struct Command {
        std::string_view name;
        std::string_view usage;
        bool (*run)(ScenarioRunner&, const Line&, std::string& err);
    };
    static const std::vector<Command>& commands();
    /// Every command's usage, one a line.
    static std::string usage();

private:
    struct Commands;
    bool line(const std::string& text, std::string& err);
    void dump(Node& obj);
    Runtime& rt_;
    float dt_;
    std::string error_;
    bool quit_ = false;
    bool stopped_ = false;
};

}  // namespace raduga
