#pragma once
// Ids of tweens, sequences and handlers: each its own type, so one cannot be handed where another is
// meant, and 0 (the default) is "none".
#include <compare>
#include <cstdint>
#include <functional>

namespace raduga {

template <class Tag>
class Id {
public:
    constexpr Id() = default;
    constexpr explicit Id(std::uint64_t v) : v_(v) {}
    constexpr std::uint64_t value() const { return v_; }
    constexpr explicit operator bool() const { return v_ != 0; }
    friend constexpr bool operator==(Id, Id) = default;
    friend constexpr auto operator<=>(Id, Id) = default;

private:
    std::uint64_t v_ = 0;
};

using TweenId = Id<struct TweenTag>;
using SequenceId = Id<struct SequenceTag>;
/// A subscription to scene loads or to the remote settings, to end it with.
using HandlerId = Id<struct HandlerTag>;
/// A subscription to a coming scene's announcement (a fade-out has begun), to end it with.
using ExpectationId = Id<struct ExpectationTag>;

}  // namespace raduga

template <class Tag>
struct std::hash<raduga::Id<Tag>> {
    std::size_t operator()(raduga::Id<Tag> id) const noexcept { return std::hash<std::uint64_t>{}(id.value()); }
};
