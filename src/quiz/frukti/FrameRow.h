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
inline constexpr float kAnswerPause = 1.0f;      ///< the frame stays yellow this long before its answer
inline constexpr float kLabelShrinkTime = 0.8f;  ///< the label shrinking; the next deal follows it

inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// Pictures grow in over 0.4 s with ease-out-back, frame i after 0.2 × i s with its pop.
void showPictures(const std::vector<Ref<RamkaFrukta>>& frames);
/// Pictures shrink away over 0.4 s with ease-in-back, frame i after 0.2 × i s.
void hidePictures(const std::vector<Ref<RamkaFrukta>>& frames);
/// At the finale the frames themselves shrink away like their pictures, frame i after 0.2 × i s.
void hideFrames(const std::vector<Ref<RamkaFrukta>>& frames);
/// Until the last of `n` frames or pictures has shrunk away.
float hideFramesTime(std::size_t n);
/// The label grows in over 0.8 s with ease-out-back showing the colour's name in its tint.
void showLabel(Text* t, const std::string& text, Color cvet, std::optional<Color>& sceneOutline);
void hideLabel(Text* t);

/// The tap is taken: press sound, the frame turns yellow and its picture bounces (0.8 and back in 0.4 s).
void takeTap(RamkaFrukta& r, SoundPlayer* buttonAus);
/// The answer: the frame turns green or red; the clip to say, picked at random.
const SoundClip* showAnswer(RamkaFrukta& r, bool pravilno, const std::vector<const SoundClip*>& pravilnieClipi,
                            const std::vector<const SoundClip*>& nePravilnieClipi);

}  // namespace raduga::quiz
