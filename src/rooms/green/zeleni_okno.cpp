#include "rooms/green/zeleni_okno.h"

namespace raduga {

void zeleni_okno::start() { aus = node()->get<SoundPlayer>(); }

void zeleni_okno::PlayDraznilku() {
    if (aus) aus->play();
}

void zeleni_okno::EnableMask(int maskRule) {
    // The number comes from a clip file: a mode the renderer does not know changes nothing.
    if (maskRule < 0 || maskRule > static_cast<int>(MaskRule::OutsideMask)) return;
    const auto m = static_cast<MaskRule>(maskRule);
    for (const Ref<SpriteView>& part : lyagushka)
        if (SpriteView* r = part.get()) r->maskRule = m;
}

void zeleni_okno::reflect(TypeBuilder<zeleni_okno>& t) {
    t.field("lyagushka", &zeleni_okno::lyagushka);
    t.method("PlayDraznilku", &zeleni_okno::PlayDraznilku).method("EnableMask", &zeleni_okno::EnableMask);
}

}  // namespace raduga
