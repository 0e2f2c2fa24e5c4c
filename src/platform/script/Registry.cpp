/*
 * Keeps the descriptions of component types and turns scene JSON into vectors, colours and asset
 * names. make enters each description in two maps: the name map owns it, and the type map only
 * points at it, so both kinds of find lead to the same object. The JSON readers share one
 * convention: they return an error text, empty on success, and may already have written part of
 * the output when they fail.
 */
#include "platform/script/Registry.h"

#include <cmath>
#include <limits>

#include "platform/script/Codec.h"

namespace raduga {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

Registry& Registry::instance() {
    static Registry r;
    return r;
}

// Registering the same name again destroys the earlier TypeInfo, so pointers that find gave out
// for it before are no longer valid.
TypeInfo& Registry::make(std::string name, std::type_index t) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    // Taken before the move below, which leaves info empty.
    TypeInfo* raw = info.get();
    byName_[name] = std::move(info);  // registering again replaces: tests may re-register
    byType_[t] = raw;
    return *raw;
}

// The map compares with std::less<>, so a string_view is looked up without building a std::string.
const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : byName_) out.push_back(t.get());
    return out;
}

// Does not return for an unregistered type: the process aborts. componentTypeName is the lookup
// that tolerates one.
const TypeInfo& typeInfoOf(const std::type_info& t) {
    const TypeInfo* info = Registry::instance().find(std::type_index(t));
    if (!info) {
        // Adding an unregistered type is a programming error; make it loud and early.
        static TypeInfo unknown;
        unknown.name = std::string("unregistered:") + t.name();
        std::fprintf(stderr, "fatal: component type %s is not registered\n", t.name());
        std::abort();
    }
    return *info;
}

// Falls back to the compiler's own spelling of the type, so the text suits messages and not a
// lookup by name.
std::string componentTypeName(const std::type_info& t) {
    const TypeInfo* info = Registry::instance().find(std::type_index(t));
    return info ? info->name : std::string(t.name());
}

bool finiteFloat(const nlohmann::json& j, float& v) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // Checked while still a double, because narrowing a value beyond float's range is undefined.
    // 1e39 is refused here, and v keeps its old value.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    v = static_cast<float>(d);
    return true;
}

std::string Codec<Vec2>::read(const nlohmann::json& j, Vec2& v, LoadContext&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return "expected [x, y]";
    if (!finiteFloat(j[0], v.x) || !finiteFloat(j[1], v.y)) return "number out of range";
    return {};
}

std::string Codec<Vec3>::read(const nlohmann::json& j, Vec3& v, LoadContext&) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return "expected [x, y] or [x, y, z]";
    for (auto& e : j)
        if (!e.is_number()) return "expected numbers";
    // Resets z for the two-number form: [1, 2] gives (1, 2, 0) whatever v held before.
    v.z = 0;
    if (!finiteFloat(j[0], v.x) || !finiteFloat(j[1], v.y) || (j.size() == 3 && !finiteFloat(j[2], v.z)))
        return "number out of range";
    return {};
}

std::string Codec<Color>::read(const nlohmann::json& j, Color& v, LoadContext&) {
    if (j.is_string()) {
        if (!Color::fromHex(j.get<std::string>().c_str(), v))
            return "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"";
        return {};
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return "expected a colour: \"#RRGGBB\" or [r, g, b, a]";
    for (auto& e : j)
        if (!e.is_number()) return "expected numbers from 0 to 1";
    // Three numbers mean an opaque colour; only a fourth one replaces this alpha.
    v.a = 1.f;
    if (!finiteFloat(j[0], v.r) || !finiteFloat(j[1], v.g) || !finiteFloat(j[2], v.b) ||
        (j.size() == 4 && !finiteFloat(j[3], v.a)))
        return "number out of range";
    return {};
}

// With prefix "img", the text "img:ui/star" gives the name "ui/star". The name is stored before it
// is checked, so use it only when the returned text is empty.
std::string readAssetRef(const nlohmann::json& j, const char* prefix, std::string& name) {
    if (!j.is_string()) return std::string("expected an asset name \"") + prefix + ":...\"";
    std::string s = j.get<std::string>();
    std::string want = std::string(prefix) + ":";
    if (s.rfind(want, 0) != 0)
        return "expected a " + std::string(prefix) + " asset (\"" + want + "...\"), got \"" + s + "\"";
    name = s.substr(want.size());
    if (!safeAssetName(name)) return "bad asset name \"" + s + "\" (it must stay inside the asset folder)";
    return {};
}

// With the registry, which knows how to make each type.
Component* Node::addByType(const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    // attach takes over the pointer, so raw is kept for the caller, who does not own the
    // component.
    attach(std::move(c), &type);
    return raw;
}

bool safeAssetName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second pass starts at 2, the
    // length, and finds an empty segment. "/a" and "a//b" fail on empty segments too.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string_view seg(name.data() + start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        // The cast keeps bytes of 0x80 and above, as in UTF-8 names, from being negative and
        // counting as control characters.
        for (char ch : seg)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == '\\' || ch == 0x7f) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace raduga
