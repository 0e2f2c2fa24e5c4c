/*
 * Registers the fields of the drawing components with the TypeBuilder, each under a text name tied
 * to its member, so that these names are the link between the type information and the C++
 * members.
 */
#include "platform/render/Renderers.h"

#include "platform/script/TypeBuilder.h"

RADUGA_ENUM(raduga::MaskRule, "None", "InsideMask", "OutsideMask");

namespace raduga {

void SpriteView::reflect(TypeBuilder<SpriteView>& t) {
    t.field("sprite", &SpriteView::sprite);
    t.field("color", &SpriteView::color);
    t.field("drawOrder", &SpriteView::drawOrder);
    t.field("mirrorX", &SpriteView::mirrorX);
    t.field("mirrorY", &SpriteView::mirrorY);
    t.field("maskRule", &SpriteView::maskRule);
    // drawSize() has no entry: it is worked out from this size and the sprite.
    t.field("size", &SpriteView::size);
    t.field("castsShadow", &SpriteView::castsShadow);
    t.field("takesShadow", &SpriteView::takesShadow);
}

void DrawGroup::reflect(TypeBuilder<DrawGroup>& t) { t.field("drawOrder", &DrawGroup::drawOrder); }

void Cutout::reflect(TypeBuilder<Cutout>& t) {
    t.field("sprite", &Cutout::sprite);
    t.field("size", &Cutout::size);
}

void Outline::reflect(TypeBuilder<Outline>& t) {
    t.field("color", &Outline::color);
    t.field("width", &Outline::width);
}

}  // namespace raduga
