#pragma once
// Base of the game's scripts: the hooks the runtime calls, timed sequences and scheduled calls.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/time/Sequence.h"

namespace raduga {

class BodyShape;
class WorldHost;
struct PointerEvent;

class Script : public Component {
public:
    // Life cycle. wake: when the object is first active (components looked up "on creation").
    // start: once, before the script's first update. onRemoved: when the object goes.
    virtual void wake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void physicsUpdate() {}
    virtual void onSwitchOn() {}
    virtual void onSwitchOff() {}
    virtual void onRemoved() {}

    // Contacts between trigger colliders, delivered after each physics step to both objects.
    virtual void onZoneEnter(BodyShape& /*other*/) {}
    virtual void onZoneStay(BodyShape& /*other*/) {}
    virtual void onZoneExit(BodyShape& /*other*/) {}

    // Timed sequences: run at once up to their first wait, then frame by frame; end with the object.
    SequenceId startSequence(Sequence seq, std::string name = {});
    /// Starts the registered sequence method of that name (with its argument); 0 when none.
    SequenceId startSequence(std::string_view methodName, const Arg& arg = {});
    void stopSequence(SequenceId id);
    /// Stops every sequence of this script started under that name.
    void stopSequence(std::string_view name);
    void stopAllSequences();

    // Scheduled calls of a registered method by name.
    void callLater(std::string_view method, float delaySeconds);
    void callEvery(std::string_view method, float delaySeconds, float repeatSeconds);
    void cancelCalls(std::string_view method);
    void cancelCalls();
    bool callPending(std::string_view method) const;

    /// Calls a registered method of this script by name; false when it has none.
    bool call(std::string_view method, const Arg& arg = {}) override;

private:
    friend class World;
    friend class Runtime;
    friend class Node;
    /// The game that runs this script: the one that owns its object.
    WorldHost& worldHost() const;
    void onAttach() override;
    void onObjectWake() override;
    void onObjectDestroy() override;
    bool started_ = false;
    std::size_t slot_ = 0;  // place in the runtime's script list
    bool awoken_ = false;

protected:
    void onEffectiveEnableChanged(bool nowOn) override;
    bool readyToEnable() const override { return awoken_; }
};

// Pointer interfaces: a script implements the ones it wants; routing finds them by type.
struct PointerEvent {
    int finger = 0;
    Vec2 position;                        ///< screen pixels, origin bottom-left
    Vec2 pressAt;                         ///< where the press began
    Vec2 delta;                           ///< movement since the last event, pixels
    class Camera* pressCamera = nullptr;  ///< the camera through which the press was registered
    Node* dragged = nullptr;              ///< the object being dragged, during drop
    bool dragging = false;
};

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void onPress(PointerEvent& e) = 0;
};
struct ReleaseHandler {
    virtual ~ReleaseHandler() = default;
    virtual void onRelease(PointerEvent& e) = 0;
};
struct TapHandler {
    virtual ~TapHandler() = default;
    virtual void onTap(PointerEvent& e) = 0;
};
struct DragStartHandler {
    virtual ~DragStartHandler() = default;
    virtual void onDragStart(PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDragMove(PointerEvent& e) = 0;
};
struct DragEndHandler {
    virtual ~DragEndHandler() = default;
    virtual void onDragEnd(PointerEvent& e) = 0;
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDropHere(PointerEvent& e) = 0;
};

/// The pointer events, one per handler interface above.
enum class PointerKind { Press, Release, Tap, DragStart, DragMove, DragEnd, Drop };

/// Implemented by a component whose pointer handlers are bindings a scene sets: it takes only the
/// kinds it has bindings for, and its drag handlers only watch (the drag goes on to the next drag
/// handler above it as well).
struct PointerListener {
    virtual ~PointerListener() = default;
    virtual bool listens(PointerKind k) const = 0;
};

}  // namespace raduga
