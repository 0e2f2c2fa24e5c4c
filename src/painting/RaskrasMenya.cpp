#include "painting/RaskrasMenya.h"

#include "painting/KistiController.h"

namespace raduga {

void RaskrasMenya::reflect(TypeBuilder<RaskrasMenya>& t) {
    t.field("kistColor", &RaskrasMenya::kistColor);
    t.field("moyCvet", &RaskrasMenya::moyCvet);
    t.field("raskrashen", &RaskrasMenya::raskrashen);
    t.field("startColor", &RaskrasMenya::startColor);
    t.method("Ochistit", &RaskrasMenya::Ochistit);
}

void RaskrasMenya::wake() {
    // Taken when the region first wakes, so a region of a picture shown later still has its own.
    if (auto* sr = node()->get<SpriteView>()) startColor = sr->color;
}

Node* RaskrasMenya::overlay() const {
    const auto& kids = node()->children();
    return kids.empty() ? nullptr : kids.front();
}

void RaskrasMenya::onPress(PointerEvent&) {
    KistiController* k = KistiController::instance.get();
    if (!k || raskrashen || k->tekCvet != kistColor) return;

    raskrashen = true;
    Node* self = node();
    Node* kid = overlay();
    // A refresh may still be fading this region back; its tweens would undo the new colour.
    Tween::cancel(self);
    if (kid) Tween::cancel(kid);
    Tween::color(self, moyCvet, kColourTime);
    if (kid) Tween::alpha(kid, 0, kOverlayOutTime);
    Tween::outlineAlpha(self, 0, kColourTime);

    k->ProveritFinish(self);
}

void RaskrasMenya::Ochistit() {
    Node* self = node();
    Node* kid = overlay();
    // Stop a colouring still under way, or it would finish after the clearing and win.
    Tween::cancel(self);
    if (kid) Tween::cancel(kid);
    Tween::color(self, startColor, kClearTime);
    if (kid) Tween::alpha(kid, 1, kOverlayInTime);
    raskrashen = false;
    Tween::outlineAlpha(self, 1, kClearTime);
}

}  // namespace raduga
