#pragma once
// Runs the objects game: the fruit game's frames and answers, with pictures from each colour's own
// lists of right and wrong objects, and a tap that cuts the spoken task short.
#include <optional>
#include <string>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/frukti/RamkaFrukta.h"
#include "quiz/shared/PervyiOtvet.h"
#include "quiz/shared/Shuffle.h"

namespace raduga {

class PredmetiController : public Script {
public:
    /// One colour the game asks for.
    struct PredmetiiISprite {
        MyColors myColor = MyColors::Beli;
        std::vector<const Sprite*> massivPravilnixSpritov;    ///< objects of this colour, at least one
        std::vector<const Sprite*> massivNePravilnixSpritov;  ///< objects of other colours, at least one a frame
        std::string nazvanieCveta;                            ///< the label's text
        Color nazvanieColor{1, 1, 1, 1};                      ///< the label's tint

        static void reflectRecord(RecordBuilder<PredmetiiISprite>& b) {
            b.field("myColor", &PredmetiiISprite::myColor)
                .field("massivPravilnixSpritov", &PredmetiiISprite::massivPravilnixSpritov)
                .field("massivNePravilnixSpritov", &PredmetiiISprite::massivNePravilnixSpritov)
                .field("nazvanieCveta", &PredmetiiISprite::nazvanieCveta)
                .field("nazvanieColor", &PredmetiiISprite::nazvanieColor);
        }
    };

    // Scene-set.
    std::vector<PredmetiiISprite> massivPredmetov;  ///< one deal each, distinct colours
    std::vector<Ref<RamkaFrukta>> massivRamok;
    std::vector<const AudioClip*> pravilnieClipi;
    std::vector<const AudioClip*> nePravilnieClipi;
    Ref<AudioSource> buttonAus;  ///< a frame's press sound
    std::vector<const AudioClip*> massivClipovTiUmnica;
    const AudioClip* vsepravilno = nullptr;
    Ref<Text> nazvanieCveta;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const AudioClip*> massivClipovCvetov;  ///< by MyColors value
    const AudioClip* naidiKartinkiClip = nullptr;
    const AudioClip* cvetClip = nullptr;

    // State.
    int tekIndex = 0;
    bool ujeNajali = false;  ///< a tap is being judged or a solved deal cleared: taps are ignored
    Ref<AudioSource> aus;    ///< the voice

    void start() override;

    void NajaliNaRamku(RamkaFrukta* ramka);
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    Sequence NovayaRazdacha();
    /// Started and stopped by its name: an answer silences the rest of the task.
    Sequence OzvuchitZadachu();
    Sequence ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka);
    Sequence ZakonchitIgru();

    static void reflect(TypeBuilder<PredmetiController>& t);

private:
    PredmetiiISprite* tekushii();
    void igrat(const AudioClip* c);
    quiz::PervyiOtvet pervyiOtvet_;  ///< the deal's first tap, for the parent's corner
    std::optional<Color> obvodkaSceny_;
};

}  // namespace raduga
