#pragma once
// When the armchair's heroes came out of the book, read from the trace: each hero's first tween
// (its growth out of the book) starts in the frame after the copy is made.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace raduga::test {

inline std::vector<float> heroesOut(const std::vector<nlohmann::json>& events, const std::string& hero) {
    std::vector<float> out;
    for (const auto& e : events)
        if (e.value("ev", "") == "tween" && e.value("obj", "") == "/" + hero && e.value("prop", "") == "move" &&
            e.value("phase", "") == "start")
            out.push_back(e.value("t", 0.f));
    return out;
}

}  // namespace raduga::test
