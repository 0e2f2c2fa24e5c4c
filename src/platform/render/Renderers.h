#pragma once
// Drawing state of the world: what the desktop renderer draws; headless keeps the same state.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace raduga {

template <class T>
class TypeBuilder;

enum class MaskRule { None, InsideMask, OutsideMask };

class SpriteView : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    int drawOrder = 0;
    bool mirrorX = false, mirrorY = false;
    MaskRule maskRule = MaskRule::None;
    /// Drawn size in world units; zero means the sprite's own size.
    Vec2 size{0, 0};
    Vec2 drawSize() const { return size.x > 0 ? size : (sprite ? sprite->size : Vec2{1, 1}); }
    /// Shadow flags a scene may ask for; the flat 2D renderer draws no shadows.
    bool castsShadow = false, takesShadow = false;
    static void reflect(TypeBuilder<SpriteView>& t);
};

/// Children are sorted as one unit at this order.
class DrawGroup : public Component {
public:
    int drawOrder = 0;
    static void reflect(TypeBuilder<DrawGroup>& t);
};

/// Shapes which sprites with a mask interaction are shown inside or outside of.
class Cutout : public Component {
public:
    const Sprite* sprite = nullptr;
    Vec2 size{0, 0};
    static void reflect(TypeBuilder<Cutout>& t);
};

/// Colour outline drawn around the object's sprite; fading the outline colour's alpha hides it.
class Outline : public Component {
public:
    Color color{1, 1, 1, 1};
    float width = 0.06f;  ///< world units
    static void reflect(TypeBuilder<Outline>& t);
};

}  // namespace raduga
