/*
 * Turns member pointers into the closures a TypeInfo stores, so that fields and methods can be
 * used by name on a plain Component. Registry::add creates the entry, sets its factory and passes
 * a builder to T::reflect, whose chained calls fill the lists. Codec converts field values, ArgOf
 * unpacks method arguments and RefsOf collects the objects a field refers to. The closures cast
 * the Component back to T without a check, so they must be given an object of that type or one
 * derived from it.
 */
#pragma once
// The one short registration table of each type: `t.field("aus", &T::aus)`, `t.method("NajaliGnoma", &T::NajaliGnoma)`.
#include <concepts>
#include <cstdio>
#include <string>
#include <type_traits>

#include "platform/script/Codec.h"
#include "platform/script/Registry.h"

namespace raduga {

namespace detail {
template <class A>
struct ArgOf;
// A flag becomes 1 or 0; text, an object or no argument gives 0.
template <>
struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Number;
    static float get(const Arg& a) {
        if (auto* f = std::get_if<float>(&a)) return *f;
        if (auto* b = std::get_if<bool>(&a)) return *b ? 1.f : 0.f;
        return 0.f;
    }
};
template <>
struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Number;
    // Goes through float and drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    static int get(const Arg& a) { return static_cast<int>(ArgOf<float>::get(a)); }
};
template <>
struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Flag;
    // A number other than 0 counts as true. Text is not parsed, so even "true" gives false.
    static bool get(const Arg& a) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
        if (auto* f = std::get_if<float>(&a)) return *f != 0.f;
        return false;
    }
};
template <>
struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static std::string get(const Arg& a) {
        if (auto* s = std::get_if<std::string>(&a)) return *s;
        return {};
    }
};
template <>
struct ArgOf<ObjRef> {
    static constexpr ArgKind kind = ArgKind::Object;
    static ObjRef get(const Arg& a) {
        if (auto* o = std::get_if<ObjRef>(&a)) return *o;
        return {};
    }
};
template <>
struct ArgOf<Node*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Node* get(const Arg& a) { return ArgOf<ObjRef>::get(a).get(); }
};
template <class A>
using Plain = std::remove_cvref_t<A>;
/// The objects a reference field holds: ObjRef, Ref<T> and lists of them.
template <class M>
struct RefsOf {
    // Stays false for types without a specialisation below, and field then leaves refs unset.
    static constexpr bool kIs = false;
};
template <>
struct RefsOf<ObjRef> {
    static constexpr bool kIs = true;
    static void add(const ObjRef& r, std::vector<Node*>& out) { out.push_back(r.get()); }
};
template <class C>
struct RefsOf<Ref<C>> {
    static constexpr bool kIs = true;
    // An empty reference still adds a nullptr, so positions in the result match positions in the
    // list.
    static void add(const Ref<C>& r, std::vector<Node*>& out) { out.push_back(r ? r->node() : nullptr); }
};
template <class E>
struct RefsOf<std::vector<E>> {
    // Follows the element type, so a list of references counts as a reference field and a list of
    // numbers does not.
    static constexpr bool kIs = RefsOf<E>::kIs;
    static void add(const std::vector<E>& list, std::vector<Node*>& out) {
        for (const E& e : list) RefsOf<E>::add(e, out);
    }
};

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A field of the type or of a base it shares with another type.
    template <class M, class B>
    requires std::derived_from<T, B> TypeBuilder& field(std::string name, M B::*member) {
        // M comes from the member's type and picks the Codec for both closures. The member pointer
        // is captured by value, so nothing here depends on the builder staying alive.
        info_.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                 return Codec<M>::read(j, static_cast<T&>(c).*member, ctx);
             },
             [member](const Component& c) { return Codec<M>::write(static_cast<const T&>(c).*member); }});
        // Must be if constexpr: the general RefsOf has no add, so the body would not compile for
        // ordinary fields.
        if constexpr (detail::RefsOf<M>::kIs)
            info_.fields.back().refs = [member](const Component& c) {
                std::vector<Node*> out;
                detail::RefsOf<M>::add(static_cast<const T&>(c).*member, out);
                return out;
            };
        return *this;
    }

    /// Bounds the number field listed last: a scene value outside [lo, hi] is a load error, so a
    /// burst of two billion particles or a speed of 1e38 never reaches a loop.
    TypeBuilder& range(double lo, double hi) {
        // Needs at least one field in the list, since back() on an empty vector is undefined. Call
        // it directly after the field it bounds.
        FieldInfo& f = info_.fields.back();
        // The earlier reader moves into the new one, so a second range call adds a check and the
        // first still applies.
        f.read = [inner = std::move(f.read), lo, hi](Component& c, const nlohmann::json& j,
                                                     LoadContext& ctx) -> std::string {
            // With range(0, 500), 500 passes and 501 is an error. Written as a negation so that
            // NaN, which fails both comparisons, is refused as well. Values that are not numbers
            // go on to the inner reader, which has its own error for them.
            if (j.is_number() && !(j.get<double>() >= lo && j.get<double>() <= hi)) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "out of range (%g to %g)", lo, hi);
                return buf;
            }
            return inner(c, j, ctx);
        };
        return *this;
    }

    /// A field with custom accessors (for components whose state sits behind setters).
    template <class M, class Get, class Set>
    TypeBuilder& property(std::string name, Get get, Set set) {
        // M cannot be deduced and must be named by the caller. refs stays unset, even when M is a
        // reference type.
        info_.fields.push_back({std::move(name),
                                [get, set](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    // Starts from the current value and calls the setter only
                                    // after a successful read, so a failed one leaves the
                                    // component as it was.
                                    M v = get(static_cast<T&>(c));
                                    auto e = Codec<M>::read(j, v, ctx);
                                    if (e.empty()) set(static_cast<T&>(c), v);
                                    return e;
                                },
                                [get](const Component& c) { return Codec<M>::write(get(static_cast<const T&>(c))); }});
        return *this;
    }

    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)()) {
        // The last member, start, stays empty, which is how isSequence recognises a plain method.
        info_.methods.push_back(
            {std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }
    // Plain strips const and the reference, so a method taking const std::string& uses
    // ArgOf<std::string>.
    template <class C, class A>
    TypeBuilder& method(std::string name, void (C::*fn)(A)) {
        using P = detail::Plain<A>;
        info_.methods.push_back(
            {std::move(name),
             detail::ArgOf<P>::kind,
             [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(detail::ArgOf<P>::get(a)); },
             {}});
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, Sequence (C::*fn)()) {
        // Here call is the empty one: check isSequence first, because invoking an empty
        // std::function throws.
        info_.methods.push_back({std::move(name), ArgKind::None, {}, [fn](Component& c, const Arg&) {
                                     return (static_cast<T&>(c).*fn)();
                                 }});
        return *this;
    }
    template <class C, class A>
    TypeBuilder& method(std::string name, Sequence (C::*fn)(A)) {
        using P = detail::Plain<A>;
        // The argument is unpacked when start is called, so the sequence method receives it
        // already converted.
        info_.methods.push_back({std::move(name), detail::ArgOf<P>::kind, {}, [fn](Component& c, const Arg& a) {
                                     return (static_cast<T&>(c).*fn)(detail::ArgOf<P>::get(a));
                                 }});
        return *this;
    }

    /// Copies the fields of an already registered base type (runtime components only).
    TypeBuilder& inherit(std::string_view baseName) {
        // The base has to be registered earlier; an unknown name adds nothing and gives no error.
        if (const TypeInfo* b = Registry::instance().find(baseName)) {
            // Base entries go in front. As TypeInfo::field returns the first match, an inherited
            // field wins over one of the same name in this type; methods behave alike.
            info_.fields.insert(info_.fields.begin(), b->fields.begin(), b->fields.end());
            info_.methods.insert(info_.methods.begin(), b->methods.begin(), b->methods.end());
        }
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
void Registry::add(std::string name) {
    TypeInfo& info = make(std::move(name), std::type_index(typeid(T)));
    info.isScript = std::is_base_of_v<Script, T>;
    // Needs a default constructor that is accessible here.
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> b(info);
    T::reflect(b);
}

}  // namespace raduga
