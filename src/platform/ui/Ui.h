#pragma once
// The interface canvas: drawn above the world in screen space, hit before the world.
// Children of a Canvas are laid out in canvas units: the reference screen of 1600 x 1000,
// scaled to fit the real screen (centre origin, y up, as in the world).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/script/Arg.h"

namespace raduga {

template <class T> class TypeBuilder;

class Canvas : public Component {
public:
    int sortingOrder = 0;  ///< canvases draw (and are hit) in rising order, all above the world
    Vec2 referenceSize{1600, 1000};
    /// Canvas units per screen pixel for the current screen.
    float unitsPerPixel() const;
    Vec2 screenToCanvas(Vec2 screen) const;
    static void reflect(TypeBuilder<Canvas>& t);
};

/// A rectangle on the canvas with a sprite (or a plain colour when it has none).
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    Vec2 size{100, 100};     ///< canvas units
    bool raycastTarget = true;  ///< takes taps (a fade image that lets taps through sets false)
    static void reflect(TypeBuilder<Image>& t);
};

/// One call bound in the scene: target object, method name, optional argument.
struct Binding {
    ObjRef target;
    std::string method;
    Arg arg;
    /// Runs it: a registered method of a script on the target, else nothing.
    void fire() const;
};

/// A tappable interface element (on an object with an Image) or world object (with a collider).
class Button : public Component {
public:
    bool interactable = true;
    std::vector<Binding> onClick;
    void click();  ///< fires the bindings in order
    static void reflect(TypeBuilder<Button>& t);
};

/// Tap bindings for world objects: the scene binds a click or a press on the collider to handlers.
class EventTrigger : public Component {
public:
    std::vector<Binding> onClick;
    std::vector<Binding> onDown;
    std::vector<Binding> onUp;
    static void reflect(TypeBuilder<EventTrigger>& t);
};

}  // namespace raduga
