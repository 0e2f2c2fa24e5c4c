#pragma once
// What the flower and bird games share: three pairs of slots a deal, pictures made from templates
// inside the slots, and the colour's name said a moment after a pair is matched.
#include <cstddef>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga::quiz {

inline constexpr std::size_t kPairsPerDeal = 3;   ///< pairs in a deal
inline constexpr float kBeforeColourName = 0.2f;  ///< from a match to its colour's name
inline constexpr float kAfterColourName = 0.1f;

/// Targets still open. Only with more than one is a drop a choice of colour: the last slot of a deal
/// can only go into the one target left, and the parent's corner must not count that as knowing it.
template <class Target>
int openTargets(const std::vector<Ref<Target>>& targets) {
    int open = 0;
    for (const Ref<Target>& c : targets)
        if (const Target* t = c.get(); t && !t->droped) ++open;
    return open;
}

/// A copy of the template as the slot's child at its origin, unturned; nullptr without a template.
Node* makePicture(const Template* t, Node* slot);
/// Destroys the slot's picture (its first child) after `delay` seconds.
void removePicture(Node* slot, float delay);
/// The spoken name by the colour's value; nullptr when the table has none.
const SoundClip* colourNameClip(const std::vector<const SoundClip*>& massivClipovCvetov, MyColors c);

}  // namespace raduga::quiz
