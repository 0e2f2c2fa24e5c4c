#pragma once
// The interface canvas: drawn above the world in screen space, hit before the world.
// Children of a Canvas are laid out in canvas units: the reference screen of 1600 x 1000,
// scaled to fit the real screen (centre origin, y up, as in the world).
#include <string>
#include <vector>

#include "platform/core/Arg.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/script/Codec.h"
#include "platform/script/Script.h"

namespace raduga {

template <class T>
class TypeBuilder;

class Canvas : public Component {
public:
    int drawOrder = 0;  ///< canvases draw (and are hit) in rising order, all above the world
    Vec2 referenceSize{1600, 1000};
    /// Canvas units per screen pixel for the current screen.
    float unitsPerPixel() const;
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    static void reflect(TypeBuilder<Canvas>& t);
};

/// A rectangle on the canvas with a sprite (or a plain colour when it has none).
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    Vec2 size{100, 100};    ///< canvas units
    bool takesTaps = true;  ///< takes taps (a fade image that lets taps through sets false)
    /// The rectangle is `size` centred on the object, in the object's own frame, which nests in the
    /// Canvas object's frame, whose units are canvas units. nullptr / false when not under a canvas.
    Canvas* canvas() const;
    bool containsScreenPoint(Vec2 screen) const;
    /// Centre of the rectangle in screen pixels (where the scenario runner taps).
    Vec2 screenCenter() const;
    static void reflect(TypeBuilder<Image>& t);
};

/// One call bound in the scene: target object, method name, optional argument.
struct Binding {
    ObjRef target;
    std::string method;
    Arg arg;
    /// Runs it: a registered method of a script on the target, else nothing.
    void fire() const;
    /// Fires each in order (from a copy: a bound method may destroy the holder of the list).
    static void fireAll(const std::vector<Binding>& list);
};

/// Scene files: {"target": "/Path", "method": "OpenScene", "arg": "Main"}; "arg" may be a number,
/// true/false or a text, or {"object": "/Path"} for an object; absent or null means none.
/// Loading checks that the target carries a script with that method.
template <>
struct Codec<Binding> {
    static std::string read(const nlohmann::json& j, Binding& v, LoadContext& ctx);
    static nlohmann::json write(const Binding& v);
};

/// A tappable interface element (on an object with an Image) or world object (with a collider).
class Button : public Component, public TapHandler {
public:
    bool interactable = true;
    std::vector<Binding> whenTapped;
    void click();  ///< fires the bindings in order
    void onTap(PointerEvent&) override { click(); }
    static void reflect(TypeBuilder<Button>& t);
};

/// Every pointer interface, each passing its event on to `fire`: a component whose handlers are
/// bindings named like the events (onDragMove...) implements the interfaces through this.
struct PointerBindingHandlers : PressHandler,
                                ReleaseHandler,
                                TapHandler,
                                DragStartHandler,
                                DragHandler,
                                DragEndHandler,
                                PointerListener {
    virtual void fire(PointerKind k) = 0;
    void onPress(PointerEvent&) override { fire(PointerKind::Press); }
    void onRelease(PointerEvent&) override { fire(PointerKind::Release); }
    void onTap(PointerEvent&) override { fire(PointerKind::Tap); }
    void onDragStart(PointerEvent&) override { fire(PointerKind::DragStart); }
    void onDragMove(PointerEvent&) override { fire(PointerKind::DragMove); }
    void onDragEnd(PointerEvent&) override { fire(PointerKind::DragEnd); }
};

/// Drag bindings (onDragStart, onDragMove, onDragEnd) only watch: when the object has no other drag
/// handler, the drag also goes on to the next drag handler above it (a scroll view over its content).
/// Tap bindings for world objects: the scene binds a click or a press on the collider to handlers.
class TouchBindings : public Component, public PointerBindingHandlers {
public:
    std::vector<Binding> whenTapped;
    std::vector<Binding> whenPressed;
    std::vector<Binding> whenReleased;
    std::vector<Binding> whenDragStarts;
    std::vector<Binding> whenDragged;
    std::vector<Binding> whenDragEnds;
    static void reflect(TypeBuilder<TouchBindings>& t);

    void fire(PointerKind k) override;
    bool listens(PointerKind k) const override;

private:
    const std::vector<Binding>* bindings(PointerKind k) const;
};

class Scroller;

/// A bar whose value runs from 0 to 1; linked to a scroll view, setting it scrolls the view.
class Scrollbar : public Component {
public:
    float value() const { return value_; }
    void setValue(float v);
    float size = 0.2f;  ///< share of the bar the handle covers
    bool vertical = false;
    static void reflect(TypeBuilder<Scrollbar>& t);

private:
    friend class Scroller;
    float value_ = 0;
    ObjRef view_;  ///< the scroll view that drives and follows it
};

/// A scroll view: a finger dragging on it moves its content within the viewport, clamped at the ends.
/// The content is centred on its object; normalized position 0 shows its left (bottom) end, 1 its
/// right (top) end, as with the linked scrollbars' values.
class Scroller : public Component, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    ObjRef content;
    bool horizontal = true;
    bool vertical = false;
    Vec2 viewportSize{0, 0};  ///< canvas units; zero: the size of this object's Image
    Vec2 contentSize{0, 0};   ///< canvas units; zero: the size of the content's Image
    Ref<Scrollbar> barAcross;
    Ref<Scrollbar> barDown;

    Vec2 fraction() const { return normalized_; }
    void setFraction(Vec2 n);
    bool dragging() const { return dragging_; }

    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    static void reflect(TypeBuilder<Scroller>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    friend class Scrollbar;
    Vec2 range() const;  ///< how far the content can travel, canvas units
    void link();
    void apply();
    Vec2 normalized_{0, 1};
    bool dragging_ = false;
};

}  // namespace raduga
