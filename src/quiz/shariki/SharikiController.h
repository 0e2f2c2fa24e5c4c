#pragma once
#include <optional>
// Runs the balloon game: deals one colour after another, voices the task, judges taps, clears
// each deal and ends with the quiz finale.
#include <vector>

#include "platform/Api.h"
#include "quiz/shared/FirstAnswer.h"
#include "quiz/shared/Shuffle.h"
#include "quiz/shariki/Sharik.h"
#include "quiz/shariki/SharikISprite.h"

namespace raduga {

class SharikiController : public Script {
public:
    // Scene-set.
    ObjRef sharikExplosion;  ///< particle system and burst sound, moved to each balloon that bursts
    std::vector<Ref<Sharik>> massivSharikov;
    std::vector<SharikISprite> massivSpritov;  ///< one deal each, distinct colours, at least two
    Ref<Text> colorText;
    std::vector<const SoundClip*> massivClipovTiUmnica;
    const SoundClip* vsepravilno = nullptr;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const SoundClip*> massivClipovCvetov;  ///< by MyColors value
    const SoundClip* naidiClip = nullptr;
    const SoundClip* sharikiClip = nullptr;
    const SoundClip* errorClip = nullptr;
    std::vector<const SoundClip*> pravilnieClipi;

    // State.
    int kolichestvoPravilnix = 0;
    int kolichestvoSdelannix = 0;
    int tekIndex = 0;
    Ref<SoundPlayer> aus;      ///< the voice: every spoken clip and the error sound
    bool idetRazdacha = true;  ///< laying out, clearing or finished: taps are ignored

    void start() override;

    void NajaliNaSharik(Sharik* sh);
    /// Uniform in [min, max), never `krome`.
    int PoluchitSluchChislo(int min, int max, int krome);
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    Sequence NovayaRazdacha();
    Sequence OzvuchitZadachu();
    Sequence ZakonchitRazdachu();
    Sequence ZakonchitIgru();

    static void reflect(TypeBuilder<SharikiController>& t);

private:
    const SharikISprite* currentDeal() const;
    quiz::FirstAnswer firstAnswer_;      ///< the deal's first tap, for the parent's corner
    std::optional<Color> sceneOutline_;  ///< the label's outline as the scene set it
};

}  // namespace raduga
