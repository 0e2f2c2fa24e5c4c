#pragma once
// Contacts by tag (or, for a few objects, by the other object's name).
#include <string_view>

#include "platform/Api.h"

namespace raduga::rooms {

/// A gnome's mouth zone: food and spoons react to it.
inline constexpr std::string_view kRotGnoma = "RotGnoma";

inline bool touchesTag(const Collider2D& other, std::string_view tag) {
    const GameObject* o = other.gameObject();
    return o && o->compareTag(tag);
}

inline bool touchesNamed(const Collider2D& other, std::string_view name) {
    const GameObject* o = other.gameObject();
    return o && o->name() == name;
}

}  // namespace raduga::rooms
