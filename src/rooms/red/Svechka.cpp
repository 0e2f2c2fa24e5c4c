#include "rooms/red/Svechka.h"

namespace raduga {

void Svechka::wake() { anim = node()->get<Animator>(); }

// Each switch flips on its own, so a scene that starts them alike keeps them alike.
void Svechka::NajaliSvechku() {
    if (SpriteView* f = ogon.get()) f->setEnabled(!f->enabled());
    if (SpriteView* s = ten.get()) s->setEnabled(!s->enabled());
    if (anim) anim->setEnabled(!anim->enabled());
}

void Svechka::reflect(TypeBuilder<Svechka>& t) {
    t.field("ogon", &Svechka::ogon).field("ten", &Svechka::ten);
    t.method("NajaliSvechku", &Svechka::NajaliSvechku);
}

}  // namespace raduga
