/*
 * Turns progress t through a tween into eased progress, and converts between curves and their
 * names. The curve function answers t at or outside 0 and 1 itself, so the formulas run strictly
 * between the ends. In-out curves squeeze the in shape into the first half and the out shape into
 * the second, meeting at 0.5. Two separate tables serve the names: one is searched by normalised
 * text when reading, the other is indexed by enum value when writing. Nothing here keeps state
 * between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace raduga {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves swing outside 0 to 1: at t = 0.5 InBack gives about -0.088 and
// OutBack about 1.088.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float powf2(float x) { return std::exp2(x); }

struct Named {
    const char* name;
    Ease e;
};
// Keys are lower case, without separators or the "ease" prefix, because easeFromName reduces its
// input to that form before comparing. A new curve needs an entry here, one in easeName and a case
// in ease().
constexpr std::array kNames = {
    Named{"linear", Ease::Linear},           Named{"inquad", Ease::InQuad},
    Named{"outquad", Ease::OutQuad},         Named{"inoutquad", Ease::InOutQuad},
    Named{"incubic", Ease::InCubic},         Named{"outcubic", Ease::OutCubic},
    Named{"inoutcubic", Ease::InOutCubic},   Named{"inquart", Ease::InQuart},
    Named{"outquart", Ease::OutQuart},       Named{"inoutquart", Ease::InOutQuart},
    Named{"inquint", Ease::InQuint},         Named{"outquint", Ease::OutQuint},
    Named{"inoutquint", Ease::InOutQuint},   Named{"insine", Ease::InSine},
    Named{"outsine", Ease::OutSine},         Named{"inoutsine", Ease::InOutSine},
    Named{"inexpo", Ease::InExpo},           Named{"outexpo", Ease::OutExpo},
    Named{"inoutexpo", Ease::InOutExpo},     Named{"incirc", Ease::InCirc},
    Named{"outcirc", Ease::OutCirc},         Named{"inoutcirc", Ease::InOutCirc},
    Named{"inback", Ease::InBack},           Named{"outback", Ease::OutBack},
    Named{"inoutback", Ease::InOutBack},     Named{"inelastic", Ease::InElastic},
    Named{"outelastic", Ease::OutElastic},   Named{"inoutelastic", Ease::InOutElastic},
    Named{"inbounce", Ease::InBounce},       Named{"outbounce", Ease::OutBounce},
    Named{"inoutbounce", Ease::InOutBounce},
};

}  // namespace

float ease(Ease e, float t) {
    // The ends are exact for every curve, so a finished tween lands on its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves join at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives 1 - 0.25 / 2 =
            // 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // Near t = 0 this tends to 2^-10, about 0.001, rather than 0; the early return
            // supplies the true end.
            return powf2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - powf2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? powf2(20 * t - 10) / 2 : (2 - powf2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            // The power of two sets the swing's size and the sine its direction, with one full
            // swing per 0.3 of t. Results leave the range 0 to 1 on the way.
            return -powf2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return powf2(-10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(powf2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (powf2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            // An in bounce is the out bounce run backwards and turned upside down.
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached for a number outside the enum, which then behaves as linear.
    return t;
}

const char* easeName(Ease e) {
    // Indexed by the enum's value, so the order must match the declaration of Ease exactly.
    static const char* const names[] = {
        "linear",          "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",  "easeOutCubic",
        "easeInOutCubic",  "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",  "easeOutQuint",
        "easeInOutQuint",  "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",   "easeOutExpo",
        "easeInOutExpo",   "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",   "easeOutBack",
        "easeInOutBack",   "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce", "easeOutBounce",
        "easeInOutBounce",
    };
    auto i = static_cast<std::size_t>(e);
    return i < std::size(names) ? names[i] : "linear";
}

std::optional<Ease> easeFromName(std::string_view name) {
    // Scene files write "easeOutBack", "outBack", "ease-out-back" or "EASE_OUT_BACK": all the same curve.
    std::string key;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Separators are gone by now, so "ease-out-back" is "easeoutback" and becomes "outback". A
    // bare "ease" is kept whole and matches nothing.
    if (key.rfind("ease", 0) == 0 && key != "ease") key.erase(0, 4);
    for (const auto& n : kNames)
        if (key == n.name) return n.e;
    return std::nullopt;
}

}  // namespace raduga
