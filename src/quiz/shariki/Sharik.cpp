/*
 * Passes a tap on one sharik to its controller and gives it calls to set the picture, fire the
 * error animation and play the sound. It does not judge the tap itself. The components are looked
 * up in wake, and a call that finds its component missing skips that effect.
 */
#include "quiz/shariki/Sharik.h"

#include "quiz/shariki/SharikiController.h"

namespace raduga {

void Sharik::wake() {
    sr = node()->get<SpriteView>();
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void Sharik::onTap(PointerEvent&) {
    if (SharikiController* c = sc.get()) c->NajaliNaSharik(this);
}

// The tint is only stored in sharColor; the view gets the sprite alone. Before wake has found the
// view, the sprite is not applied.
void Sharik::InitSharik(MyColors mc, Color c, const Sprite* s) {
    color = mc;
    sharColor = c;
    if (SpriteView* r = sr.get()) r->sprite = s;
}

void Sharik::PlayError() {
    if (Animator* a = anim.get()) a->fire("error");
}

void Sharik::PlayPop(float delay) {
    if (SoundPlayer* a = aus.get()) a->playAfter(delay);
}

void Sharik::reflect(TypeBuilder<Sharik>& t) {
    t.field("color", &Sharik::color)
        .field("sharColor", &Sharik::sharColor)
        .field("sc", &Sharik::sc)
        .field("sr", &Sharik::sr)
        .field("anim", &Sharik::anim)
        .field("aus", &Sharik::aus);
    t.method("PlayError", &Sharik::PlayError).method("PlayPop", &Sharik::PlayPop);
}

}  // namespace raduga
