#pragma once
// The parent area on a bare stage: the gate and the rate window made from their templates, and an
// asking object that records the calls it gets by name.
#include <string>
#include <vector>

#include "menus/OkoshkoOcenit.h"
#include "menus/ParentControl.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/Assets.h"
#include "support/FrameFixture.h"

namespace raduga::test {

/// Records "ProshliControl", "NajaliOcenit" and "ProshliProverku" as they arrive.
struct CallRecorder : Script {
    static inline std::vector<std::string> calls;
    void ProshliControl() { calls.push_back("ProshliControl"); }
    void NajaliOcenit() { calls.push_back("NajaliOcenit"); }
    void ProshliProverku() { calls.push_back("ProshliProverku"); }
    static void reflect(TypeBuilder<CallRecorder>& t) {
        t.method("ProshliControl", &CallRecorder::ProshliControl).method("NajaliOcenit", &CallRecorder::NajaliOcenit);
        t.method("ProshliProverku", &CallRecorder::ProshliProverku);
    }
};

/// A world object that records the drops it receives, and one that can be dragged.
struct DropRecorder : Script, DropHandler {
    static inline int drops = 0;
    void onDropHere(PointerEvent&) override { ++drops; }
    static void reflect(TypeBuilder<DropRecorder>&) {}
};
struct DraggablePiece : Script, DragStartHandler, DragHandler, DragEndHandler {
    void onDragStart(PointerEvent&) override {}
    void onDragMove(PointerEvent&) override {}
    void onDragEnd(PointerEvent&) override {}
    static void reflect(TypeBuilder<DraggablePiece>&) {}
};

struct ParentStage : GameRuntime {
    Node* asker = nullptr;
    ParentStage() {
        Registry::instance().add<CallRecorder>("CallRecorder");
        Registry::instance().add<DropRecorder>("DropRecorder");
        Registry::instance().add<DraggablePiece>("DraggablePiece");
        CallRecorder::calls.clear();
        DropRecorder::drops = 0;
        Objects::create("Camera")->add<Camera>();
        asker = Objects::create("Asker");
        asker->add<CallRecorder>();
    }
    /// A copy of assets/templates/NAME.json, started.
    Node* place(const char* name) {
        const Template* t = rt->assets().get<Template>(name);
        Node* o = t ? Objects::spawn(t) : nullptr;
        frames(1);
        return o;
    }
    FixedClock& clock() { return static_cast<FixedClock&>(*rt->services().clock); }
    void tap(Node* o) {
        Vec2 at = rt->pointer().screenPointOf(*o);
        rt->input().queue({InputEvent::Kind::Press, 0, at});
        frames(1);
        rt->input().queue({InputEvent::Kind::Release, 0, at});
        frames(1);
    }
};

}  // namespace raduga::test
