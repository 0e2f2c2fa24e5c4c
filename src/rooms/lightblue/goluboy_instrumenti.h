#pragma once
// The shape puzzle: one script for the pieces and for their shadows (the drop targets).
// A piece fits only the shadow with its number; a matched pair stays matched for the visit.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class goluboy_ulitka;
class goluboy_xomyak;
class goluboy_gnom;

class goluboy_instrumenti : public Script,
                            public DragStartHandler,
                            public DragHandler,
                            public DragEndHandler,
                            public DropHandler {
public:
    bool etoTen = false;
    bool droped = false;
    int nomerIgrushki = 0;
    bool nadoPerevernut = false;
    float ugolPovorota = 0;
    bool ulitka = false;
    Ref<goluboy_ulitka> ulitka_script;
    Ref<SoundPlayer> aus;  ///< a piece: the failed drop; a shadow: the match
    Ref<goluboy_xomyak> xomyak_script;
    Ref<goluboy_gnom> gnom_script;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onDropHere(PointerEvent& e) override;
    void VernuliNaMesto();

    /// Where the piece lies before its first frame, and its angle then (0 to 360).
    Vec3 home() const { return startPos; }
    float homeAngle() const { return startUgol; }
    static void reflect(TypeBuilder<goluboy_instrumenti>& t);

private:
    Vec3 startPos;
    float startUgol = 0;
    SpriteView* sr = nullptr;
    bool vRuke = false;  // this drag was taken up (the piece was free when it began)
    raduga::SortingLift lift;
};

}  // namespace raduga
