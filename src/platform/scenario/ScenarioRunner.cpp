#include "platform/scenario/ScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/scenario/Trace.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/Registry.h"
#include "platform/script/Script.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

namespace raduga {

using nlohmann::json;

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool number(const std::string& s, float& v) {
    try {
        std::size_t used = 0;
        v = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

/// Splits "name[3]" into name and index (-1 without one); false when malformed.
bool indexed(const std::string& part, std::string& name, int& index) {
    auto b = part.find('[');
    index = -1;
    name = part.substr(0, b);
    if (b == std::string::npos) return !name.empty();
    if (part.back() != ']') return false;
    try {
        index = std::stoi(part.substr(b + 1, part.size() - b - 2));
    } catch (...) {
        return false;
    }
    return !name.empty() && index >= 0;
}

}  // namespace

void ScenarioRunner::runFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) {
        rt_.frame(dt_);
        if (rt_.services().device->quitRequested()) {
            quit_ = true;
            trace("quit");
        }
    }
}

void ScenarioRunner::runSeconds(float s) {
    double end = rt_.time() + static_cast<double>(s) - 1e-6;
    while (rt_.time() < end && !quit_) runFrames(1);
}

Vec2 ScenarioRunner::worldToScreen(Vec2 world) const {
    if (Camera* cam = Camera::main()) return cam->worldToScreen(Vec3(world));
    // No camera: the standard view, size 5 around the origin.
    float h = rt_.options().screenHeight, ppu = h / 10.f;
    return {world.x * ppu + rt_.options().screenWidth / 2, world.y * ppu + h / 2};
}

Vec2 ScenarioRunner::screenPointOf(GameObject& obj) const {
    if (pointOf) return pointOf(obj);
    return rt_.pointer().screenPointOf(obj);
}

GameObject* ScenarioRunner::select(const std::string& sel, std::string& err) const {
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
    GameObject* obj = nullptr;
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
        rt_.world().forEach([&](GameObject& o) {
            if (obj || o.destroyPending()) return;
            for (auto& c : o.components())
                if (c->typeInfo() && c->typeInfo()->name == type) {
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
        bool found = false;
        for (auto& c : obj->components()) {
            const TypeInfo* t = c->typeInfo();
            if (!t || !t->isScript) continue;
            if (const FieldInfo* f = t->field(field)) {
                value = f->write(*c);
                found = true;
                break;
            }
        }
        if (!found) {
            err = obj->path() + " has no script field " + field;
            return nullptr;
        }
        if (index >= 0) {
            if (!value.is_array() || static_cast<std::size_t>(index) >= value.size()) {
                err = obj->path() + "." + field + " has no element " + std::to_string(index);
                return nullptr;
            }
            value = value[static_cast<std::size_t>(index)];
        }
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

void ScenarioRunner::dump(GameObject& obj) {
    json d = json::object();
    d["active"] = obj.activeSelf();
    d["activeInHierarchy"] = obj.activeInHierarchy();
    Vec3 p = obj.transform().position(), l = obj.transform().localPosition(), s = obj.transform().localScale();
    d["pos"] = {p.x, p.y, p.z};
    d["local"] = {l.x, l.y, l.z};
    d["rot"] = obj.transform().localRotationZ();
    d["scale"] = {s.x, s.y, s.z};
    d["tag"] = obj.tag();
    if (auto* sr = obj.get<SpriteRenderer>()) {
        d["color"] = {sr->color.r, sr->color.g, sr->color.b, sr->color.a};
        d["sprite"] = sr->sprite ? json("art:" + sr->sprite->name) : json();
        d["sortingOrder"] = sr->sortingOrder;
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
    json extra = json::object();
    extra["state"] = d;
    rt_.trace().emit("dump", &obj, extra);
}

bool ScenarioRunner::run(std::istream& in, const std::string& name) {
    std::string text;
    int n = 0;
    while (std::getline(in, text) && !quit_) {
        ++n;
        auto hash = text.find('#');
        if (hash != std::string::npos) text = text.substr(0, hash);
        if (words(text).empty()) continue;
        std::string err;
        if (!line(text, err)) {
            error_ = name + ":" + std::to_string(n) + ": " + err;
            return false;
        }
    }
    return true;
}

bool ScenarioRunner::line(const std::string& text, std::string& err) {
    auto w = words(text);
    const std::string& cmd = w[0];
    auto need = [&](std::size_t k, const char* usage) {
        if (w.size() != k) {
            err = std::string("usage: ") + usage;
            return false;
        }
        return true;
    };
    auto point = [&](std::size_t i, Vec2& out) {
        float x, y;
        if (i + 1 >= w.size() || !number(w[i], x) || !number(w[i + 1], y)) {
            err = "expected X Y in world units";
            return false;
        }
        out = worldToScreen({x, y});
        return true;
    };
    auto send = [&](InputEvent::Kind k, Vec2 at) { rt_.input().queue({k, 0, at}); };

    if (cmd == "wait") {
        float s;
        if (!need(2, "wait SECONDS") || !number(w[1], s) || s < 0) {
            if (err.empty()) err = "bad seconds";
            return false;
        }
        runSeconds(s);
    } else if (cmd == "frames") {
        float f;
        if (!need(2, "frames N") || !number(w[1], f) || f < 0) {
            if (err.empty()) err = "bad frame count";
            return false;
        }
        runFrames(static_cast<int>(f));
    } else if (cmd == "tap" || cmd == "tap-at") {
        Vec2 at;
        if (cmd == "tap") {
            if (!need(2, "tap SELECTOR")) return false;
            GameObject* o = select(w[1], err);
            if (!o) return false;
            at = screenPointOf(*o);
        } else if (!need(3, "tap-at X Y") || !point(1, at)) {
            return false;
        }
        send(InputEvent::Kind::Press, at);
        runFrames(1);
        send(InputEvent::Kind::Release, at);
        runFrames(1);
    } else if (cmd == "drag") {
        // drag SEL to SEL|X Y [over S]
        if (w.size() < 4 || w[2] != "to") {
            err = "usage: drag SELECTOR to SELECTOR|X Y [over S]";
            return false;
        }
        GameObject* from = select(w[1], err);
        if (!from) return false;
        Vec2 a = screenPointOf(*from), b;
        std::size_t next;
        float x;
        if (w.size() >= 5 && number(w[3], x)) {
            if (!point(3, b)) return false;
            next = 5;
        } else {
            GameObject* to = select(w[3], err);
            if (!to) return false;
            b = screenPointOf(*to);
            next = 4;
        }
        float over = 0.3f;
        if (next < w.size()) {
            if (w.size() != next + 2 || w[next] != "over" || !number(w[next + 1], over) || over < 0) {
                err = "usage: ... [over SECONDS]";
                return false;
            }
        }
        send(InputEvent::Kind::Press, a);
        runFrames(1);
        int steps = std::max(2, static_cast<int>(over / dt_));
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            send(InputEvent::Kind::Move, a + (b - a) * t);
            runFrames(1);
        }
        send(InputEvent::Kind::Release, b);
        runFrames(1);
    } else if (cmd == "press" || cmd == "move") {
        Vec2 at;
        if (!need(3, "press|move X Y") || !point(1, at)) return false;
        send(cmd == "press" ? InputEvent::Kind::Press : InputEvent::Kind::Move, at);
        runFrames(1);
    } else if (cmd == "release" || cmd == "cancel") {
        if (!need(1, "release|cancel")) return false;
        send(cmd == "release" ? InputEvent::Kind::Release : InputEvent::Kind::Cancel, {});
        runFrames(1);
    } else if (cmd == "key") {
        if (!need(2, "key back") || w[1] != "back") {
            if (err.empty()) err = "only the back key exists";
            return false;
        }
        send(InputEvent::Kind::Back, {});
        runFrames(1);
    } else if (cmd == "dialog") {
        if (!need(2, "dialog positive|negative|cancel")) return false;
        if (w[1] != "positive" && w[1] != "negative" && w[1] != "cancel") {
            err = "dialog answers positive, negative or cancel";
            return false;
        }
        if (!rt_.services().device->answerDialog(w[1])) {
            err = "no dialog is open";
            return false;
        }
        trace("dialog", nullptr, {{"answer", w[1]}});
        runFrames(1);
    } else if (cmd == "pref") {
        PrefsFile& prefs = *rt_.services().prefs;
        if (w.size() >= 2 && w[1] == "set") {
            float v;
            if (!need(4, "pref set KEY INT") || !number(w[3], v)) {
                if (err.empty()) err = "expected an integer";
                return false;
            }
            prefs.setInt(w[2], static_cast<int>(v));
        } else if (w.size() >= 2 && w[1] == "set-string") {
            if (w.size() < 3) {
                err = "usage: pref set-string KEY TEXT";
                return false;
            }
            auto pos = text.find(w[2], text.find("set-string") + 10) + w[2].size();
            std::string value = pos < text.size() ? text.substr(pos + 1) : "";
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
            prefs.setString(w[2], value);
        } else if (w.size() >= 2 && w[1] == "delete") {
            if (!need(3, "pref delete KEY")) return false;
            prefs.deleteKey(w[2]);
        } else {
            err = "usage: pref set|set-string|delete ...";
            return false;
        }
    } else if (cmd == "clock") {
        float h;
        if (!need(2, "clock +HOURS") || w[1].empty() || w[1][0] != '+' || !number(w[1].substr(1), h)) {
            if (err.empty()) err = "usage: clock +HOURS";
            return false;
        }
        auto* fixed = dynamic_cast<FixedClock*>(rt_.services().clock.get());
        if (!fixed) {
            err = "the clock is the system's and cannot be moved";
            return false;
        }
        fixed->advance(static_cast<std::int64_t>(h * 3600.0f));
    } else if (cmd == "load") {
        if (!need(2, "load SCENE")) return false;
        if (!rt_.scenes().loadNow(w[1])) {
            err = rt_.scenes().lastError();
            return false;
        }
    } else if (cmd == "dump") {
        if (!need(2, "dump SELECTOR")) return false;
        GameObject* o = select(w[1], err);
        if (!o) return false;
        dump(*o);
    } else if (cmd == "screenshot") {
        if (!need(2, "screenshot FILE")) return false;
        if (!screenshot) {
            err = "screenshots need the desktop backend, which this build lacks";
            return false;
        }
        std::error_code ec;
        if (auto dir = std::filesystem::path(w[1]).parent_path(); !dir.empty())
            std::filesystem::create_directories(dir, ec);
        if (!screenshot(rt_, w[1], err)) return false;
    } else {
        err = "unknown command '" + cmd + "'";
        return false;
    }
    return true;
}

}  // namespace raduga
