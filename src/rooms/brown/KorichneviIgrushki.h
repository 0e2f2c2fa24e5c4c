#pragma once
// Tidying the toys away: one script for the toys and for their shadows (the drop targets). A toy
// fits only the shadow with its number and stays there. The carrot teases the hamster while it is
// carried; the plane's first flight of the visit brings the mouse with the parachute.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class korich_gnom;

class KorichneviIgrushki : public Script,
                           public DragStartHandler,
                           public DragHandler,
                           public DragEndHandler,
                           public DropHandler {
public:
    bool etoTen = false;
    bool droped = false;
    int nomerIgrushki = 0;
    bool etoMorkovka = false;
    Ref<Animator> xomyakAnim;
    bool etoSamolet = false;
    ObjRef mishSparashutom;  ///< hidden until the plane's first flight; has its own controller
    ObjRef mishFinish;       ///< where the parachute mouse lands
    Ref<SoundPlayer> mishAus;
    Ref<SoundPlayer> shpionAus;
    Ref<korich_gnom> gnom_script;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onDropHere(PointerEvent& e) override;

    /// Where the toy stood before its first frame.
    Vec3 home() const { return startPos; }
    static void reflect(TypeBuilder<KorichneviIgrushki>& t);

private:
    void mouseComes();

    SpriteView* sr = nullptr;
    SoundPlayer* aus = nullptr;  // a toy: the failed drop; a shadow: the match
    Vec3 startPos;
    bool ujeBilMish = false;
    bool vRuke = false;  // this drag was taken up (the toy was free when it began)
    raduga::SortingLift lift;
};

}  // namespace raduga
