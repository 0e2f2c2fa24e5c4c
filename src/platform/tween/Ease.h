#pragma once
// Penner's easing curves on t in [0, 1].
#include <cstdint>
#include <optional>
#include <string_view>

namespace raduga {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float ease(Ease e, float t);
/// "linear", "easeOutBack", "easeInBack", "easeOutCirc", ... (case-insensitive, the "ease" prefix optional).
std::optional<Ease> easeFromName(std::string_view name);
/// The name scene files use: "linear", "easeOutBack", ...
const char* easeName(Ease e);

}  // namespace raduga
