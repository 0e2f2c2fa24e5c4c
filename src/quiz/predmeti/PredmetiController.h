#pragma once
// Runs the objects game: the fruit game's frames and answers, with pictures from each colour's own
// lists of right and wrong objects, and a tap that cuts the spoken task short.
#include <string>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/frukti/FrameGame.h"

namespace raduga {

class PredmetiController : public quiz::FrameGame<PredmetiController> {
public:
    static constexpr const char* kGame = "Predmeti";  ///< the scene, as the progress record names the game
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
    const SoundClip* naidiKartinkiClip = nullptr;
    const SoundClip* cvetClip = nullptr;

    void start() override;

    Sequence NovayaRazdacha();

    static void reflect(TypeBuilder<PredmetiController>& t);

private:
    friend FrameGame;
    static constexpr bool kAnswerStopsTask = true;  // the task is started and stopped by its name
    std::vector<PredmetiiISprite>& deals() { return massivPredmetov; }
    const SoundClip* taskClip() const { return naidiKartinkiClip; }
    const SoundClip* afterColourClip() const { return cvetClip; }
};

}  // namespace raduga
