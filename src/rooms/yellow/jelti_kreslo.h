#pragma once
// The armchair's storybook: a princess, a prince, a dragon and a hamster come out of it one after
// another and walk away. The scene starts the first run; after a run the book takes a tap for the next.
#include "platform/Api.h"

namespace raduga {

class jelti_kreslo : public Script {
public:
    const SoundClip* vixodGeroev = nullptr;
    const Template* princesaPrefab = nullptr;
    const Template* princPrefab = nullptr;
    const Template* drakonPrefab = nullptr;
    const Template* xomyakPrefab = nullptr;
    ObjRef kniga;

    void wake() override;
    void ZapustitGeroyev();
    void NajaliNaKnig();
    /// One run of the heroes, after `startDelay` seconds.
    Sequence ShowHeroes(float startDelay);
    static void reflect(TypeBuilder<jelti_kreslo>& t);

private:
    SoundPlayer* aus = nullptr;
    bool mojnoNajat = false;
};

}  // namespace raduga
