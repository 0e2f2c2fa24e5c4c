#pragma once
// Contacts by tag (or, for a few objects, by the other object's name).
#include <string_view>

#include "platform/Api.h"

namespace raduga::rooms {

/// A gnome's mouth zone: food and spoons react to it.
inline constexpr std::string_view kGnomeMouthTag = "RotGnoma";

inline bool touchesTag(const BodyShape& other, std::string_view tag) {
    const Node* o = other.node();
    return o && o->hasTag(tag);
}

inline bool touchesNamed(const BodyShape& other, std::string_view name) {
    const Node* o = other.node();
    return o && o->name() == name;
}

}  // namespace raduga::rooms
