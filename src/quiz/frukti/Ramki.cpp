/*
 * Animates the row of frames and the label, and colours a tapped frame. The functions start their
 * tweens, sounds and colour changes and return at once, so the pauses between steps belong to the
 * caller in RamkiIgra.
 */
#include "quiz/frukti/Ramki.h"

#include "quiz/shared/Nadpis.h"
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
        if (GameObject* k = r->kartinka.get())
            Tween::scale(k, kEdinica, kRost).setEase(Ease::OutBack).setDelay(zaderjka);
        r->PlayPop(zaderjka);
    }
}

void UbratKartinki(const std::vector<Ref<RamkaFrukta>>& ramki) {
    for (std::size_t i = 0; i < ramki.size(); ++i)
        if (RamkaFrukta* r = ramki[i].get(); r && r->kartinka)
            Tween::scale(r->kartinka.get(), kNol, kRost).setEase(Ease::InBack).setDelay(kShag * static_cast<float>(i));
}

void PokazatNadpis(Text* t, const std::string& text, Color cvet, std::optional<Color>& obvodkaSceny) {
    if (!t) return;
    Tween::scale(t->gameObject(), kEdinica, kRostNadpisi).setEase(Ease::OutBack);
    t->text = text;
    OkrasitNadpis(*t, cvet, obvodkaSceny);
}

void UbratNadpis(Text* t) {
    if (t) Tween::scale(t->gameObject(), kNol, kUhodNadpisi).setEase(Ease::InBack);
}

void PrinyatNajatie(RamkaFrukta& r, AudioSource* buttonAus) {
    if (buttonAus) buttonAus->play();
    if (SpriteRenderer* s = r.ramkaSR.get()) s->color = kJeltaya;
    // From full size: a picture tapped while it is still growing in would otherwise bounce back to
    // the part-grown scale it had at the tap and stay that small.
    if (GameObject* k = r.kartinka.get()) {
        // Also drops a grow-in still waiting out its delay, which would otherwise start during the
        // bounce and pull on the same scale.
        Tween::cancel(k);
        Tween::scale(k, kPodskok, kPodskokVremya).setLoopPingPong(1).setFrom(kEdinica);
    }
}

// Only chooses the clip: the caller plays it, waits out its length and then turns the frame white
// again.
const AudioClip* Otvetit(RamkaFrukta& r, bool pravilno, const std::vector<const AudioClip*>& pravilnieClipi,
                         const std::vector<const AudioClip*>& nePravilnieClipi) {
    if (SpriteRenderer* s = r.ramkaSR.get()) s->color = pravilno ? kZelenaya : kKrasnaya;
    return SluchainiElement(pravilno ? pravilnieClipi : nePravilnieClipi);
}

}  // namespace raduga::quiz
