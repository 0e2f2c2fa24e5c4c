#pragma once
// Dress-up pieces for the gnome and the parrot, and the two drop targets that wear them.
// One script for both: a target has etoTen set and never moves itself.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

enum class TipIgrushki { Ochki, Usi, Galstuk, Shlyapa };

class Krasni_Igrushki : public Script,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    Vec3 posOnGnom;
    bool etoTen = false;
    bool etoPopugay = false;
    TipIgrushki tipIgrushki = TipIgrushki::Ochki;
    Ref<Animator> popugAnim;
    bool droped = false;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onDrop(PointerEvent& e) override;

    /// The piece's world position before its first frame, where it flies back to.
    Vec3 home() const { return startPos; }
    static void reflect(TypeBuilder<Krasni_Igrushki>& t);

private:
    bool movable() const { return !etoTen && !droped; }
    void sendHome();
    SpriteRenderer* sr = nullptr;
    AudioSource* aus = nullptr;
    Vec3 startPos;
    ObjRef homeParent;
    rooms::SortingLift lift;
};

}  // namespace raduga

RADUGA_ENUM(raduga::TipIgrushki, "Ochki", "Usi", "Galstuk", "Shlyapa");
