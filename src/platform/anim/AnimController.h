#pragma once
// An animation controller asset (assets/anim/NAME.json): states with clips and trigger transitions.
//
// File format (every key but "states" may be left out):
//
//   {
//     "default": "idle",                         // state entered first; else the first state
//     "states": [
//       {"name": "idle",  "clip": "idle"},
//       {"name": "press", "clip": "squash", "speed": 1, "next": "idle"}   // "next": taken when a
//     ],                                                                 // clip that does not loop ends
//     "transitions": [
//       {"from": "idle", "trigger": "on", "to": "press"},
//       {"from": "*",    "trigger": "off", "to": "idle"}                 // "*": from any state
//     ],
//     "clips": {
//       "squash": {
//         "length": 0.3,                         // seconds; else the last key or event time
//         "loop": false,
//         "curves": [
//           {"property": "scale", "keys": [[0, [1, 1]], [0.15, [1.2, 0.8]], [0.3, [1, 1]]]},
//           {"path": "Eyes/Left", "property": "active", "keys": [[0, false], [0.2, true]]},
//           {"property": "sprite", "keys": [[0, "art:red/gnome"], [0.1, "art:red/gnome_blink"]]},
//           {"property": "color", "keys": [[0, "#FFFFFF"], [0.3, [1, 0, 0, 1]]]},
//           {"property": "rotation", "interp": "step", "keys": [[0, 0], [0.1, 15]]}
//         ],
//         "events": [{"time": 0.3, "method": "MojnoNajat"}, {"time": 0.1, "method": "Say", "arg": 2}]
//       }
//     }
//   }
//
// Curves: "path" is the child relative to the animated object ("" or absent: the object itself).
// "property" is one of position (local, [x, y] or [x, y, z]), scale ([x, y] or [x, y, z]),
// rotation (z degrees), color ("#RRGGBB[AA]" or [r, g, b, a]), alpha, sprite ("art:..." or null)
// and active (true/false). Colour, alpha and sprite go to the target's sprite renderer, else its
// text, else its interface image. Keys are [time, value] pairs in rising time; numbers blend
// linearly between keys unless "interp" is "step"; sprite and active always step. Before the first
// key the first value holds, after the last the last.
// Events call the method by name on the scripts of the animated object (as callScripts does), with
// the optional "arg" (number, true/false or text, or {"object": "Child/Path"}: that object under
// the animated one, looked up when the event fires), when the clip's time passes "time".
// A state's "clip" names a clip of this file, or else a clip file assets/anim/CLIP.json whose
// whole content is one clip object as above.
//
// Triggers: a trigger stays set until a transition takes it (or clearTrigger). Each animation step
// takes at most one transition: the first in file order whose "from" is the current state or "*".
// Taking a transition to the state already playing starts it again from its beginning.
//
// Example to copy: assets/anim/examples/press.json, a press that squashes and stretches the
// object over 0.3 s on the trigger "on", calls "MojnoNajat" at the end and returns to idle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Arg.h"

namespace raduga {

class Assets;
struct Sprite;

enum class AnimProp { Position, Scale, Rotation, Color, Alpha, Sprite, Active };

struct AnimKey {
    float time = 0;
    float v[4]{};  ///< numbers (position/scale xyz, rotation, colour rgba, alpha)
    const Sprite* sprite = nullptr;
    bool on = false;
};

struct AnimCurve {
    std::string path;  ///< child relative to the animated object; empty: the object
    AnimProp prop = AnimProp::Position;
    int dims = 1;       ///< position and scale: 2 leaves z alone
    bool step = false;  ///< holds each key's value until the next key
    std::vector<AnimKey> keys;
    /// The value at time t (keys hold before the first and after the last).
    AnimKey sample(float t) const;
};

struct AnimEvent {
    float time = 0;
    std::string method;
    Arg arg;
    std::string objectPath;  ///< an object argument: the child at this path, found when the event fires
};

struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;  ///< in rising time
};

struct AnimState {
    std::string name;
    int clip = -1;  ///< index into AnimController::clips; -1: no clip (holds the pose)
    float speed = 1;
    std::string next;
};

struct AnimTransition {
    std::string from;  ///< a state name or "*"
    std::string trigger;
    std::string to;
};

struct AnimController {
    static constexpr const char* kPrefix = "anim";
    std::string name;
    std::string path;
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::vector<AnimClip> clips;

    const AnimState* state(std::string_view n) const;
    const AnimClip* clipOf(const AnimState& s) const {
        return s.clip >= 0 ? &clips[static_cast<std::size_t>(s.clip)] : nullptr;
    }

    static std::unique_ptr<AnimController> load(Assets& a, const std::string& name, std::string& err);
    /// Builds a controller from file content (`file` names it in errors); nullptr and err on failure.
    static std::unique_ptr<AnimController> parse(Assets& a, const std::string& file, const std::string& text,
                                                 std::string& err);
};

}  // namespace raduga
