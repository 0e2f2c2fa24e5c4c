#pragma once
// The colour-mixing scene's controller: each picture brings its own column of paints and its formula,
// and every region needs two of those paints to take its mixed colour.
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class ColormixKistiController : public Script {
public:
    /// One picture of the scene: its paints, its regions and how many of them are finished.
    struct Kartinka {
        int kolichestvoCvetov = 0;                 ///< paints the picture offers (brush slots shown)
        int kolichestvoObektov = 0;                ///< regions the picture has
        int kolichestvoRaskrashen = 0;             ///< regions finished so far
        std::vector<MyColors> massivCvetovKistey;  ///< the paint of each brush slot, top first
        ObjRef kartinka;                           ///< parent of the regions
        static void reflectRecord(RecordBuilder<Kartinka>& r);
    };

    /// The controller of the running scene; empty when its scene has closed.
    static Ref<ColormixKistiController> instance;

    // Set in the scene.
    Ease eaysyType = Ease::OutBack;  ///< the brushes' slide-in
    const SoundClip* aplodismenti = nullptr;
    std::vector<const SoundClip*> massivKlipovCvetov;  ///< spoken names, by MyColors value
    std::vector<ObjRef> massivKistey;                  ///< the brush slots of the column, top first
    std::vector<const Sprite*> massivSpritovKistey;    ///< brush pictures, by MyColors value
    std::vector<Kartinka> massivKartinok;
    std::vector<ObjRef> massivFormul;  ///< one per picture, in the pictures' order
    Ref<SoundPlayer> informaciaAus;    ///< the scene's spoken instructions
    float spacing = 1.2f;              ///< step between brushes for five paints or more

    MyColors tekCvet = MyColors::NOCOLOR;  ///< the paint a touch applies

    void wake() override;
    void start() override;
    void onRemoved() override;

    // Bound to buttons in the scene.
    void NajaliKist(int indexKisti);
    void NextButtonClick();
    void BackButtonClick();
    void ObnovitClick();

    // Called by the code.
    void RasstavitKisti();
    void NextMoveLevel();
    /// A region of the shown picture is finished: speaks the mixed colour and counts it.
    void ProveritFinish(MyColors moyCvet);
    /// The same for the picture that holds the region (the shown one, or one sliding out).
    void ProveritFinish(MyColors moyCvet, Node* region);

    int currentPictureIndex() const { return tekKartinka; }
    bool moving() const { return isMoving; }
    Node* chosenBrush() const { return predVibranKist.get(); }
    float visibleWidth() const { return shirina; }

    static void reflect(TypeBuilder<ColormixKistiController>& t);

private:
    static constexpr float kTilt = 25.0f;
    static constexpr float kTiltTime = 0.4f;
    static constexpr float kArriveTime = 0.4f;
    static constexpr float kArriveStagger = 0.2f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSlideMargin = 3.0f;
    static constexpr float kFormulaDrop = -2.0f;

    Kartinka* current();
    Node* slot(int i) const;
    Node* formula(int i) const;
    int slotOf(const Node* b) const;
    /// Ends the brush's turn still under way, if any.
    void stopTilt(const Node* b);
    void tilt(Node* b, float degrees);
    void uprightChosenBrush();
    void changePicture(int step);
    void countFinished(int picture, MyColors moyCvet);

    int tekKartinka = 0;
    int predKartinka = 0;
    ObjRef predVibranKist;
    bool isMoving = false;
    Ref<SoundPlayer> aus;
    Ref<Camera> cam;
    float shirina = 16;
    Ref<Animator> anim;
    Vec3 kistStartPos{0, -6, 0};
    Vec3 kistScale1{1, 1, 0};
    Vec3 kistScale2{0.9f, 0.9f, 0};
    Vec3 kistScale3{0.8f, 0.8f, 0};
    std::vector<TweenId> tiltTweens;  ///< by slot
};

}  // namespace raduga
