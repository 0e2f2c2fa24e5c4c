#pragma once
// Orthographic camera: the world seen through it and the conversion from screen pixels.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace raduga {

class World;
class Node;

template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    float orthographicSize = 5;  ///< half the visible height, world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;  ///< cameras draw in rising depth

    /// Width over height of the screen it draws to.
    float aspect() const;
    /// Screen pixels (origin bottom-left) to a world point at depth z.
    Vec3 screenToWorld(Vec2 screen, float z = 0) const;
    Vec2 worldToScreen(Vec3 world) const;

    /// The camera that draws the world: the one tagged "PrimaryCamera", else the first enabled one.
    static Camera* main();
    /// The same, among the objects of `world`.
    static Camera* mainOf(const World& world);
    /// The same, among `roots` and everything under them (a scene built but not woken).
    static Camera* mainAmong(const std::vector<Node*>& roots);
    static void reflect(TypeBuilder<Camera>& t);

    /// A camera on no object that sees the screen of `world`'s game: the stand-in at the origin
    /// when a scene has no camera.
    explicit Camera(const World* detachedWorld = nullptr) : detached_(detachedWorld) {}
    const World* detachedWorld() const { return detached_; }

private:
    const World* detached_;
};

}  // namespace raduga
