/*
 * Animates and tints a row of frames as a deal opens, is tapped, is answered and ends. The
 * functions keep no state and wait for nothing: they start tweens and return at once, so the
 * sequences in FrameGame do the waiting, using hideFramesTime and the header's pause constants. A
 * frame's place in the vector sets its delay, so the caller's order of frames is the order they
 * appear in.
 */
#include "quiz/frukti/FrameRow.h"

#include "quiz/shared/Label.h"
#include "quiz/shared/Shuffle.h"

namespace raduga::quiz {

namespace {
constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kFull{1, 1, 1};
constexpr Vec3 kBounce{0.8f, 0.8f, 0};
constexpr float kGrowTime = 0.4f;
constexpr float kStagger = 0.2f;  // one picture every 0.2 s
constexpr float kLabelGrowTime = 0.8f;
constexpr float kBounceTime = 0.2f;
}  // namespace

// A null frame is skipped but keeps its slot in the rhythm: with four frames the last starts at
// 0.6 s and is full size at 1.0 s.
void showPictures(const std::vector<Ref<RamkaFrukta>>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        RamkaFrukta* r = frames[i].get();
        if (!r) continue;
        const float delay = kStagger * static_cast<float>(i);
        if (Node* k = r->kartinka.get()) Tween::scale(k, kFull, kGrowTime).curve(Ease::OutBack).after(delay);
        r->PlayPop(delay);
    }
}

void hidePictures(const std::vector<Ref<RamkaFrukta>>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (RamkaFrukta* r = frames[i].get(); r && r->kartinka)
            Tween::scale(r->kartinka.get(), kZero, kGrowTime)
                .curve(Ease::InBack)
                .after(kStagger * static_cast<float>(i));
}

void hideFrames(const std::vector<Ref<RamkaFrukta>>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (RamkaFrukta* r = frames[i].get())
            Tween::scale(r->node(), kZero, kGrowTime).curve(Ease::InBack).after(kStagger * static_cast<float>(i));
}

// Zero is handled apart because n - 1 would wrap round on an unsigned count.
float hideFramesTime(std::size_t n) { return n == 0 ? 0.f : kStagger * static_cast<float>(n - 1) + kGrowTime; }

void showLabel(Text* t, const std::string& text, Color cvet, std::optional<Color>& sceneOutline) {
    if (!t) return;
    Tween::scale(t->node(), kFull, kLabelGrowTime).curve(Ease::OutBack);
    t->text = text;
    tintLabel(*t, cvet, sceneOutline);
}

void hideLabel(Text* t) {
    if (t) Tween::scale(t->node(), kZero, kLabelShrinkTime).curve(Ease::InBack);
}

void takeTap(RamkaFrukta& r, SoundPlayer* buttonAus) {
    if (buttonAus) buttonAus->play();
    if (SpriteView* s = r.ramkaSR.get()) s->color = kYellow;
    // From full size: a picture tapped while it is still growing in would otherwise bounce back to
    // the part-grown scale it had at the tap and stay that small.
    if (Node* k = r.kartinka.get()) {
        // The grow-in tween may still be running; left alive, it would drive the same scale as the
        // bounce.
        Tween::cancel(k);
        Tween::scale(k, kBounce, kBounceTime).pingPong(1).from(kFull);
    }
}

// Only picks the clip: the caller plays it, waits out its length and then turns the frame white.
const SoundClip* showAnswer(RamkaFrukta& r, bool pravilno, const std::vector<const SoundClip*>& pravilnieClipi,
                            const std::vector<const SoundClip*>& nePravilnieClipi) {
    if (SpriteView* s = r.ramkaSR.get()) s->color = pravilno ? kGreen : kRed;
    return randomElement(pravilno ? pravilnieClipi : nePravilnieClipi);
}

}  // namespace raduga::quiz
