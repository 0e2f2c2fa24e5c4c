#pragma once
// What the fruit and objects games do alike with their row of frames: the pictures growing in and
// shrinking away, the label, and the yellow, green and red answer of a tapped frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "quiz/frukti/RamkaFrukta.h"

namespace raduga::quiz {

inline constexpr float kPauseBeforeDeal = 0.5f;
inline constexpr float kPauzaOtveta = 1.0f;  ///< the frame stays yellow this long before its answer
inline constexpr float kUhodNadpisi = 0.8f;  ///< the label shrinking; the next deal follows it

inline constexpr Color kJeltaya{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kZelenaya{0, 1, 0, 1};
inline constexpr Color kKrasnaya{1, 0, 0, 1};
inline constexpr Color kBelaya{1, 1, 1, 1};

/// Pictures grow in over 0.4 s with ease-out-back, frame i after 0.2 × i s with its pop.
void PokazatKartinki(const std::vector<Ref<RamkaFrukta>>& ramki);
/// Pictures shrink away over 0.4 s with ease-in-back, frame i after 0.2 × i s.
void UbratKartinki(const std::vector<Ref<RamkaFrukta>>& ramki);
/// At the finale the frames themselves shrink away like their pictures, frame i after 0.2 × i s.
void UbratRamki(const std::vector<Ref<RamkaFrukta>>& ramki);
/// Until the last of `n` frames or pictures has shrunk away.
float VremyaUhodaRamok(std::size_t n);
/// The label grows in over 0.8 s with ease-out-back showing the colour's name in its tint.
void PokazatNadpis(Text* t, const std::string& text, Color cvet, std::optional<Color>& obvodkaSceny);
void UbratNadpis(Text* t);

/// The tap is taken: press sound, the frame turns yellow and its picture bounces (0.8 and back in 0.4 s).
void PrinyatNajatie(RamkaFrukta& r, SoundPlayer* buttonAus);
/// The answer: the frame turns green or red; the clip to say, picked at random.
const SoundClip* Otvetit(RamkaFrukta& r, bool pravilno, const std::vector<const SoundClip*>& pravilnieClipi,
                         const std::vector<const SoundClip*>& nePravilnieClipi);

}  // namespace raduga::quiz
