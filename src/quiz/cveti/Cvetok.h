#pragma once
// One flower slot: the child drags it to the vase of its colour; it turns once it is in.
#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/shared/FirstAnswer.h"
#include "quiz/shared/SlotDrag.h"

namespace raduga {

class Cvetok : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    quiz::FirstAnswer firstAnswer;  ///< this flower's first drop on a vase, for the parent's corner
    bool droped = false;            ///< in its vase: drags are ignored
    Ref<DrawGroup> sg;
    Vec3 startPos{0, 0, 0};  ///< world position when the current drag began
    Vec3 rowPlace{0, 0, 0};  ///< its place in the row once slid in, set by the controller
    Ref<Animator> anim;      ///< trigger "rotate": the turn in the vase

    void wake() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;

    void RotateCvetok();
    /// Its vase took it: `droped`, and the sorting lift of the drag ends.
    void Accept();

    static void reflect(TypeBuilder<Cvetok>& t);

private:
    quiz::SlotDrag drag_;
};

}  // namespace raduga
