#include "quiz/shared/Label.h"

namespace raduga::quiz {

void tintLabel(Text& t, Color cvet, std::optional<Color>& sceneOutline) {
    if (!sceneOutline) sceneOutline = t.outlineColor;
    t.color = cvet;
    const float yarkost = 0.299f * cvet.r + 0.587f * cvet.g + 0.114f * cvet.b;
    t.outlineColor = yarkost < 0.3f ? Color{1.0f, 0.97f, 0.9f, sceneOutline->a} : *sceneOutline;
}

}  // namespace raduga::quiz
