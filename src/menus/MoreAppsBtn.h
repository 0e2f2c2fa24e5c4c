#pragma once
// The more-games buttons of the menus. MoreAppsBtn shows the next icon the more-games page saved,
// slides in on every second start of its scene in a run, and opens the page behind the parental
// gate (StoreGate.h chooses which). knopka_bolsheIgr slides in on every start but the very first in
// the game's life; its press asks the same gate.
#include "platform/Api.h"

namespace raduga {

class MoreAppsBtn : public Script {
public:
    static inline int kolichestvoMain = 0;  ///< MoreAppsBtn starts in this run

    void wake() override;
    void start() override;
    void UpdateLocalization();
    void NajaliNashiIgri();
    void ProshliControl();
    static void reflect(TypeBuilder<MoreAppsBtn>& t);

private:
    SpriteView* sr_ = nullptr;
    SoundPlayer* aus_ = nullptr;
    Image* image_ = nullptr;
};

class knopka_bolsheIgr : public Script {
public:
    void start() override;
    void NajaliBolsheIgr();
    /// The gate passed: the more-games page.
    void ProshliControl();
    static void reflect(TypeBuilder<knopka_bolsheIgr>& t);
};

}  // namespace raduga
