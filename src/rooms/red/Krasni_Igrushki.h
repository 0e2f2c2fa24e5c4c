#pragma once
// Dress-up pieces for the gnome and the parrot, and the two drop targets that wear them.
// One script for both: a target has etoTen set and never moves itself.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

enum class TipIgrushki { Ochki, Usi, Galstuk, Shlyapa };

class Krasni_Igrushki : public Script,
                        public DragStartHandler,
                        public DragHandler,
                        public DragEndHandler,
                        public DropHandler {
public:
    Vec3 posOnGnom;
    bool etoTen = false;
    bool etoPopugay = false;
    TipIgrushki tipIgrushki = TipIgrushki::Ochki;
    Ref<Animator> popugAnim;
    bool droped = false;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onDropHere(PointerEvent& e) override;

    /// The piece's world position before its first frame, where it flies back to.
    Vec3 home() const { return startPos; }
    static void reflect(TypeBuilder<Krasni_Igrushki>& t);

private:
    bool movable() const { return !etoTen && !droped; }
    void sendHome();
    SpriteView* sr = nullptr;
    SoundPlayer* aus = nullptr;
    Vec3 startPos;
    ObjRef homeParent;
    raduga::SortingLift lift;
};

}  // namespace raduga

RADUGA_ENUM(raduga::TipIgrushki, "Ochki", "Usi", "Galstuk", "Shlyapa");
