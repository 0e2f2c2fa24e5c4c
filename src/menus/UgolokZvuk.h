#pragma once
// The corner's settings for the grown-up: how loud music, voice and sounds are, and whether a tap
// can pick a piece up. Each row writes the preference store through the platform at once.
//
// UgolokGromkost is one level row: minus, five steps from quiet to full (none lit: off), plus. The
// level is a master over what the scripts set, so the game's own balance (voice above music) stays.
// UgolokKasanie is the tap-to-pick switch.
#include <string>
#include <vector>

#include "platform/Api.h"

namespace raduga {

class UgolokGromkost : public Script {
public:
    static constexpr int kShagov = 5;  ///< steps from off to full: a level of 0.2 each

    // Scene-set.
    SoundKind vid = SoundKind::Effects;
    std::vector<Ref<SpriteView>> massivStupeney;  ///< the steps, quietest first
    Ref<Text> chislo;                             ///< "60 %", or "выкл"
    Ref<SoundPlayer> obrazec;                     ///< a short sample at the new level; none for music, heard anyway
    Color cvetVkl{0.26f, 0.63f, 0.28f, 1};
    Color cvetVikl{0.88f, 0.85f, 0.81f, 1};

    // State: the steps lit.
    int uroven = kShagov;

    void start() override;
    void Tishe();
    void Gromche();
    /// "выкл" or the level in per cent.
    static std::string tekst(int uroven);
    static void reflect(TypeBuilder<UgolokGromkost>& t);

private:
    void ustanovit(int shagov);
    void pokazat();
};

class UgolokKasanie : public Script {
public:
    static constexpr float kSdvig = 0.45f;  ///< the knob's distance from the track's middle

    // Scene-set.
    Ref<SpriteView> dorojka;  ///< the switch's track, green when on
    ObjRef polzunok;          ///< the knob: right when on, left when off
    Ref<Text> nadpis;         ///< "Включено" / "Выключено"
    Ref<SoundPlayer> aus;     ///< the tap
    Color cvetVkl{0.26f, 0.63f, 0.28f, 1};
    Color cvetVikl{0.74f, 0.70f, 0.66f, 1};

    // State.
    bool vklyucheno = true;

    void start() override;
    void Pereklyuchit();
    static void reflect(TypeBuilder<UgolokKasanie>& t);

private:
    void pokazat();
};

}  // namespace raduga
