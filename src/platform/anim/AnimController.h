#pragma once
// An animation controller asset (assets/anim/NAME.json): states with clips and trigger transitions.
#include <memory>
#include <string>

namespace raduga {

class Assets;

struct AnimController {
    static constexpr const char* kPrefix = "anim";
    std::string name;
    std::string path;
    static std::unique_ptr<AnimController> load(Assets& a, const std::string& name, std::string& err);
};

}  // namespace raduga
