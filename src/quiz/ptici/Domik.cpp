/*
 * Decides whether a birdhouse takes the bird dropped on it. A drop is first offered to the bird's
 * first-answer record, and only a bird of the same colour goes further: the house is marked full,
 * the bird flies into the entrance and the controller is told. The eyes come out when the bird has
 * shrunk away, and SetColor empties the house for the next deal.
 */
#include "quiz/ptici/Domik.h"

#include "quiz/ptici/Ptichka.h"
#include "quiz/ptici/PtichkaController.h"
#include "quiz/shared/Pairs.h"

namespace raduga {

namespace {
constexpr Vec3 kZero{0, 0, 0};
constexpr float kFlyTime = 0.3f;  // into the entrance, shrinking away on the way
}  // namespace

void Domik::wake() { aus = node()->get<SoundPlayer>(); }

void Domik::onDropHere(PointerEvent& e) {
    if (droped || !e.dragged) return;
    Ptichka* ptichka = e.dragged->get<Ptichka>();
    // Recorded before the colour check, so a wrong house counts as an answer too, and before
    // droped is set, so this house is still among the open ones. Three empty houses give a chance
    // of 1/3, two give 1/2, and the last one records nothing.
    if (const PtichkaController* c = PC.get(); ptichka && !ptichka->droped && c)
        if (const int openCount = quiz::openTargets(c->massivDomikov); openCount > 1)
            ptichka->firstAnswer.answer(ptichka->color, ptichka->color == color, 1.f / static_cast<float>(openCount),
                                        "Ptici");
    if (!ptichka || ptichka->color != color) return;  // its drag end sends it back

    if (SoundPlayer* info = informaciaAus.get(); info && info->isPlaying()) info->stop();

    droped = true;
    // Marks the bird as taken, so its drag end does not start a flight home against the two tweens
    // below.
    ptichka->Accept();
    Node* slot = ptichka->node();
    const Vec3 vhod = glaza ? glaza->transform().position() : transform().position();
    Tween::move(slot, vhod, kFlyTime);
    Tween::scale(slot, kZero, kFlyTime).then(this, "PokazatGlaza");

    if (SoundPlayer* a = aus.get()) a->play();
    if (PtichkaController* c = PC.get()) c->ProveritFinish(color);
}

// Changes only the tint and the state; the colour that drops are matched against is set separately
// by the controller.
void Domik::SetColor(Color c) {
    if (SpriteView* r = spriteRenderer.get()) r->color = c;
    droped = false;
    if (Node* g = glaza.get()) g->setLive(false);
}

void Domik::PokazatGlaza() {
    if (Node* g = glaza.get()) g->setLive(true);
}

void Domik::reflect(TypeBuilder<Domik>& t) {
    t.field("color", &Domik::color)
        .field("droped", &Domik::droped)
        .field("spriteRenderer", &Domik::spriteRenderer)
        .field("PC", &Domik::PC)
        .field("informaciaAus", &Domik::informaciaAus)
        .field("glaza", &Domik::glaza)
        .field("aus", &Domik::aus);
    t.method("PokazatGlaza", &Domik::PokazatGlaza);
}

}  // namespace raduga
