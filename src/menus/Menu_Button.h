#pragma once
// A button that opens a scene: tap sound, a press animation, then the fade to its scene through
// the SceneManagement on the same object. MenuJelti is the yellow-room shortcut of the main menu.
#include <string>

#include "platform/Api.h"

namespace raduga {

/// The squash of a tapped sprite button: to 0.9 and back over 0.2 s. A second tap during the
/// squash restarts it from the button's own scale, so quick taps never leave the button shrunk.
class PressSquash {
public:
    void play(Node* o);

private:
    TweenId id_{};
    Vec3 base_{1, 1, 1};
};

class Menu_Button : public Script, public TapHandler {
public:
    bool UIelement = false;
    std::string sceneName;

    void wake() override;
    void onTap(PointerEvent& e) override;
    static void reflect(TypeBuilder<Menu_Button>& t);

private:
    SoundPlayer* aus_ = nullptr;
    PressSquash squash_;
};

class MenuJelti : public Script {
public:
    void NajaliNaJeltovo();
    static void reflect(TypeBuilder<MenuJelti>& t);

private:
    PressSquash squash_;
};

}  // namespace raduga
