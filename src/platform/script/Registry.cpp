#include "platform/script/Registry.h"

#include "platform/script/Codec.h"
#include "platform/script/Script.h"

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

TypeInfo& Registry::make(std::string name, std::type_index t) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo* raw = info.get();
    byName_[name] = std::move(info);  // registering again replaces: tests may re-register
    byType_[t] = raw;
    return *raw;
}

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

std::string componentTypeName(const std::type_info& t) {
    const TypeInfo* info = Registry::instance().find(std::type_index(t));
    return info ? info->name : std::string(t.name());
}

std::string Codec<Vec2>::read(const nlohmann::json& j, Vec2& v, LoadContext&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return "expected [x, y]";
    v = {j[0].get<float>(), j[1].get<float>()};
    return {};
}

std::string Codec<Vec3>::read(const nlohmann::json& j, Vec3& v, LoadContext&) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return "expected [x, y] or [x, y, z]";
    for (auto& e : j)
        if (!e.is_number()) return "expected numbers";
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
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
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
    return {};
}

std::string readAssetRef(const nlohmann::json& j, const char* prefix, std::string& name) {
    if (!j.is_string()) return std::string("expected an asset name \"") + prefix + ":...\"";
    std::string s = j.get<std::string>();
    std::string want = std::string(prefix) + ":";
    if (s.rfind(want, 0) != 0)
        return "expected a " + std::string(prefix) + " asset (\"" + want + "...\"), got \"" + s + "\"";
    name = s.substr(want.size());
    if (name.empty() || name.find("..") != std::string::npos || name[0] == '/')
        return "bad asset name \"" + s + "\"";  // names stay inside the asset folder
    return {};
}

// With the registry, which knows how to make each type.
Component* GameObject::addByType(const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    attach(std::move(c), &type);
    return raw;
}

}  // namespace raduga
