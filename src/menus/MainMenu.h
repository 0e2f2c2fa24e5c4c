#pragma once
// The main menu's rate button: the parental gate, then a system dialog asking for a rating whose
// positive answer opens the game's page in the store this build is for. Nothing is stored.
#include "platform/Api.h"

namespace raduga {

class MainMenu : public Script {
public:
    void NajaliOcenit();
    void ProshliControl();
    /// The dialog's answers. They touch no scene state (on a phone they run on the toolkit's thread).
    static void NajaliOcenitGoogle();
    static void NajaliPozje();

    static void reflect(TypeBuilder<MainMenu>& t);

private:
    void rateOnGoogle() { NajaliOcenitGoogle(); }
    void pozje() { NajaliPozje(); }
};

}  // namespace raduga
