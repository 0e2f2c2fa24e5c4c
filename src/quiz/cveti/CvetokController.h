#pragma once
// Runs the flower game: three vases and three flowers of three colours slide in each deal; the
// child puts every flower into the vase of its colour; after the last deal the quiz finale.
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/cveti/Cvetok.h"
#include "quiz/cveti/Vaz.h"
#include "quiz/shared/Shuffle.h"

namespace raduga {

class CvetokController : public Script {
public:
    /// One colour of the game: its vase and its flower.
    struct VazaICvetok {
        const Template* vazPrefab = nullptr;
        const Template* cvetokPrefab = nullptr;
        MyColors color = MyColors::Beli;

        static void reflectRecord(RecordBuilder<VazaICvetok>& b) {
            b.field("vazPrefab", &VazaICvetok::vazPrefab)
                .field("cvetokPrefab", &VazaICvetok::cvetokPrefab)
                .field("color", &VazaICvetok::color);
        }
    };

    // Scene-set.
    std::vector<Ref<Vaz>> massivVaz;            ///< three
    std::vector<Ref<Cvetok>> massivCvetochek;   ///< three
    std::vector<VazaICvetok> massivVazICvetov;  ///< a multiple of three, distinct colours
    std::vector<const SoundClip*> massivClipovTiUmnica;
    const SoundClip* vsepravilno = nullptr;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const SoundClip*> pravilnieClipi;
    std::vector<const SoundClip*> massivClipovCvetov;  ///< by MyColors value
    const SoundClip* popClip = nullptr;                ///< each slot sliding in

    // State.
    Vec3 cvetHidePos{0, 7, 0};  ///< flower slots between deals, above the screen
    Vec3 vazHidePos{0, -8, 0};  ///< vase slots between deals, below it
    std::vector<Vec3> cvetStartPos = std::vector<Vec3>(3);
    std::vector<Vec3> vazStartPos = std::vector<Vec3>(3);
    int tekIndex = 0;  ///< the current deal's first entry; advances by 3
    int kolichestvoPravilnix = 0;
    Ref<SoundPlayer> aus;  ///< the voice

    void start() override;

    /// A vase took its flower.
    void ProveritFinish(MyColors color);
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    Sequence NovayaRazdacha();
    Sequence ZvukCveta(MyColors color);
    Sequence ZakonchitRazdachu();
    Sequence ZakonchitIgru();

    static void reflect(TypeBuilder<CvetokController>& t);

private:
    /// Flowers and vases slide away and their pictures go: a deal is cleared.
    void clearDeal();
};

}  // namespace raduga
