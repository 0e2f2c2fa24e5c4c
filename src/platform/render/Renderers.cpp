/*
 * Lists the fields of the sprite, sorting group, mask and outline components for the type system,
 * each under the name of its member. It holds no drawing code.
 */
#include "platform/render/Renderers.h"

#include "platform/script/TypeBuilder.h"

// The names stand in the order of the enumerators in the header; a change to one list needs the
// same change in the other.
RADUGA_ENUM(raduga::MaskInteraction, "None", "VisibleInsideMask", "VisibleOutsideMask");

namespace raduga {

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("sortingOrder", &SpriteRenderer::sortingOrder);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("maskInteraction", &SpriteRenderer::maskInteraction);
    // With a width of zero, drawSize() takes the sprite's own size, or 1 by 1 without a sprite.
    t.field("size", &SpriteRenderer::size);
    t.field("castShadows", &SpriteRenderer::castShadows);
    t.field("receiveShadows", &SpriteRenderer::receiveShadows);
}

void SortingGroup::reflect(TypeBuilder<SortingGroup>& t) { t.field("sortingOrder", &SortingGroup::sortingOrder); }

void SpriteMask::reflect(TypeBuilder<SpriteMask>& t) {
    t.field("sprite", &SpriteMask::sprite);
    t.field("size", &SpriteMask::size);
}

void Outline::reflect(TypeBuilder<Outline>& t) {
    t.field("color", &Outline::color);
    t.field("width", &Outline::width);
}

}  // namespace raduga
