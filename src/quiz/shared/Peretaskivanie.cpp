#include "quiz/shared/Peretaskivanie.h"

namespace raduga::quiz {

Vec3 TochkaUkazatelya(const PointerEvent& e) {
    const Camera* cam = e.pressCamera ? e.pressCamera : Camera::main();
    if (!cam) return {e.position.x, e.position.y, 0};
    const Vec3 w = cam->screenToWorld(e.position, 0);
    return {w.x, w.y, 0};
}

void Peretaskivanie::nachalo(Node& slot, DrawGroup* sg, Vec3& startPos, const PointerEvent& e) {
    // Caught again on its way back: the flight back would pull it out of the finger, the slot is
    // still lifted from the last drag, and home is still where that drag began (not the point in
    // mid-air where the finger caught it).
    const bool vPolete = vozvrat_ && Tween::exists(vozvrat_);
    if (vozvrat_) Tween::cancel(vozvrat_);
    vozvrat_ = 0;
    idet_ = true;
    if (!vPolete) {
        startPos = slot.transform().position();
        if (sg) sg->drawOrder += kPodyomPriPeretaskivanii;
    }
    slot.transform().setPosition(TochkaUkazatelya(e));
}

void Peretaskivanie::dvijenie(Node& slot, const PointerEvent& e) const {
    if (idet_) slot.transform().setPosition(TochkaUkazatelya(e));
}

void Peretaskivanie::konec(Node& slot, DrawGroup* sg, Vec3 startPos) {
    if (!idet_) return;
    idet_ = false;
    // Lowered once it is back: lowered at once, a flower flying home from a vase of another colour
    // would pass behind that vase.
    Ref<DrawGroup> gruppa(sg);
    vozvrat_ = Tween::move(&slot, startPos, kVozvrat)
                   .curve(Ease::OutBack)
                   .then([gruppa] {
                       if (DrawGroup* g = gruppa.get()) g->drawOrder -= kPodyomPriPeretaskivanii;
                   })
                   .id();
}

void Peretaskivanie::prinyat(DrawGroup* sg) {
    if (idet_ && sg) sg->drawOrder -= kPodyomPriPeretaskivanii;
    idet_ = false;
}

}  // namespace raduga::quiz
