#pragma once
// Base of the game's scripts: the hooks the runtime calls, timed sequences and scheduled calls.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

namespace raduga {

class Collider2D;
class Runtime;
struct PointerEvent;

class Script : public Component {
public:
    // Life cycle. awake: when the object is first active (components looked up "on creation").
    // start: once, before the script's first update. onDestroy: when the object goes.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Contacts between trigger colliders, delivered after each physics step to both objects.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}

    // Timed sequences: run at once up to their first wait, then frame by frame; end with the object.
    SequenceId startSequence(Sequence seq, std::string name = {});
    /// Starts the registered sequence method of that name (with its argument); 0 when none.
    SequenceId startSequence(std::string_view methodName, const Arg& arg = {});
    void stopSequence(SequenceId id);
    /// Stops every sequence of this script started under that name.
    void stopSequence(std::string_view name);
    void stopAllSequences();

    // Scheduled calls of a registered method by name.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    /// Calls a registered method of this script by name; false when it has none.
    bool call(std::string_view method, const Arg& arg = {});

private:
    friend class World;
    friend class Runtime;
    friend class GameObject;
    /// The game that runs this script: the one that owns its object.
    Runtime& owningRuntime() const;
    bool started_ = false;
    std::size_t slot_ = 0;  // place in the runtime's script list
    bool awoken_ = false;

protected:
    void onEffectiveEnableChanged(bool nowOn) override;
    bool readyToEnable() const override { return awoken_; }
};

// Pointer interfaces: a script implements the ones it wants; routing finds them by type.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;                        ///< screen pixels, origin bottom-left
    Vec2 pressPosition;                   ///< where the press began
    Vec2 delta;                           ///< movement since the last event, pixels
    class Camera* pressCamera = nullptr;  ///< the camera through which the press was registered
    GameObject* pointerDrag = nullptr;    ///< the object being dragged, during drop
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEvent& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEvent& e) = 0;
};

/// The pointer events, one per handler interface above.
enum class PointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };

/// Implemented by a component whose pointer handlers are bindings a scene sets: it takes only the
/// kinds it has bindings for, and its drag handlers only watch (the drag goes on to the next drag
/// handler above it as well).
struct IPointerBindings {
    virtual ~IPointerBindings() = default;
    virtual bool listens(PointerKind k) const = 0;
};

}  // namespace raduga
