#pragma once
// The registry of component and script types: how scene files create them, set their fields,
// show them in dumps, and call their methods by name.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/time/Sequence.h"

namespace raduga {

class Component;
class Node;
class Script;
class LoadContext;

struct FieldInfo {
    std::string name;
    /// Reads the field from scene data; returns an error text, empty on success.
    std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
    /// The objects a reference field holds (one per element of a list; nullptr for an empty one),
    /// so a reader follows the reference itself, not a path that same-named rows share. Empty for
    /// other fields.
    std::function<std::vector<Node*>(const Component&)> refs = {};
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;       // plain method
    std::function<Sequence(Component&, const Arg&)> start;  // sequence method
    bool isSequence() const { return static_cast<bool>(start); }
};

struct TypeInfo {
    std::string name;
    bool isScript = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
};

template <class T>
class TypeBuilder;

/// All types known to scene files. One per process, filled at start-up by each module's register function.
class Registry {
public:
    static Registry& instance();

    /// Registers T under `name`; T provides `static void reflect(TypeBuilder<T>&)`.
    template <class T>
    void add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index t) const;
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& make(std::string name, std::type_index t);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace raduga

#include "platform/script/TypeBuilder.h"  // IWYU pragma: export (the body of add)
