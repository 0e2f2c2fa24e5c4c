#pragma once
// An object template (assets/templates/NAME.json) that scripts copy at run time.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Math.h"

namespace raduga {

class Node;

struct Template {  // NOLINT(bugprone-exception-escape): json moves without throwing
    static constexpr const char* kPrefix = "template";
    std::string name;
    std::string path;
    nlohmann::json data;  ///< one object, as in a scene file
};

}  // namespace raduga
