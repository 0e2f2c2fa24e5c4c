/*
 * Plays a text of commands, one to a line, against a running game whose frames it runs itself.
 * run() reads a line, cuts off the comment and hands it to line(), which splits it into words,
 * finds the command in the table and calls its handler. Handlers find objects with select(), turn
 * places into screen points, queue pointer events and run frames, since a queued event reaches the
 * game only in a frame. A refused line leaves its reason in err, which run() puts into error_ with
 * the line number. Once quit_ is set, no more frames or lines run.
 */
#include "platform/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/NumberText.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/script/Registry.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

namespace raduga {

using nlohmann::json;

namespace {

// The next word from i on (spaces before it skipped); false at the line's end. A word in double
// quotes keeps its spaces ("/Main Camera"); an open quote runs to the line's end.
bool nextWord(const std::string& s, std::size_t& i, std::string& word) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) return false;
    // A quote counts only at a word's start: a"b c" gives the two words a"b and c".
    if (s[i] == '"') {
        std::size_t close = s.find('"', i + 1);
        if (close == std::string::npos) close = s.size();
        word = s.substr(i + 1, close - i - 1);
        i = close + 1;
        return true;
    }
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    word = s.substr(i, j - i);
    i = j;
    return true;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    for (std::string w; nextWord(s, i, w);) out.push_back(std::move(w));
    return out;
}

// What follows the first n words, as written: the spaces around it trimmed, the spaces inside kept.
std::string restAfter(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    std::string w;
    for (std::size_t k = 0; k < n && nextWord(s, i, w); ++k) {
    }
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t end = s.size();
    while (end > i && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    return s.substr(i, end - i);
}

/// A finite number within ±1e6 (the whole word): no "inf", "nan", 1e39 or trailing text.
bool number(const std::string& s, float& v) {
    double d = 0;
    const char* b = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    auto [p, ec] = readNumber(b, s.data() + s.size(), d);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(d) || std::fabs(d) > 1e6) return false;
    v = static_cast<float>(d);
    return true;
}

/// A whole number from lo to hi.
bool integer(const std::string& s, long long lo, long long hi, long long& v) {
    // v may hold a parsed value out of range when this returns false; callers read it only after
    // true.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

constexpr float kMaxWait = 24 * 3600;       // seconds one `wait` runs at most
constexpr long long kMaxFrames = 10000000;  // frames one `frames` runs at most
constexpr long long kMaxFinger = 10;        // fingers a scenario may put down (a hand's worth)

/// Splits "name[3]" into name and index (-1 without one); false when malformed.
bool indexed(const std::string& part, std::string& name, int& index) {
    // For "rows[3]" the name is "rows" and the index 3. Without a bracket the index stays -1,
    // which select() reads as none given.
    auto b = part.find('[');
    index = -1;
    name = part.substr(0, b);
    if (b == std::string::npos) return !name.empty();
    if (part.back() != ']') return false;
    try {
        // stoi throws on "rows[]" and on a number too big for int; both make the selector
        // malformed.
        index = std::stoi(part.substr(b + 1, part.size() - b - 2));
    } catch (...) {
        return false;
    }
    return !name.empty() && index >= 0;
}

}  // namespace

void ScenarioRunner::runFrames(int n) {
    // The stop flag is looked at before each frame and the device's quit request after it, so no
    // further frame runs once either is seen, however long the wait or drag. A stop also sets
    // stopped_, which makes run() fail, while a quit is a normal end.
    for (int i = 0; i < n && !quit_; ++i) {
        if (stopFlag && *stopFlag) {
            quit_ = stopped_ = true;
            return;
        }
        rt_.frame(dt_);
        if (rt_.services().device->quitRequested()) {
            quit_ = true;
            trace("quit");
        }
    }
}

void ScenarioRunner::runSeconds(float s) {
    // The small slack keeps rounding from adding a frame. From time 0, with frames of 0.02 s, a
    // wait of 0.1 stops after 5 frames, although as floats they add up to slightly under 0.1. A
    // wait of 0 runs no frame.
    double end = rt_.time() + static_cast<double>(s) - 1e-6;
    while (rt_.time() < end && !quit_) runFrames(1);
}

Vec2 ScenarioRunner::worldToScreen(Vec2 world) const {
    if (Camera* cam = Camera::mainOf(rt_.world())) return cam->worldToScreen(Vec3(world));
    // No camera: the standard view, size 5 around the origin.
    float h = rt_.options().screenHeight, ppu = h / 10.f;
    // At 1600 by 1000 pixels a world unit is 100 pixels, so world (1, 2) lands at (900, 700).
    return {world.x * ppu + rt_.options().screenWidth / 2, world.y * ppu + h / 2};
}

Vec2 ScenarioRunner::screenPointOf(Node& obj) const {
    if (pointOf) return pointOf(obj);
    return rt_.pointer().screenPointOf(obj);
}

// Resolves a selector in two stages: a head that names an object, by path ("/Root/Door") or by
// component type ("@Door[1]"), then a chain of script fields, each of which moves obj to the
// object it refers to. Thus "@Door.handle.rows[2]" goes from the first object with a Door to its
// handle and on to the third of that one's rows. On failure it returns null with the reason in
// err.
Node* ScenarioRunner::select(const std::string& sel, std::string& err) const {
    if (sel.empty()) {
        err = "empty selector";
        return nullptr;
    }
    // Split off the .field chain (object names may hold dots only in the path part before '@').
    std::string head = sel, chain;
    std::size_t dot = std::string::npos;
    if (sel[0] == '@')
        dot = sel.find('.');
    else if (sel[0] == '/') {
        // Dots before the last slash belong to the names on the way. After it, the whole selector
        // is tried as a path first, and only if no object stands there does the first dot start
        // the chain.
        auto lastSlash = sel.rfind('/');
        dot = sel.find('.', lastSlash);
        // A dot in the last name is part of the name when no such object exists with the chain cut off.
        if (dot != std::string::npos && rt_.world().findPath(sel)) dot = std::string::npos;
    } else {
        err = "selector must start with / or @: " + sel;
        return nullptr;
    }
    if (dot != std::string::npos) {
        head = sel.substr(0, dot);
        chain = sel.substr(dot + 1);
    }
    Node* obj = nullptr;
    if (head[0] == '/') {
        obj = rt_.world().findPath(head);
        if (!obj) {
            err = "no object at " + head;
            return nullptr;
        }
    } else {
        std::string type;
        int n;
        if (!indexed(head.substr(1), type, n)) {
            err = "bad selector " + head;
            return nullptr;
        }
        if (n < 0) n = 0;
        int seen = 0;
        rt_.world().forEach([&](Node& o) {
            // The walk runs on after a hit, so obj guards against a later match; objects marked
            // for destruction are not counted.
            if (obj || o.destroyPending()) return;
            for (auto& c : o.components())
                if (c->typeInfo() && c->typeInfo()->name == type) {
                    // Counts objects, not components: the break keeps an object with two
                    // components of the type from counting twice. "@Door[1]" takes the second
                    // object met.
                    if (seen++ == n) obj = &o;
                    break;
                }
        });
        if (!obj) {
            err = "no object carries script " + head.substr(1);
            return nullptr;
        }
    }
    while (!chain.empty()) {
        auto next = chain.find('.');
        std::string part = chain.substr(0, next);
        chain = next == std::string::npos ? "" : chain.substr(next + 1);
        std::string field;
        int index;
        if (!indexed(part, field, index)) {
            err = "bad field in selector: " + part;
            return nullptr;
        }
        json value;
        const FieldInfo* held = nullptr;
        const Component* holder = nullptr;
        for (auto& c : obj->components()) {
            const TypeInfo* t = c->typeInfo();
            // The first script component that has the field decides; components that are no
            // scripts are passed over.
            if (!t || !t->isScript) continue;
            if (const FieldInfo* f = t->field(field)) {
                // write() gives the value as JSON, used below for its shape; the reference itself
                // comes from refs when the field has it.
                value = f->write(*c);
                held = f;
                holder = c.get();
                break;
            }
        }
        if (!held) {
            err = obj->path() + " has no script field " + field;
            return nullptr;
        }
        if (held->refs) {
            // The reference itself: three rows of one name are three objects, one path.
            const std::vector<Node*> targets = held->refs(*holder);
            const bool list = value.is_array();
            // An index must be there for a list and absent for a single reference; either mismatch
            // is refused rather than guessed.
            if (list != (index >= 0)) {
                err = obj->path() + "." + part + (list ? " is a list: name an element" : " holds no list");
                return nullptr;
            }
            const std::size_t at = list ? static_cast<std::size_t>(index) : 0;
            // A list may be shorter than asked or hold a null; the two get different messages.
            if (at >= targets.size() || !targets[at]) {
                err = obj->path() + "." + part + (at >= targets.size() ? " has no such element" : " refers to nothing");
                return nullptr;
            }
            obj = targets[at];
            continue;
        }
        if (index >= 0) {
            if (!value.is_array() || static_cast<std::size_t>(index) >= value.size()) {
                err = obj->path() + "." + field + " has no element " + std::to_string(index);
                return nullptr;
            }
            value = value[static_cast<std::size_t>(index)];
        }
        // Without refs the value must be text, which is looked up as an object path at this
        // moment.
        if (!value.is_string()) {
            err = obj->path() + "." + part + " holds no object reference";
            return nullptr;
        }
        obj = rt_.world().findPath(value.get<std::string>());
        if (!obj) {
            err = part + " refers to " + value.get<std::string>() + ", which is gone";
            return nullptr;
        }
    }
    return obj;
}

namespace {
// Builds the JSON that both stateJson() and dump() give out. Colour comes from the SpriteView,
// else from the Image, and from the Text only when neither is there; a missing sprite is written
// as null.
json stateOf(Runtime& rt, Node& obj) {
    json d = json::object();
    d["active"] = obj.liveSelf();
    d["liveInTree"] = obj.liveInTree();
    Vec3 p = obj.transform().position(), l = obj.transform().localPosition(), s = obj.transform().localScale();
    d["pos"] = {p.x, p.y, p.z};
    d["local"] = {l.x, l.y, l.z};
    d["rot"] = obj.transform().localRotationZ();
    d["scale"] = {s.x, s.y, s.z};
    d["tag"] = obj.tag();
    d["pressed"] = rt.pointer().isPressed(obj);
    if (auto* sr = obj.get<SpriteView>()) {
        d["color"] = {sr->color.r, sr->color.g, sr->color.b, sr->color.a};
        d["sprite"] = sr->sprite ? json("art:" + sr->sprite->name) : json();
        d["drawOrder"] = sr->drawOrder;
    } else if (auto* img = obj.get<Image>()) {
        d["color"] = {img->color.r, img->color.g, img->color.b, img->color.a};
        d["sprite"] = img->sprite ? json("art:" + img->sprite->name) : json();
    }
    if (auto* t = obj.get<Text>()) {
        d["text"] = t->text;
        if (!d.contains("color")) d["color"] = {t->color.r, t->color.g, t->color.b, t->color.a};
    }
    json scripts = json::object();
    for (auto& c : obj.components()) {
        const TypeInfo* t = c->typeInfo();
        if (!t || !t->isScript) continue;
        json fields = json::object();
        for (auto& f : t->fields) fields[f.name] = f.write(*c);
        scripts[t->name] = fields;
    }
    d["scripts"] = scripts;
    return d;
}
}  // namespace

std::string ScenarioRunner::stateJson(Node& obj) const {
    // Text in a field may hold broken UTF-8, which the JSON dump() would throw on by default; with
    // replace it goes out with substitute characters.
    return stateOf(rt_, obj).dump(-1, ' ', false, json::error_handler_t::replace);
}

void ScenarioRunner::dump(Node& obj) {
    json extra = json::object();
    extra["state"] = stateOf(rt_, obj);
    rt_.trace().emit("dump", &obj, extra);
}

bool ScenarioRunner::run(std::istream& in, const std::string& name) {
    std::string text;
    int n = 0;
    // Lines are read up to a bound, so an endless stream without line ends cannot take all memory.
    constexpr std::size_t kMaxLine = 4096;
    while (!quit_) {
        text.clear();
        int ch = 0;
        while ((ch = in.get()) != EOF && ch != '\n' && text.size() <= kMaxLine) text.push_back(static_cast<char>(ch));
        // A last line without a line end is still run, since only an end with nothing read stops
        // the loop.
        if (ch == EOF && text.empty()) break;
        ++n;
        // A byte-order mark (editors on Windows write one) is no part of the first command.
        if (n == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        if (text.size() > kMaxLine) {
            error_ = name + ":" + std::to_string(n) + ": line longer than 4096 characters";
            return false;
        }
        auto hash = text.find('#');
        if (hash != std::string::npos) text = text.substr(0, hash);
        // Blank and comment lines are skipped here but already counted in n, so error messages
        // name the line an editor shows. line() relies on this check, as it reads the first word
        // without asking.
        if (words(text).empty()) continue;
        std::string err;
        if (!line(text, err)) {
            error_ = name + ":" + std::to_string(n) + ": " + err;
            return false;
        }
    }
    if (in.bad()) {
        error_ = name + ": could not be read";
        return false;
    }
    // Of the two ways to end early, only a stop through stopFlag counts as a failure; a quit ends
    // the scenario as a success, with the remaining lines unread.
    if (stopped_) {
        error_ = name + ": stopped";
        return false;
    }
    return true;
}

/// One scenario line, split into words, with the usage of the command it names.
struct ScenarioRunner::Line {
    // Refers to the caller's string, which must outlive the Line.
    const std::string& text;
    std::vector<std::string> w;
    // Filled in by line() once the command is found, before the handler can call fail().
    std::string_view usage;

    /// Exactly k words, else the command's usage.
    bool arity(std::size_t k, std::string& err) const {
        if (w.size() == k) return true;
        return fail(err);
    }
    bool fail(std::string& err) const {
        err = "usage: " + std::string(usage);
        return false;
    }
};

/// The handlers of the table below; each reads its words and drives the runner.
struct ScenarioRunner::Commands {
    using Line = ScenarioRunner::Line;

    static bool point(ScenarioRunner& r, const Line& l, std::size_t i, Vec2& out, std::string& err) {
        float x, y;
        if (i + 1 >= l.w.size() || !number(l.w[i], x) || !number(l.w[i + 1], y)) {
            err = "expected X Y in world units";
            return false;
        }
        // Converted at once with the camera as it stands; a later camera move does not shift the
        // point.
        out = r.worldToScreen({x, y});
        return true;
    }
    /// The finger of a pointer line: "finger N" at its end (1 to kMaxFinger), else the first
    /// finger; `rest` is how many words come before it.
    static bool finger(const Line& l, std::size_t rest, int& out, std::string& err) {
        out = 1;
        if (l.w.size() == rest) return true;
        long long n;
        // For "press 1 2 finger 3" rest is 3, so w[3] must be the word finger and w[4] its number.
        if (l.w.size() != rest + 2 || l.w[rest] != "finger") return l.fail(err);
        if (!integer(l.w[rest + 1], 1, kMaxFinger, n)) {
            err = "bad finger (expected 1 to " + std::to_string(kMaxFinger) + ")";
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }
    static void send(ScenarioRunner& r, InputEvent::Kind k, std::optional<Vec2> at, int finger = 1) {
        // Only queues: the event takes effect in the input step of the next frame, so callers run
        // one after it.
        r.rt_.input().queue({k, finger, at});
    }
    /// The lowest finger not down: a tap or a drag never lifts a finger a `press` holds.
    static int freeFinger(ScenarioRunner& r) {
        const std::vector<FingerState>& down = r.rt_.input().touches();
        // With fingers 1 and 3 down this returns 2. It may go above kMaxFinger, which bounds only
        // the number written in a line.
        for (int f = 1;; ++f)
            if (std::none_of(down.begin(), down.end(), [&](const FingerState& t) { return t.finger == f; })) return f;
    }
    static void tapAt(ScenarioRunner& r, Vec2 at) {
        // One finger is chosen for both events, and each gets its own frame, so the game sees the
        // finger down before it is lifted.
        const int f = freeFinger(r);
        send(r, InputEvent::Kind::Press, at, f);
        r.runFrames(1);
        send(r, InputEvent::Kind::Release, at, f);
        r.runFrames(1);
    }

    static bool wait(ScenarioRunner& r, const Line& l, std::string& err) {
        float s;
        if (!l.arity(2, err)) return false;
        if (!number(l.w[1], s) || s < 0 || s > kMaxWait) {
            err = "bad seconds (expected 0 to 86400)";
            return false;
        }
        r.runSeconds(s);
        return true;
    }
    static bool frames(ScenarioRunner& r, const Line& l, std::string& err) {
        long long f;
        if (!l.arity(2, err)) return false;
        if (!integer(l.w[1], 0, kMaxFrames, f)) {
            err = "bad frame count (expected 0 to 10000000)";
            return false;
        }
        r.runFrames(static_cast<int>(f));
        return true;
    }
    static bool tap(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        Node* o = r.select(l.w[1], err);
        if (!o) return false;
        tapAt(r, r.screenPointOf(*o));
        return true;
    }
    static bool tapAtPoint(ScenarioRunner& r, const Line& l, std::string& err) {
        Vec2 at;
        if (!l.arity(3, err) || !point(r, l, 1, at, err)) return false;
        tapAt(r, at);
        return true;
    }
    static bool drag(ScenarioRunner& r, const Line& l, std::string& err) {
        // "fling" at the end lifts the finger in the frame of the last move, while it still moves.
        const bool fling = !l.w.empty() && l.w.back() == "fling";
        const std::vector<std::string> w(l.w.begin(), l.w.end() - (fling ? 1 : 0));
        if (w.size() < 4 || w[2] != "to") return l.fail(err);
        Node* from = r.select(w[1], err);
        if (!from) return false;
        Vec2 a = r.screenPointOf(*from), b;
        std::size_t next;
        float x;
        // A selector starts with / or @, so a number here can only be the X of a point, and Y must
        // follow.
        if (w.size() >= 5 && number(w[3], x)) {
            if (!point(r, l, 3, b, err)) return false;
            next = 5;
        } else {
            Node* to = r.select(w[3], err);
            if (!to) return false;
            b = r.screenPointOf(*to);
            next = 4;
        }
        float over = 0.3f;
        // Whatever is left must be exactly "over SECONDS", from 0 to 3600.
        if (next < w.size() &&
            (w.size() != next + 2 || w[next] != "over" || !number(w[next + 1], over) || over < 0 || over > 3600))
            return l.fail(err);
        // The words are all checked by now, so a refused line queues nothing and leaves no finger
        // down. Both ends are fixed too: a target that moves during the drag is not followed.
        const int f = freeFinger(r);
        send(r, InputEvent::Kind::Press, a, f);
        r.runFrames(1);
        // With frames of 0.02 s the default 0.3 s gives 15 moves. The least is 2, so even "over 0"
        // passes a midway point before the target.
        int steps = std::max(2, static_cast<int>(over / r.dt_));
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            send(r, InputEvent::Kind::Move, a + (b - a) * t, f);
            if (fling && i == steps) break;
            r.runFrames(1);
        }
        send(r, InputEvent::Kind::Release, b, f);
        r.runFrames(1);
        return true;
    }
    template <InputEvent::Kind K>
    static bool pointerAt(ScenarioRunner& r, const Line& l, std::string& err) {
        Vec2 at;
        int f;
        // A line has 3 words without a finger and 5 with one; the length is checked first so that
        // a short line gets the usage and not the message about X Y.
        if (l.w.size() != 3 && l.w.size() != 5) return l.fail(err);
        if (!point(r, l, 1, at, err) || !finger(l, 3, f, err)) return false;
        send(r, K, at, f);
        r.runFrames(1);
        return true;
    }
    template <InputEvent::Kind K>
    static bool pointerEnd(ScenarioRunner& r, const Line& l, std::string& err) {
        int f;
        if (!finger(l, 1, f, err)) return false;
        send(r, K, std::nullopt, f);  // where the finger last was
        r.runFrames(1);
        return true;
    }
    static bool key(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        if (l.w[1] != "back") {
            err = "only the back key exists";
            return false;
        }
        send(r, InputEvent::Kind::Back, std::nullopt, 0);
        r.runFrames(1);
        return true;
    }
    static bool dialog(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        const std::string& answer = l.w[1];
        if (answer != "positive" && answer != "negative" && answer != "cancel") {
            err = "dialog answers positive, negative or cancel";
            return false;
        }
        if (!r.rt_.services().device->answerDialog(answer)) {
            err = "no dialog is open";
            return false;
        }
        trace("dialog", nullptr, {{"answer", answer}});
        // A frame runs so that the game can act on the answer before the next line.
        r.runFrames(1);
        return true;
    }
    static bool prefSet(ScenarioRunner& r, const Line& l, std::string& err) {
        long long v;
        if (!l.arity(4, err)) return false;
        // The bounds are those of int, so the cast below loses nothing.
        if (!integer(l.w[3], INT_MIN, INT_MAX, v)) {
            err = "expected an integer from -2147483648 to 2147483647";
            return false;
        }
        r.rt_.services().prefs->setInt(l.w[2], static_cast<int>(v));
        return true;
    }
    static bool prefSetString(ScenarioRunner& r, const Line& l, std::string& err) {
        // Three words are enough: with nothing after the key, an empty text is stored.
        if (l.w.size() < 3) return l.fail(err);
        // The text is the rest of the line after the key (quoted or not), spaces inside it kept.
        const std::string value = restAfter(l.text, 3);
        r.rt_.services().prefs->setString(l.w[2], value);
        return true;
    }
    static bool prefDelete(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(3, err)) return false;
        r.rt_.services().prefs->remove(l.w[2]);
        return true;
    }
    static bool clock(ScenarioRunner& r, const Line& l, std::string& err) {
        float h;
        if (!l.arity(2, err)) return false;
        // At most a century on: the clock counts whole seconds.
        if (l.w[1].empty() || l.w[1][0] != '+' || !number(l.w[1].substr(1), h) || h < 0 || h > 876000)
            return l.fail(err);
        // Only a FixedClock can be moved; with another kind of clock the cast gives null and the
        // line is refused.
        auto* fixed = dynamic_cast<FixedClock*>(r.rt_.services().clock.get());
        if (!fixed) {
            err = "the clock is the system's and cannot be moved";
            return false;
        }
        // "+1.5" moves the clock by 5400 seconds; a part of a second is dropped. The runtime's
        // frame time does not move.
        fixed->advance(static_cast<std::int64_t>(h * 3600.0f));
        return true;
    }
    static bool load(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        // Loads at once instead of waiting for the end of a frame. No frame runs here, so start()
        // of the new scripts comes with the next line that runs one.
        if (!r.rt_.scenes().loadNow(l.w[1])) {
            err = r.rt_.scenes().lastError();
            return false;
        }
        return true;
    }
    static bool dump(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        Node* o = r.select(l.w[1], err);
        if (!o) return false;
        r.dump(*o);
        return true;
    }
    static bool screenshot(ScenarioRunner& r, const Line& l, std::string& err) {
        if (!l.arity(2, err)) return false;
        if (!r.screenshot) {
            err = "screenshots need the desktop backend, which this build lacks";
            return false;
        }
        std::error_code ec;
        if (auto dir = std::filesystem::path(l.w[1]).parent_path(); !dir.empty())
            std::filesystem::create_directories(dir, ec);
        return r.screenshot(r.rt_, l.w[1], err);
    }
};

// Commands of one word match on the first word; "pref" commands on the first two. The usage text is
// what a wrong line is told, so it is written once, here.
const std::vector<ScenarioRunner::Command>& ScenarioRunner::commands() {
    using C = Commands;
    using K = InputEvent::Kind;
    // Built at the first call and shared after that. line() keeps a pointer into it and usage()
    // lists it in this order, so a new command needs a handler and one entry here.
    static const std::vector<Command> table = {
        {"wait", "wait SECONDS", &C::wait},
        {"frames", "frames N", &C::frames},
        {"tap", "tap SELECTOR", &C::tap},
        {"tap-at", "tap-at X Y", &C::tapAtPoint},
        {"drag", "drag SELECTOR to SELECTOR|X Y [over SECONDS] [fling]", &C::drag},
        {"press", "press X Y [finger N]", &C::pointerAt<K::Press>},
        {"move", "move X Y [finger N]", &C::pointerAt<K::Move>},
        {"release", "release [finger N]", &C::pointerEnd<K::Release>},
        {"cancel", "cancel [finger N]", &C::pointerEnd<K::Cancel>},
        {"key", "key back", &C::key},
        {"dialog", "dialog positive|negative|cancel", &C::dialog},
        {"pref set", "pref set KEY INT", &C::prefSet},
        {"pref set-string", "pref set-string KEY TEXT", &C::prefSetString},
        {"pref delete", "pref delete KEY", &C::prefDelete},
        {"clock", "clock +HOURS", &C::clock},
        {"load", "load SCENE", &C::load},
        {"dump", "dump SELECTOR", &C::dump},
        {"screenshot", "screenshot FILE", &C::screenshot},
    };
    return table;
}

std::string ScenarioRunner::usage() {
    std::string out;
    for (const Command& c : commands()) out += std::string(c.usage) + "\n";
    return out;
}

bool ScenarioRunner::line(const std::string& text, std::string& err) {
    Line l{text, words(text), {}};
    const Command* found = nullptr;
    for (const Command& c : commands()) {
        // A name of two words ("pref set") matches the line's first two words.
        std::string_view name = c.name;
        auto space = name.find(' ');
        // Whole words are compared, so "pref set" does not catch a "pref set-string" line and the
        // order of the table does not matter.
        bool match = space == std::string_view::npos
                         ? l.w[0] == name
                         : l.w.size() >= 2 && l.w[0] == name.substr(0, space) && l.w[1] == name.substr(space + 1);
        if (match) {
            found = &c;
            break;
        }
    }
    if (!found) {
        // The first word alone is a known one, so a wrong or absent second word gets the pref
        // forms and not "unknown command".
        if (l.w[0] == "pref") {
            err = "usage: pref set|set-string|delete ...";
            return false;
        }
        err = "unknown command '" + l.w[0] + "'";
        return false;
    }
    l.usage = found->usage;
    return found->run(*this, l, err);
}

}  // namespace raduga
