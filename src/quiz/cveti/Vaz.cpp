/*
 * Judges a flower dropped on this vase: the attempt is recorded first, then a wrong colour is left
 * alone, while a right one is locked in, flown into place and reported to the controller.
 */
#include "quiz/cveti/Vaz.h"

#include "quiz/cveti/Cvetok.h"
#include "quiz/cveti/CvetokController.h"
#include "quiz/shared/Pairs.h"

namespace raduga {

namespace {
constexpr Vec3 kAboveVase{0, 2, 0};  // the flower's place above the vase's centre: its stem in the vase
constexpr float kFlyTime = 0.4f;
}  // namespace

void Vaz::wake() { aus = node()->get<SoundPlayer>(); }

void Vaz::onDropHere(PointerEvent& e) {
    if (droped || !e.dragged) return;
    Cvetok* cvetok = e.dragged->get<Cvetok>();
    // Recorded before the colour check so that wrong drops count too. Three open vases pass a
    // chance of 1/3; with one left there is no choice to judge, so nothing is recorded.
    if (const CvetokController* c = CC.get(); cvetok && !cvetok->droped && c)
        if (const int openCount = quiz::openTargets(c->massivVaz); openCount > 1)
            cvetok->firstAnswer.answer(cvetok->color, cvetok->color == color, 1.f / static_cast<float>(openCount),
                                       "Cveti");
    if (!cvetok || cvetok->color != color) return;  // its drag end sends it back

    if (SoundPlayer* info = informaciaAus.get(); info && info->isPlaying()) info->stop();
    if (SoundPlayer* a = aus.get()) a->play();

    droped = true;
    // Marks the flower as dropped, which makes its onDragEnd skip the return to the row.
    cvetok->Accept();
    Tween::move(cvetok->node(), transform().position() + kAboveVase, kFlyTime);
    cvetok->RotateCvetok();
    if (CvetokController* c = CC.get()) c->ProveritFinish(color);
}

void Vaz::reflect(TypeBuilder<Vaz>& t) {
    t.field("color", &Vaz::color)
        .field("droped", &Vaz::droped)
        .field("CC", &Vaz::CC)
        .field("informaciaAus", &Vaz::informaciaAus)
        .field("aus", &Vaz::aus);
}

}  // namespace raduga
