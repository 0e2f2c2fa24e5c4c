/*
 * Starts the scale tweens, sounds and colours that carry a row of frames through a round of
 * RamkiIgra. Nothing here waits or keeps state: the game's sequences time themselves by the
 * header's pauses and VremyaUhodaRamok. Null frames are passed over without shifting the delays of
 * the rest.
 */
#include "quiz/frukti/Ramki.h"

#include "quiz/shared/Label.h"
#include "quiz/shared/Shuffle.h"

namespace raduga::quiz {

namespace {
constexpr Vec3 kNol{0, 0, 0};
constexpr Vec3 kEdinica{1, 1, 1};
constexpr Vec3 kPodskok{0.8f, 0.8f, 0};
constexpr float kRost = 0.4f;
constexpr float kShag = 0.2f;  // one picture every 0.2 s
constexpr float kRostNadpisi = 0.8f;
constexpr float kPodskokVremya = 0.2f;
}  // namespace

void PokazatKartinki(const std::vector<Ref<RamkaFrukta>>& ramki) {
    for (std::size_t i = 0; i < ramki.size(); ++i) {
        RamkaFrukta* r = ramki[i].get();
        if (!r) continue;
        const float zaderjka = kShag * static_cast<float>(i);
        if (Node* k = r->kartinka.get()) Tween::scale(k, kEdinica, kRost).curve(Ease::OutBack).after(zaderjka);
        r->PlayPop(zaderjka);
    }
}

void UbratKartinki(const std::vector<Ref<RamkaFrukta>>& ramki) {
    for (std::size_t i = 0; i < ramki.size(); ++i)
        if (RamkaFrukta* r = ramki[i].get(); r && r->kartinka)
            Tween::scale(r->kartinka.get(), kNol, kRost).curve(Ease::InBack).after(kShag * static_cast<float>(i));
}

// Scales the whole frame node, not just the picture inside it. RamkiIgra calls it after the last
// deal only, and no function here grows a frame back.
void UbratRamki(const std::vector<Ref<RamkaFrukta>>& ramki) {
    for (std::size_t i = 0; i < ramki.size(); ++i)
        if (RamkaFrukta* r = ramki[i].get())
            Tween::scale(r->node(), kNol, kRost).curve(Ease::InBack).after(kShag * static_cast<float>(i));
}

// Six frames give 0.2 × 5 + 0.4 = 1.4 s, which RamkiIgra waits out before the finale.
float VremyaUhodaRamok(std::size_t n) { return n == 0 ? 0.f : kShag * static_cast<float>(n - 1) + kRost; }

// obvodkaSceny belongs to the caller and is passed on by reference, so what it holds lasts from
// deal to deal.
void PokazatNadpis(Text* t, const std::string& text, Color cvet, std::optional<Color>& obvodkaSceny) {
    if (!t) return;
    Tween::scale(t->node(), kEdinica, kRostNadpisi).curve(Ease::OutBack);
    t->text = text;
    tintLabel(*t, cvet, obvodkaSceny);
}

void UbratNadpis(Text* t) {
    if (t) Tween::scale(t->node(), kNol, kUhodNadpisi).curve(Ease::InBack);
}

void PrinyatNajatie(RamkaFrukta& r, SoundPlayer* buttonAus) {
    if (buttonAus) buttonAus->play();
    if (SpriteView* s = r.ramkaSR.get()) s->color = kJeltaya;
    // From full size: a picture tapped while it is still growing in would otherwise bounce back to
    // the part-grown scale it had at the tap and stay that small.
    if (Node* k = r.kartinka.get()) {
        Tween::cancel(k);
        // One pingPong return makes 0.2 s down and 0.2 s back, finished well inside the
        // kPauzaOtveta second.
        Tween::scale(k, kPodskok, kPodskokVremya).pingPong(1).from(kEdinica);
    }
}

const SoundClip* Otvetit(RamkaFrukta& r, bool pravilno, const std::vector<const SoundClip*>& pravilnieClipi,
                         const std::vector<const SoundClip*>& nePravilnieClipi) {
    if (SpriteView* s = r.ramkaSR.get()) s->color = pravilno ? kZelenaya : kKrasnaya;
    return SluchainiElement(pravilno ? pravilnieClipi : nePravilnieClipi);
}

}  // namespace raduga::quiz
