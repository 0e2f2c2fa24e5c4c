#include "platform/core/Trace.h"

#include <cmath>

#include "platform/core/Node.h"

namespace raduga {

void Trace::emit(const char* ev, const Node* obj, nlohmann::json extra) {
    if (!on()) return;
    nlohmann::json line = nlohmann::json::object();
    // Milliseconds are enough and keep traces stable across float noise.
    line["t"] = std::round(clock_() * 1000.0) / 1000.0;
    line["ev"] = ev;
    if (obj) line["obj"] = obj->path();
    for (auto it = extra.begin(); it != extra.end(); ++it) line[it.key()] = it.value();
    sink_(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace raduga
