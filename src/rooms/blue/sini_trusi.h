#pragma once
// Underpants and the places they hang on: one script for both. Underpants fly back to where
// their drag began unless a place takes them; a place takes any pair, any number of times.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class sini_trusi : public Script,
                   public DragStartHandler,
                   public DragHandler,
                   public DragEndHandler,
                   public DropHandler {
public:
    bool etoTrusi = false;  ///< false: a place
    bool droped = false;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onDropHere(PointerEvent& e) override;
    void VernutSortingOrder();
    static void reflect(TypeBuilder<sini_trusi>& t);

private:
    Vec3 startPos;
    SpriteView* sr = nullptr;
    Vec3 globalMousePos;
    SoundPlayer* aus = nullptr;
    bool vRuke = false;       // this pair's drag was taken up
    ObjRef hangsOn;           // the place this pair hangs on, if any
    ObjRef hungOnBeforeDrag;  // the place this pair hung on when its drag began
    raduga::SortingLift lift;
};

}  // namespace raduga
