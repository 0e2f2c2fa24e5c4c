#pragma once
// The coloured label that names the asked colour in the quiz games.
#include <optional>

#include "platform/Api.h"

namespace raduga::quiz {

/// Tints the label with the colour it names and keeps it readable: a dark colour gets a light
/// outline instead of the scene's dark one (remembered on the first call, in `sceneOutline`).
void tintLabel(Text& t, Color colour, std::optional<Color>& sceneOutline);

}  // namespace raduga::quiz
