#include "rooms/green/zeleni_okno.h"

namespace raduga {

void zeleni_okno::start() { aus = gameObject()->get<AudioSource>(); }

void zeleni_okno::PlayDraznilku() {
    if (aus) aus->play();
}

void zeleni_okno::EnableMask(int maskInteraction) {
    // The number comes from a clip file: a mode the renderer does not know changes nothing.
    if (maskInteraction < 0 || maskInteraction > static_cast<int>(MaskInteraction::VisibleOutsideMask)) return;
    const auto m = static_cast<MaskInteraction>(maskInteraction);
    for (const Ref<SpriteRenderer>& part : lyagushka)
        if (SpriteRenderer* r = part.get()) r->maskInteraction = m;
}

void zeleni_okno::reflect(TypeBuilder<zeleni_okno>& t) {
    t.field("lyagushka", &zeleni_okno::lyagushka);
    t.method("PlayDraznilku", &zeleni_okno::PlayDraznilku).method("EnableMask", &zeleni_okno::EnableMask);
}

}  // namespace raduga
