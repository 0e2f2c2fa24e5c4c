/*
 * Turns a pointer event into a world point, falling back to raw screen coordinates without a
 * camera.
 */
#include "conventions/Pointer.h"

namespace raduga {

Vec3 pointerToWorld(const PointerEvent& e) {
    const Camera* cam = e.pressCamera ? e.pressCamera : Camera::main();
    if (!cam) return {e.position.x, e.position.y, 0};
    Vec3 w = cam->screenToWorld(e.position, 0);
    return {w.x, w.y, 0};
}

}  // namespace raduga
