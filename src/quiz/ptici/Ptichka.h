#pragma once
// One bird slot: the child drags it to the house of its colour.
#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/shared/FirstAnswer.h"
#include "quiz/shared/SlotDrag.h"

namespace raduga {

class Ptichka : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    quiz::FirstAnswer firstAnswer;  ///< this bird's first drop on a house, for the parent's corner
    bool droped = false;            ///< in its house: drags are ignored
    Vec3 startPos{0, 0, 0};         ///< world position when the current drag began
    Ref<DrawGroup> sg;

    void wake() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;

    /// Its house took it: `droped`, and the sorting lift of the drag ends.
    void Accept();

    static void reflect(TypeBuilder<Ptichka>& t);

private:
    quiz::SlotDrag drag_;
};

}  // namespace raduga
