#pragma once
// Runs the fruit game: deals one colour after another into a row of frames (one fruit of the asked
// colour, the rest from the pool of other colours), voices the task and judges the tapped frame.
#include <optional>
#include <string>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/frukti/RamkaFrukta.h"
#include "quiz/shared/PervyiOtvet.h"
#include "quiz/shared/Shuffle.h"

namespace raduga {

class FruktiController : public Script {
public:
    /// One colour the game asks for.
    struct FruktiISprite {
        MyColors myColor = MyColors::Beli;
        Color nazvanieColor{1, 1, 1, 1};           ///< the label's tint
        std::vector<const Sprite*> massivSpritov;  ///< fruits of this colour, at least one
        std::string nazvanieCveta;                 ///< the label's text

        static void reflectRecord(RecordBuilder<FruktiISprite>& b) {
            b.field("myColor", &FruktiISprite::myColor)
                .field("nazvanieColor", &FruktiISprite::nazvanieColor)
                .field("massivSpritov", &FruktiISprite::massivSpritov)
                .field("nazvanieCveta", &FruktiISprite::nazvanieCveta);
        }
    };
    /// One picture of the pool.
    struct CvetISprite {
        MyColors myColor = MyColors::Beli;
        const Sprite* sprite = nullptr;

        static void reflectRecord(RecordBuilder<CvetISprite>& b) {
            b.field("myColor", &CvetISprite::myColor).field("sprite", &CvetISprite::sprite);
        }
    };

    // Scene-set.
    std::vector<FruktiISprite> massivFruktov;  ///< one deal each, distinct colours
    Ref<Text> nazvanieCveta;
    std::vector<Ref<RamkaFrukta>> massivRamok;
    std::vector<const AudioClip*> pravilnieClipi;
    std::vector<const AudioClip*> nePravilnieClipi;
    Ref<AudioSource> buttonAus;  ///< a frame's press sound
    std::vector<const AudioClip*> massivClipovTiUmnica;
    const AudioClip* vsepravilno = nullptr;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const AudioClip*> massivClipovCvetov;  ///< by MyColors value
    const AudioClip* naidifruktiClip = nullptr;
    const AudioClip* cvetaClip = nullptr;

    // State.
    int tekIndex = 0;
    bool ujeNajali = false;               ///< a tap is being judged or a solved deal cleared: taps are ignored
    Ref<AudioSource> aus;                 ///< the voice
    std::vector<CvetISprite> spriteList;  ///< every fruit picture of the scene once, filled at the start

    void start() override;

    void NajaliNaRamku(RamkaFrukta* ramka);
    /// Frames 1 to n - 1: distinct pictures of other colours from the shuffled pool.
    void UstanovitSluchainiSprite();
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    Sequence NovayaRazdacha();
    Sequence OzvuchitZadachu();
    Sequence ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka);
    Sequence ZakonchitIgru();

    static void reflect(TypeBuilder<FruktiController>& t);

private:
    FruktiISprite* tekushii();
    void igrat(const AudioClip* c);
    quiz::PervyiOtvet pervyiOtvet_;  ///< the deal's first tap, for the parent's corner
    std::optional<Color> obvodkaSceny_;
};

}  // namespace raduga
