/*
 * Reads an animation controller from JSON into clips, states and transitions, and samples a curve
 * at a given time. load reads the text and hands it to parse, which reads the clips first, then
 * the states that point to them by index, and last the default state and the transitions. The
 * readers return an error text, empty for success, and each level puts its place in front, as in
 * clips.walk: curves[0]: keys[2]: times must rise. The first error ends the load with null, so a
 * half-read controller never reaches the caller.
 */
#include "platform/anim/AnimController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"
#include "platform/script/Codec.h"
#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"

namespace raduga {

namespace {

using nlohmann::json;

struct PropName {
    const char* name;
    AnimProp prop;
};
// The property names a file may use. A new property needs a row here and a case in readKeyValue,
// or its keys end in "bad property".
constexpr PropName kProps[] = {
    {"position", AnimProp::Position}, {"scale", AnimProp::Scale}, {"rotation", AnimProp::Rotation},
    {"color", AnimProp::Color},       {"alpha", AnimProp::Alpha}, {"sprite", AnimProp::Sprite},
    {"active", AnimProp::Active},
};

constexpr float kMinLoopLength = 0.01f;
constexpr float kMaxSpeed = 20.f;

/// A time in a clip: finite, from 0 to an hour.
bool clipTime(const json& j, float& t) { return finiteFloat(j, t) && t >= 0 && t <= 3600.f; }

// Accepts minDims to maxDims numbers, and a bare number when one is enough. out needs room for
// maxDims values and may be partly filled on failure; dims is set only on success. With 2 to 3
// allowed, [1, 2] gives dims 2 and [1] is an error.
std::string readNumbers(const json& j, float* out, int& dims, int minDims, int maxDims) {
    if (j.is_number()) {
        if (minDims > 1) return "expected an array of " + std::to_string(minDims) + " numbers";
        if (!finiteFloat(j, out[0])) return "number out of range";
        dims = 1;
        return {};
    }
    if (!j.is_array() || static_cast<int>(j.size()) < minDims || static_cast<int>(j.size()) > maxDims)
        return "expected " + std::to_string(minDims) + " to " + std::to_string(maxDims) + " numbers";
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers";
        if (!finiteFloat(j[i], out[i])) return "number out of range";
    }
    dims = static_cast<int>(j.size());
    return {};
}

// The form a value takes depends on c.prop, so the property must be known before the keys are
// read. k is not yet in c.keys here.
std::string readKeyValue(Assets& a, const json& j, AnimCurve& c, AnimKey& k) {
    int dims = 1;
    switch (c.prop) {
        case AnimProp::Position:
        case AnimProp::Scale: {
            if (auto e = readNumbers(j, k.v, dims, 2, 3); !e.empty()) return e;
            // The first key fixes the count for the whole curve, since keys are blended number by
            // number: after [1, 2] a key of [3, 4, 5] is refused.
            if (c.keys.empty())
                c.dims = dims;
            else if (dims != c.dims)
                return "every key needs as many numbers as the first";
            return {};
        }
        case AnimProp::Rotation:
        case AnimProp::Alpha:
            if (!j.is_number()) return "expected a number";
            if (!finiteFloat(j, k.v[0])) return "number out of range";
            return {};
        case AnimProp::Color: {
            if (j.is_string()) {
                Color col;
                if (!Color::fromHex(j.get<std::string>().c_str(), col)) return "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
                k.v[0] = col.r;
                k.v[1] = col.g;
                k.v[2] = col.b;
                k.v[3] = col.a;
                return {};
            }
            // Alpha is set to 1 before the read, so [1, 0, 0] comes out opaque and a fourth number
            // overwrites it.
            k.v[3] = 1;
            return readNumbers(j, k.v, dims, 3, 4);
        }
        case AnimProp::Sprite: {
            // null is a value of its own, a key with no sprite, and not a failed lookup.
            if (j.is_null()) {
                k.sprite = nullptr;
                return {};
            }
            std::string name;
            if (auto e = readAssetRef(j, Sprite::kPrefix, name); !e.empty()) return e;
            std::string err;
            k.sprite = AssetLookup<Sprite>::get(a, name, err);
            return err;
        }
        case AnimProp::Active:
            if (!j.is_boolean()) return "expected true or false";
            k.on = j.get<bool>();
            return {};
    }
    return "bad property";
}

std::string readCurve(Assets& a, const json& j, AnimCurve& c) {
    if (!j.is_object()) return "expected an object";
    // Unknown keys are errors, so a misspelt one such as "propery" is reported and not silently
    // ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "path" && it.key() != "property" && it.key() != "keys" && it.key() != "interp")
            return "unknown key '" + it.key() + "'";
    if (j.contains("path")) {
        if (!j["path"].is_string()) return "path: expected a text";
        c.path = j["path"].get<std::string>();
        if (!c.path.empty() && c.path[0] == '/') return "path: relative to the animated object, without a leading '/'";
    }
    if (!j.contains("property") || !j["property"].is_string()) return "property: expected a name";
    std::string p = j["property"].get<std::string>();
    auto f = std::find_if(std::begin(kProps), std::end(kProps), [&](const PropName& n) { return p == n.name; });
    if (f == std::end(kProps)) return "property: unknown '" + p + "'";
    c.prop = f->prop;
    // Sprites and on/off values have nothing in between, so they step. Nothing below clears the
    // flag, so "linear" on such a curve is accepted but leaves it stepping.
    c.step = c.prop == AnimProp::Sprite || c.prop == AnimProp::Active;
    if (j.contains("interp")) {
        if (j["interp"] == "step")
            c.step = true;
        else if (j["interp"] != "linear")
            return "interp: expected \"linear\" or \"step\"";
    }
    // An empty list is refused here because readClip takes the last key's time without a check.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return "keys: expected [time, value] pairs";
    for (std::size_t i = 0; i < j["keys"].size(); ++i) {
        const json& kj = j["keys"][i];
        std::string at = "keys[" + std::to_string(i) + "]: ";
        if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number()) return at + "expected [time, value]";
        AnimKey k;
        if (!clipTime(kj[0], k.time)) return at + "time out of range (0 to 3600 s)";
        // Equal times pass, which lets a value jump: with keys at 0, 1, 1 and 2, sampling at 1
        // gives the second of the two.
        if (!c.keys.empty() && k.time < c.keys.back().time) return at + "times must rise";
        if (auto e = readKeyValue(a, kj[1], c, k); !e.empty()) return at + e;
        c.keys.push_back(k);
    }
    return {};
}

std::string readClip(Assets& a, const json& j, AnimClip& clip) {
    if (!j.is_object()) return "expected a clip object";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "length" && it.key() != "loop" && it.key() != "curves" && it.key() != "events")
            return "unknown key '" + it.key() + "'";
    float end = 0;
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) return "curves: expected an array";
        for (std::size_t i = 0; i < j["curves"].size(); ++i) {
            AnimCurve c;
            if (auto e = readCurve(a, j["curves"][i], c); !e.empty()) return "curves[" + std::to_string(i) + "]: " + e;
            end = std::max(end, c.keys.back().time);
            clip.curves.push_back(std::move(c));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return "events: expected an array";
        for (std::size_t i = 0; i < j["events"].size(); ++i) {
            const json& ej = j["events"][i];
            std::string at = "events[" + std::to_string(i) + "]: ";
            if (!ej.is_object() || !ej.contains("time") || !ej["time"].is_number() || !ej.contains("method") ||
                !ej["method"].is_string())
                return at + "expected {\"time\": seconds, \"method\": name}";
            AnimEvent ev;
            if (!clipTime(ej["time"], ev.time)) return at + "time out of range (0 to 3600 s)";
            ev.method = ej["method"].get<std::string>();
            if (ej.contains("arg")) {
                // A number is kept as a float, whole ones too. An object must hold just the key
                // "object" with a path that is not empty, and goes into objectPath instead of arg.
                const json& aj = ej["arg"];
                if (aj.is_boolean())
                    ev.arg = aj.get<bool>();
                else if (aj.is_number()) {
                    float f = 0;
                    if (!finiteFloat(aj, f)) return at + "arg: number out of range";
                    ev.arg = f;
                } else if (aj.is_string())
                    ev.arg = aj.get<std::string>();
                else if (aj.is_object() && aj.size() == 1 && aj.contains("object") && aj["object"].is_string() &&
                         !aj["object"].get<std::string>().empty())
                    ev.objectPath = aj["object"].get<std::string>();
                else
                    return at + "arg: expected a number, true/false, a text or {\"object\": \"Child/Path\"}";
            }
            end = std::max(end, ev.time);
            clip.events.push_back(std::move(ev));
        }
        // Events may be listed in any order in the file and end up sorted by time; the stable sort
        // keeps file order for those at the same time.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& x, const AnimEvent& y) { return x.time < y.time; });
    }
    // Keys up to 1.5 s and an event at 2 s give a length of 2. A stated length replaces this and
    // may be shorter or longer, as clipTime writes straight into the field.
    clip.length = end;
    if (j.contains("length")) {
        if (!j["length"].is_number() || !clipTime(j["length"], clip.length))
            return "length: expected 0 to 3600 seconds";
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return "loop: expected true or false";
        clip.loop = j["loop"].get<bool>();
    }
    // A lap shorter than this would be run thousands of times in one frame.
    if (clip.loop && clip.length > 0 && clip.length < kMinLoopLength)
        return "length: a looping clip lasts at least 0.01 s";
    return {};
}

}  // namespace

// Gives the curve's value at time t, held at the first and last keys outside their range. A curve
// without keys gives a default key.
AnimKey AnimCurve::sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // The returns above leave t between the first and last times, so a key later than t exists and
    // has one before it. Without them hi could be begin or end, and the reads below would go out
    // of bounds.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey& k) { return x < k.time; });
    const AnimKey& b = *hi;
    const AnimKey& a = *(hi - 1);
    if (step || b.time <= a.time) return a;
    // Between keys at 1 s and 3 s with values 10 and 20, t = 1.5 gives u = 0.25 and the value
    // 12.5.
    float u = (t - a.time) / (b.time - a.time);
    // Starting from a copy of the earlier key keeps its sprite, on flag and time, so the result's
    // time is that key's and not t.
    AnimKey out = a;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * u;
    return out;
}

const AnimState* AnimController::state(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

std::unique_ptr<AnimController> AnimController::load(Assets& a, const std::string& name, std::string& err) {
    std::string path = assetPath(a, "anim", name, ".json"), text, why;
    if (!readWholeFile(path, text, &why)) {
        err = "anim:" + name + ": " + (why == "no such file" ? "no file " + path : path + " is " + why);
        return nullptr;
    }
    auto c = parse(a, path, text, err);
    if (c) c->name = name;
    return c;
}

std::unique_ptr<AnimController> AnimController::parse(Assets& a, const std::string& file, const std::string& text,
                                                      std::string& err) {
    auto fail = [&](const std::string& m) {
        err = file + ": " + m;
        return std::unique_ptr<AnimController>();
    };
    json j;
    std::string why;
    if (!parseJson(text, j, why)) return fail(why);
    if (!j.is_object()) return fail("not a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "default" && it.key() != "states" && it.key() != "transitions" && it.key() != "clips")
            return fail("unknown key '" + it.key() + "'");
    auto c = std::make_unique<AnimController>();
    c->path = file;

    const json clips = j.value("clips", json::object());
    if (!clips.is_object()) return fail("clips: expected an object of named clips");
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        AnimClip clip;
        clip.name = it.key();
        if (auto e = readClip(a, it.value(), clip); !e.empty()) return fail("clips." + it.key() + ": " + e);
        c->clips.push_back(std::move(clip));
    }
    // Finds a clip by name among those read so far, else reads its own file and appends it, so a
    // second state with the same clip reuses it. An index is returned because the vector may move
    // its clips as it grows. -1 means failure, with e filled.
    auto clipIndex = [&](const std::string& n, std::string& e) -> int {
        for (std::size_t i = 0; i < c->clips.size(); ++i)
            if (c->clips[i].name == n) return static_cast<int>(i);
        // Not in this file: a clip file of its own.
        std::string p = assetPath(a, "anim", n, ".json"), t;
        // The name is tested first, so one that safeAssetName refuses is not looked for on disk.
        if (!safeAssetName(n) || !readWholeFile(p, t)) {
            e = "no clip '" + n + "' here nor file " + p;
            return -1;
        }
        json cj;
        std::string bad;
        if (!parseJson(t, cj, bad)) {
            e = p + ": " + bad;
            return -1;
        }
        AnimClip clip;
        clip.name = n;
        if (auto ce = readClip(a, cj, clip); !ce.empty()) {
            e = p + ": " + ce;
            return -1;
        }
        c->clips.push_back(std::move(clip));
        return static_cast<int>(c->clips.size() - 1);
    };

    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        return fail("states: expected a list of states");
    for (std::size_t i = 0; i < j["states"].size(); ++i) {
        const json& sj = j["states"][i];
        std::string at = "states[" + std::to_string(i) + "]: ";
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string())
            return fail(at + "expected {\"name\": ...}");
        for (auto it = sj.begin(); it != sj.end(); ++it)
            if (it.key() != "name" && it.key() != "clip" && it.key() != "speed" && it.key() != "next")
                return fail(at + "unknown key '" + it.key() + "'");
        AnimState s;
        s.name = sj["name"].get<std::string>();
        // s is not in the list yet, so a hit is an earlier state of the same name. Names must be
        // unique because state() returns the first match.
        if (c->state(s.name)) return fail(at + "state '" + s.name + "' appears twice");
        if (sj.contains("clip")) {
            if (!sj["clip"].is_string()) return fail(at + "clip: expected a clip name");
            std::string e;
            s.clip = clipIndex(sj["clip"].get<std::string>(), e);
            if (s.clip < 0) return fail(at + "clip: " + e);
        }
        if (sj.contains("speed")) {
            if (!sj["speed"].is_number() || !finiteFloat(sj["speed"], s.speed) || s.speed < 0 || s.speed > kMaxSpeed)
                return fail(at + "speed: expected a number from 0 to 20");
        }
        if (sj.contains("next")) {
            if (!sj["next"].is_string()) return fail(at + "next: expected a state name");
            s.next = sj["next"].get<std::string>();
        }
        c->states.push_back(std::move(s));
    }
    // Checked after all states are read, because next may name a state further down the list.
    for (const auto& s : c->states)
        if (!s.next.empty() && !c->state(s.next))
            return fail("state '" + s.name + "': next: no state '" + s.next + "'");

    c->defaultState = c->states.front().name;
    if (j.contains("default")) {
        if (!j["default"].is_string() || !c->state(j["default"].get<std::string>()))
            return fail("default: expected the name of a state");
        c->defaultState = j["default"].get<std::string>();
    }

    const json trs = j.value("transitions", json::array());
    if (!trs.is_array()) return fail("transitions: expected an array");
    for (std::size_t i = 0; i < trs.size(); ++i) {
        const json& tj = trs[i];
        std::string at = "transitions[" + std::to_string(i) + "]: ";
        if (!tj.is_object()) return fail(at + "expected {\"from\", \"trigger\", \"to\"}");
        for (auto it = tj.begin(); it != tj.end(); ++it)
            if (it.key() != "from" && it.key() != "trigger" && it.key() != "to")
                return fail(at + "unknown key '" + it.key() + "'");
        AnimTransition t;
        // False for a missing key, a value that is no text, and an empty text alike.
        auto str = [&](const char* k, std::string& out) {
            if (!tj.contains(k) || !tj[k].is_string()) return false;
            out = tj[k].get<std::string>();
            return !out.empty();
        };
        if (!str("trigger", t.trigger)) return fail(at + "trigger: expected a name");
        if (!str("to", t.to) || !c->state(t.to)) return fail(at + "to: expected the name of a state");
        // Leaving from out means "*"; a from that is present but empty or of the wrong type is an
        // error and does not fall back.
        if (!tj.contains("from"))
            t.from = "*";
        else if (!str("from", t.from) || (t.from != "*" && !c->state(t.from)))
            return fail(at + "from: expected the name of a state or \"*\"");
        c->transitions.push_back(std::move(t));
    }
    return c;
}

}  // namespace raduga
