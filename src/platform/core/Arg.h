#pragma once
// The one optional argument of a method called by name: none, a number, a flag, a text or an object.
#include <string>
#include <variant>

#include "platform/core/Handle.h"

namespace raduga {

using Arg = std::variant<std::monostate, float, bool, std::string, ObjRef>;

enum class ArgKind { None, Number, Flag, Text, Object };

inline ArgKind argKind(const Arg& a) { return static_cast<ArgKind>(a.index()); }

}  // namespace raduga
