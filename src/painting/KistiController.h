#pragma once
// The brush-colouring scene's controller: the brushes, the pictures and how far each is coloured.
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

/// One picture of the scene: the object holding its regions and its progress.
struct Kartinka {
    int kolichestvoObektov = 0;     ///< regions the picture has (set in the scene)
    int kolichestvoRaskrashen = 0;  ///< regions coloured so far
    ObjRef kartinka;                ///< parent of the regions
    static void reflectRecord(RecordBuilder<Kartinka>& r);
};

class KistiController : public Script {
public:
    /// The controller of the running scene; empty when its scene has closed.
    static Ref<KistiController> instance;

    // Set in the scene.
    const SoundClip* aplodismenti = nullptr;
    const SoundClip* raskrashen = nullptr;             ///< played whenever a region is coloured
    std::vector<const SoundClip*> massivKlipovCvetov;  ///< spoken names, by MyColors value
    std::vector<ObjRef> massivKistey;                  ///< brushes, by MyColors value; rest at local y 0
    std::vector<Kartinka> massivKartinok;
    Ref<Sparks> psSalyut;
    Ref<SoundPlayer> informaciaAus;  ///< the scene's spoken instructions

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
    void NextMoveLevel();
    /// Counts a coloured region towards the shown picture.
    void ProveritFinish();
    /// Counts a coloured region towards the picture that holds it (the shown one, or one sliding out).
    void ProveritFinish(Node* region);

    int currentPictureIndex() const { return tekKartinka; }
    int previousPictureIndex() const { return predKartinka; }
    bool moving() const { return isMoving; }
    Node* raisedBrush() const { return predVibranKist.get(); }
    float visibleWidth() const { return shirina; }

    static void reflect(TypeBuilder<KistiController>& t);

private:
    static constexpr float kBrushUp = 0.5f;
    static constexpr float kBrushTime = 0.3f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSlideMargin = 3.0f;

    Node* brush(int i) const;
    void lowerRaisedBrush();
    void changePicture(int step);
    void countColoured(int picture);

    int tekKartinka = 0;
    int predKartinka = 0;
    ObjRef predVibranKist;
    bool isMoving = false;
    int kolichestvoKartinok = 0;
    Ref<SoundPlayer> aus;
    Ref<Camera> cam;
    float shirina = 16;
    Ref<Animator> anim;
};

}  // namespace raduga
