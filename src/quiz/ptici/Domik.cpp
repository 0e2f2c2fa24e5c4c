/*
 * Settles a drop on a birdhouse and resets the house for each deal. A bird of the right colour
 * locks the house, flies into the entrance while shrinking to nothing, and the eyes appear when
 * that tween completes. SetColor undoes this before the next deal.
 */
#include "quiz/ptici/Domik.h"

#include "quiz/ptici/Ptichka.h"
#include "quiz/ptici/PtichkaController.h"

namespace raduga {

namespace {
constexpr Vec3 kNol{0, 0, 0};
constexpr float kPolet = 0.3f;  // into the entrance, shrinking away on the way
}  // namespace

void Domik::awake() { aus = gameObject()->get<AudioSource>(); }

void Domik::onDrop(PointerEvent& e) {
    if (droped || !e.pointerDrag) return;
    Ptichka* ptichka = e.pointerDrag->get<Ptichka>();
    // Comes before the colour test so that a wrong house is recorded as an answer too.
    if (ptichka && !ptichka->droped) ptichka->pervyiOtvet.otvet(ptichka->color, ptichka->color == color);
    if (!ptichka || ptichka->color != color) return;  // its drag end sends it back

    if (AudioSource* info = informaciaAus.get(); info && info->isPlaying()) info->stop();

    droped = true;
    ptichka->Prinyat();
    GameObject* slot = ptichka->gameObject();
    // Without an eyes object the bird flies to the house's own position.
    const Vec3 vhod = glaza ? glaza->transform().position() : transform().position();
    Tween::move(slot, vhod, kPolet);
    Tween::scale(slot, kNol, kPolet).setOnComplete(this, "PokazatGlaza");

    if (AudioSource* a = aus.get()) a->play();
    if (PtichkaController* c = PC.get()) c->ProveritFinish(color);
}

// Changes only the tint; the colour that onDrop compares is set separately by the controller.
void Domik::SetColor(Color c) {
    if (SpriteRenderer* r = spriteRenderer.get()) r->color = c;
    droped = false;
    if (GameObject* g = glaza.get()) g->setActive(false);
}

// onDrop gives this method's name to the tween as a string, so the two spellings must stay equal.
void Domik::PokazatGlaza() {
    if (GameObject* g = glaza.get()) g->setActive(true);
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
