#pragma once
// Ease fields in scene files and dumps: "easeOutBack", "outBack", "ease-out-back" all read the same.
#include "platform/script/Codec.h"
#include "platform/tween/Ease.h"

namespace raduga {

template <>
struct Codec<Ease> {
    static std::string read(const nlohmann::json& j, Ease& v, LoadContext&) {
        if (!j.is_string()) return "expected an ease name such as \"easeOutBack\"";
        auto e = easeFromName(j.get<std::string>());
        if (!e) return "unknown ease '" + j.get<std::string>() + "'";
        v = *e;
        return {};
    }
    static nlohmann::json write(const Ease& v) { return easeName(v); }
};

}  // namespace raduga
