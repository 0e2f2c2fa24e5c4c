#pragma once
// Picking trace lines out of what a test caught: those of one kind, about one object, from a point on.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace raduga::test {

inline std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& events, const std::string& ev,
                                            const Node* obj = nullptr, std::size_t from = 0) {
    std::vector<nlohmann::json> out;
    for (std::size_t i = from; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.value("ev", "") != ev) continue;
        if (obj && e.value("obj", "") != obj->path()) continue;
        out.push_back(e);
    }
    return out;
}

}  // namespace raduga::test
