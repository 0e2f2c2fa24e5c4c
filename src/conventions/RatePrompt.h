#pragma once
// The rate window offered after a game's finale. The window and its policy belong to the menus;
// a game asks through here, so it never includes the menus.
#include <functional>

namespace raduga {

/// What offerRating() calls; the menus set it when their scripts are registered.
void setRatingOffer(std::function<void()> offer);

/// Offers the rate window (the menus decide whether it is due); nothing when no offer is set.
void offerRating();

}  // namespace raduga
