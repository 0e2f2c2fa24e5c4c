#pragma once
// Runs the fruit game: deals one colour after another into a row of frames (one fruit of the asked
// colour, the rest from the pool of other colours), voices the task and judges the tapped frame.
#include <string>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"
#include "quiz/frukti/FrameGame.h"

namespace raduga {

class FruktiController : public quiz::FrameGame<FruktiController> {
public:
    static constexpr const char* kGame = "Frukti";  ///< the scene, as the progress record names the game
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
    const SoundClip* naidifruktiClip = nullptr;
    const SoundClip* cvetaClip = nullptr;

    // State.
    std::vector<CvetISprite> spriteList;  ///< every fruit picture of the scene once, filled at the start

    void start() override;

    /// Frames 1 to n - 1: distinct pictures of other colours from the shuffled pool.
    void UstanovitSluchainiSprite();
    Sequence NovayaRazdacha();

    static void reflect(TypeBuilder<FruktiController>& t);

private:
    friend FrameGame;
    static constexpr bool kAnswerStopsTask = false;
    std::vector<FruktiISprite>& deals() { return massivFruktov; }
    const SoundClip* taskClip() const { return naidifruktiClip; }
    const SoundClip* afterColourClip() const { return cvetaClip; }
};

}  // namespace raduga
