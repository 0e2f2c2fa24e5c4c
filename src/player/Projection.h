#pragma once
// How a frame maps onto a screen of w x h pixels: the world through its main camera (orthographic,
// the height shows 2 x size units, y up), and each interface canvas (centre origin, y up). The
// renderer draws through it and the pictures made ahead for a scene are sized by it, so both ask
// for the same rasters.
#include <vector>

#include "platform/core/Transform.h"

namespace raduga {

class Camera;
class Canvas;
class Node;

class Projection {
public:
    /// Through `camera` (nullptr: a camera of the default size at the origin).
    Projection(const Camera* camera, int w, int h);
    /// A coming scene's, from its objects: its main camera's place at this one's scale (every scene
    /// sizes its camera by the screen's shape alone, and a scene not yet woken has not done so).
    /// Its main camera is chosen as the world's (Camera::mainAmong).
    Projection comingScene(const std::vector<Node*>& roots) const;

    /// World units to screen pixels.
    const Affine2& world() const { return world_; }
    /// Canvas units to screen pixels, the canvas object's own transform undone (its elements are
    /// laid out relative to it).
    Affine2 canvas(const Canvas& c) const;
    int width() const { return w_; }
    int height() const { return h_; }

private:
    Projection(const Affine2& world, int w, int h) : world_(world), w_(w), h_(h) {}
    Affine2 world_;
    int w_ = 0, h_ = 0;
};

}  // namespace raduga
