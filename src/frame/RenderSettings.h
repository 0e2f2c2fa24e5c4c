#pragma once
// One-step rendering settings made before the object's first frame.
#include "platform/Api.h"

namespace raduga {

/// Draws the trail of its object above the sprites of the scene.
class TrailRendererControl : public Script {
public:
    void start() override;
    static void reflect(TypeBuilder<TrailRendererControl>&) {}
};

/// Asks the sprite renderer of its object to cast and receive shadows.
class shadowtest : public Script {
public:
    void start() override;
    static void reflect(TypeBuilder<shadowtest>&) {}
};

}  // namespace raduga
