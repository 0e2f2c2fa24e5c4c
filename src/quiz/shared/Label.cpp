/*
 * Tints a label and picks its outline by how bright the tint is.
 */
#include "quiz/shared/Label.h"

namespace raduga::quiz {

void tintLabel(Text& t, Color colour, std::optional<Color>& sceneOutline) {
    if (!sceneOutline) sceneOutline = t.outlineColor;
    t.color = colour;
    // The weights add up to 1. Pure blue gives 0.114 and pure red 0.299, so both get the light
    // outline; pure green, at 0.587, keeps the scene's.
    const float brightness = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    t.outlineColor = brightness < 0.3f ? Color{1.0f, 0.97f, 0.9f, sceneOutline->a} : *sceneOutline;
}

}  // namespace raduga::quiz
