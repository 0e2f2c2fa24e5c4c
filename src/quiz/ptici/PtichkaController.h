#pragma once
// Runs the bird game: three houses and three birds of three colours grow in each deal; the child
// takes every bird to the house of its colour; after the last deal the quiz finale and the offer
// to rate the game.
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/ptici/Domik.h"
#include "quiz/ptici/Ptichka.h"
#include "quiz/shared/Shuffle.h"

namespace raduga {

class PtichkaController : public Script {
public:
    /// One colour of the game: its bird and the tint of its house.
    struct PtichkaIDomik {
        const Template* ptichkaPrefab = nullptr;
        MyColors color = MyColors::Beli;
        Color domColor{1, 1, 1, 1};

        static void reflectRecord(RecordBuilder<PtichkaIDomik>& b) {
            b.field("ptichkaPrefab", &PtichkaIDomik::ptichkaPrefab)
                .field("color", &PtichkaIDomik::color)
                .field("domColor", &PtichkaIDomik::domColor);
        }
    };

    // Scene-set.
    std::vector<PtichkaIDomik> massivPrefabs;  ///< a multiple of three, distinct colours
    std::vector<Ref<Ptichka>> massivPtichek;   ///< three
    std::vector<Ref<Domik>> massivDomikov;     ///< three
    std::vector<Vec3> ptichkaScale;            ///< the scale bird slot k grows to
    std::vector<const SoundClip*> massivClipovTiUmnica;
    const SoundClip* vsepravilno = nullptr;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const SoundClip*> pravilnieClipi;
    const SoundClip* popClip = nullptr;                ///< each house and bird growing in
    std::vector<const SoundClip*> massivClipovCvetov;  ///< by MyColors value

    // State.
    int tekIndex = 0;  ///< the current deal's first entry; advances by 3
    int kolichestvoPravilnix = 0;
    std::vector<Vec3> ptichkaStartPos = std::vector<Vec3>(3);
    Ref<SoundPlayer> aus;  ///< the voice

    void start() override;

    /// A house took its bird.
    void ProveritFinish(MyColors color);
    /// Offers the rate window once a game is finished, as the rate prompt policy allows.
    void PokazatOkoshkoOcenit();
    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    Sequence NovayaRazdacha();
    Sequence ZvukCveta(MyColors color);
    Sequence ZakonchitRazdachu();
    Sequence ZakonchitIgru();

    static void reflect(TypeBuilder<PtichkaController>& t);

private:
    /// The houses shrink away one after another and the birds' pictures go: a deal is cleared.
    void clearDeal();
};

}  // namespace raduga
