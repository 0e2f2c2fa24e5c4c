#pragma once
// Underpants and the places they hang on: one script for both. Underpants fly back to where
// their drag began unless a place takes them; a place takes any pair, any number of times.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class sini_trusi : public Script,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    bool etoTrusi = false;  ///< false: a place
    bool droped = false;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onDrop(PointerEvent& e) override;
    void VernutSortingOrder();
    static void reflect(TypeBuilder<sini_trusi>& t);

private:
    Vec3 startPos;
    SpriteRenderer* sr = nullptr;
    Vec3 globalMousePos;
    AudioSource* aus = nullptr;
    bool vRuke = false;  // this pair's drag was taken up
    ObjRef mesto;        // the place this pair hangs on, if any
    rooms::SortingLift lift;
};

}  // namespace raduga
