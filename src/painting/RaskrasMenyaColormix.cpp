#include "painting/RaskrasMenyaColormix.h"

#include "painting/ColormixKistiController.h"

namespace raduga {

void RaskrasMenyaColormix::reflect(TypeBuilder<RaskrasMenyaColormix>& t) {
    t.field("kistColor1", &RaskrasMenyaColormix::kistColor1);
    t.field("kistColor2", &RaskrasMenyaColormix::kistColor2);
    t.field("kistMyColor", &RaskrasMenyaColormix::kistMyColor);
    t.field("cvet1", &RaskrasMenyaColormix::cvet1);
    t.field("cvet2", &RaskrasMenyaColormix::cvet2);
    t.field("moyCvet", &RaskrasMenyaColormix::moyCvet);
    t.field("raskrashen", &RaskrasMenyaColormix::raskrashen);
    t.field("cvet1raskrashen", &RaskrasMenyaColormix::cvet1raskrashen);
    t.field("cvet2raskrashen", &RaskrasMenyaColormix::cvet2raskrashen);
    t.field("startColor", &RaskrasMenyaColormix::startColor);
    t.method("Ochistit", &RaskrasMenyaColormix::Ochistit);
}

void RaskrasMenyaColormix::wake() {
    // Taken when the region first wakes, so a region of a picture shown later still has its own.
    if (auto* sr = node()->get<SpriteView>()) startColor = sr->color;
}

// One colour tween and one outline tween at a time: a new touch or a refresh replaces the one
// under way instead of racing it, and neither stops the other.
void RaskrasMenyaColormix::colourTo(Color c, float seconds) {
    Tween::cancel(colourTween);
    colourTween = Tween::color(node(), c, seconds).id();
}

void RaskrasMenyaColormix::outlineTo(float alpha, float seconds) {
    Tween::cancel(outlineTween);
    outlineTween = Tween::outlineAlpha(node(), alpha, seconds).id();
}

void RaskrasMenyaColormix::onPress(PointerEvent&) {
    ColormixKistiController* k = ColormixKistiController::instance.get();
    if (!k || raskrashen) return;
    const MyColors paint = k->tekCvet;
    if (paint == kistColor1) {
        if (cvet2raskrashen) {
            finish();
        } else {
            cvet1raskrashen = true;
            colourTo(cvet1, kTintTime);
        }
    }
    // Finished by the first paint, the region takes nothing more from this touch.
    if (!raskrashen && paint == kistColor2) {
        if (cvet1raskrashen) {
            finish();
        } else {
            cvet2raskrashen = true;
            colourTo(cvet2, kTintTime);
        }
    }
}

void RaskrasMenyaColormix::finish() {
    raskrashen = true;
    colourTo(moyCvet, kFinishTime);
    outlineTo(0, kFinishTime);
    if (ColormixKistiController* k = ColormixKistiController::instance.get()) k->ProveritFinish(kistMyColor, node());
}

void RaskrasMenyaColormix::Ochistit() {
    colourTo(startColor, kClearTime);
    outlineTo(1, kClearTime);
    raskrashen = false;
    cvet1raskrashen = false;
    cvet2raskrashen = false;
}

}  // namespace raduga
