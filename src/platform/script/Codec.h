#pragma once
// How each kind of field travels between scene files (JSON) and C++ members.
// Supported: int, float, bool, text, Vec2, Vec3, Color, registered enums, object handles,
// component references, assets, records (structs with reflectRecord) and vectors of all of these.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace raduga {

class Assets;

/// What a field reader may ask of the loader: object references are resolved once every
/// object of the file exists, so a reference may point forwards.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Schedules `fix` with the object at `path` (nullptr never reaches it: a dangling path is an error).
    virtual void resolveObject(const std::string& path, std::function<std::string(Node&)> fix) = 0;
    virtual Assets& assets() = 0;
};

/// Names of an enum's values, indexed by value: specialise with RADUGA_ENUM.
template <class E>
struct EnumNames;

#define RADUGA_ENUM(E, ...)                                \
    template <>                                            \
    struct raduga::EnumNames<E> {                          \
        static constexpr std::array names = {__VA_ARGS__}; \
    }

template <class T>
struct Codec;  // read(json, T&, ctx) -> error text; write(T) -> json

template <class T>
concept HasCodec = requires {
    Codec<T>::read;
};

/// A JSON number as a finite float: false for infinity, NaN or past the float range (1e39 would become inf).
bool finiteFloat(const nlohmann::json& j, float& v);

template <>
struct Codec<int> {
    static std::string read(const nlohmann::json& j, int& v, LoadContext&) {
        if (!j.is_number_integer()) return "expected an integer";
        // Unsigned JSON numbers past the signed range, and signed ones past int, would wrap.
        if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                   : j.get<std::int64_t>() < INT_MIN || j.get<std::int64_t>() > INT_MAX)
            return "integer out of range";
        v = j.get<int>();
        return {};
    }
    static nlohmann::json write(const int& v) { return v; }
};
template <>
struct Codec<float> {
    static std::string read(const nlohmann::json& j, float& v, LoadContext&) {
        if (!j.is_number()) return "expected a number";
        if (!finiteFloat(j, v)) return "number out of range";
        return {};
    }
    static nlohmann::json write(const float& v) { return v; }
};
template <>
struct Codec<bool> {
    static std::string read(const nlohmann::json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false";
        v = j.get<bool>();
        return {};
    }
    static nlohmann::json write(const bool& v) { return v; }
};
template <>
struct Codec<std::string> {
    static std::string read(const nlohmann::json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) return "expected a text";
        v = j.get<std::string>();
        return {};
    }
    static nlohmann::json write(const std::string& v) { return v; }
};
template <>
struct Codec<Vec2> {
    static std::string read(const nlohmann::json& j, Vec2& v, LoadContext&);
    static nlohmann::json write(const Vec2& v) { return {v.x, v.y}; }
};
template <>
struct Codec<Vec3> {
    static std::string read(const nlohmann::json& j, Vec3& v, LoadContext&);
    static nlohmann::json write(const Vec3& v) { return {v.x, v.y, v.z}; }
};
template <>
struct Codec<Color> {
    static std::string read(const nlohmann::json& j, Color& v, LoadContext&);
    static nlohmann::json write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static std::string read(const nlohmann::json& j, E& v, LoadContext&) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            int i = j.get<int>();
            if (i < 0 || i >= static_cast<int>(names.size())) return "enum value out of range";
            v = static_cast<E>(i);
            return {};
        }
        if (!j.is_string()) return "expected an enum name";
        for (std::size_t i = 0; i < names.size(); ++i)
            if (j.get<std::string>() == names[i]) {
                v = static_cast<E>(i);
                return {};
            }
        return "unknown enum value '" + j.get<std::string>() + "'";
    }
    static nlohmann::json write(const E& v) {
        auto i = static_cast<std::size_t>(v);
        const auto& names = EnumNames<E>::names;
        return i < names.size() ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(v));
    }
};

template <>
struct Codec<ObjRef> {
    static std::string read(const nlohmann::json& j, ObjRef& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return {};
        }
        if (!j.is_string()) return "expected an object path";
        ObjRef* dst = &v;
        ctx.resolveObject(j.get<std::string>(), [dst](Node& o) {
            *dst = ObjRef(&o);
            return std::string();
        });
        return {};
    }
    static nlohmann::json write(const ObjRef& v) { return v ? nlohmann::json(v->path()) : nlohmann::json(); }
};

std::string componentTypeName(const std::type_info& t);

template <class T>
struct Codec<Ref<T>> {
    static std::string read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return {};
        }
        if (!j.is_string()) return "expected an object path";
        Ref<T>* dst = &v;
        ctx.resolveObject(j.get<std::string>(), [dst](Node& o) {
            T* c = o.get<T>();
            if (!c) return "object " + o.path() + " has no " + componentTypeName(typeid(T));
            *dst = Ref<T>(c);
            return std::string();
        });
        return {};
    }
    static nlohmann::json write(const Ref<T>& v) { return v ? nlohmann::json(v->node()->path()) : nlohmann::json(); }
};

/// Assets: a type with `static constexpr const char* kPrefix` ("art", "audio", ...) and a `name` member,
/// loaded through Assets::get<T>.
template <class T>
concept AssetType = requires {
    T::kPrefix;
};

std::string readAssetRef(const nlohmann::json& j, const char* prefix, std::string& name);

/// The asset of one kind by name, from the store a load reads (defined with Assets); nullptr and err
/// set when it is missing or broken. The kind is named by its type and its prefix ("art").
const void* lookupAsset(Assets& a, std::type_index kind, const char* prefix, const std::string& name, std::string& err);
/// The file of an asset: "<root>/<folder>/<name><ext>".
std::string assetPath(const Assets& a, const std::string& folder, const std::string& name, const std::string& ext);
/// The one check of every asset name, whatever field or file it comes from: a relative path of
/// plain segments, so it never leaves its asset folder (no "..", ".", empty or absolute parts, no
/// backslashes or control characters).
bool safeAssetName(const std::string& name);

template <class T>
struct AssetLookup {
    static const T* get(Assets& a, const std::string& name, std::string& err) {
        return static_cast<const T*>(lookupAsset(a, std::type_index(typeid(T)), T::kPrefix, name, err));
    }
};

template <AssetType T>
struct Codec<const T*> {
    static std::string read(const nlohmann::json& j, const T*& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return {};
        }
        std::string name;
        if (auto e = readAssetRef(j, T::kPrefix, name); !e.empty()) return e;
        std::string err;
        v = AssetLookup<T>::get(ctx.assets(), name, err);
        return err;
    }
    static nlohmann::json write(const T* const& v) {
        return v ? nlohmann::json(std::string(T::kPrefix) + ":" + v->name) : nlohmann::json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) return "expected an array";
        v.clear();
        v.resize(j.size());  // sized once: deferred references point into it
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto e = Codec<T>::read(j[i], v[i], ctx); !e.empty()) return "[" + std::to_string(i) + "]: " + e;
        return {};
    }
    static nlohmann::json write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& x : v) a.push_back(Codec<T>::write(x));
        return a;
    }
};

/// Fields of a plain struct kept inside a script (a record), listed by `static void reflectRecord(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
public:
    struct Field {
        std::string name;
        std::function<std::string(R&, const nlohmann::json&, LoadContext&)> read;
        std::function<nlohmann::json(const R&)> write;
    };
    template <class M>
    RecordBuilder& field(std::string name, M R::*member) {
        fields.push_back(
            {std::move(name),
             [member](R& r, const nlohmann::json& j, LoadContext& c) { return Codec<M>::read(j, r.*member, c); },
             [member](const R& r) { return Codec<M>::write(r.*member); }});
        return *this;
    }
    std::vector<Field> fields;
};

template <class R>
concept RecordType = requires(RecordBuilder<R>& b) {
    R::reflectRecord(b);
};

template <RecordType R>
struct Codec<R> {
    static const RecordBuilder<R>& info() {
        static const RecordBuilder<R> b = [] {
            RecordBuilder<R> x;
            R::reflectRecord(x);
            return x;
        }();
        return b;
    }
    static std::string read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        if (!j.is_object()) return "expected an object";
        for (auto it = j.begin(); it != j.end(); ++it) {
            const typename RecordBuilder<R>::Field* f = nullptr;
            for (auto& x : info().fields)
                if (x.name == it.key()) f = &x;
            if (!f) return "unknown field '" + it.key() + "'";
            if (auto e = f->read(v, it.value(), ctx); !e.empty()) return it.key() + ": " + e;
        }
        return {};
    }
    static nlohmann::json write(const R& v) {
        nlohmann::json o = nlohmann::json::object();
        for (auto& f : info().fields) o[f.name] = f.write(v);
        return o;
    }
};

}  // namespace raduga
