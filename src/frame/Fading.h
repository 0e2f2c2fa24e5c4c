#pragma once
// The coloured fade between scenes: the current scene is covered by a full-screen image whose alpha
// rises to 1, the next scene loads and starts under an opaque image whose alpha falls to 0.
//
// How to put it in a scene (every scene that switches scenes needs one):
//   {"template": "Fading", "name": "Fading"}
//     A root object with `Fading` (fade canvas template "template:FadeCanvas", white) and a
//     `SceneManagement`. Set "etoGlavnaya": true on its Fading to fade in with the colour of the
//     button that opened the scene; set "defaultColor" for the scene's own fade colour.
//   assets/templates/FadeCanvas.json
//     The full-screen interface canvas drawn above everything (drawOrder 1000) with one Image
//     (takesTaps false, so taps pass through while it fades). Fading makes it on first use.
//   {"template": "HomeButton", "name": "HomeButton"}
//     A round home button in the top-left corner (pinned with ScreenRelativePosition, so it stays
//     in the corner on every screen shape; tagged "UIButton", so a slider under it leaves the press
//     to it). It carries its own SceneManagement and its Button is
//     bound to that: OpenScene "Main". Any SceneManagement will do, because OpenScene goes through
//     Fading::Instance(); to send it elsewhere, override the binding's arg in the scene:
//       {"template": "HomeButton", "name": "HomeButton", "components": [{"type": "Button",
//        "whenTapped": [{"target": "/HomeButton", "method": "OpenScene", "arg": "Domiki"}]}]}
//   Buttons elsewhere bind {"target": "/Fading", "method": "OpenScene", "arg": "MenuIgr"} (or a
//   SceneManagement on the button itself, whose fadeColor is the colour the scene fades out in).
#include <string>

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

enum class E_FadeType : int { FADE_IN = 0, FADE_OUT = 1 };

}  // namespace raduga
RADUGA_ENUM(raduga::E_FadeType, "FADE_IN", "FADE_OUT");

namespace raduga {

class Fading : public Script {
public:
    Color defaultColor{1, 1, 1, 1};
    bool etoGlavnaya = false;
    std::string SceneName;
    bool b_DoFade = false;
    const Template* fadeCanvas = nullptr;  ///< full-screen canvas with an Image among its children
    ObjRef FadeSprite;                     ///< the canvas made from the template on first use
    float f_Alpha = 1;
    float f_Speed = 2;  ///< alpha per second: a full fade takes half a second
    E_FadeType Type = E_FadeType::FADE_IN;

    /// The current fade object; when none is registered, a stand-by one (no canvas, gone at the end
    /// of the frame) so a switch asked for in a scene without a fade does nothing instead of crashing.
    static Fading* Instance();

    /// Mode true: fade in (reveal, SceneName empty); false: fade out, then load SceneName.
    void StartFade(const std::string& sceneName, bool Mode);
    /// Fades out in colour c and loads the scene; a running fade gives way to it.
    void OpenScene(const std::string& sceneName, Color c);

    void wake() override;
    void start() override;
    void update() override;
    void onRemoved() override;

    /// The image the fade drives, when a canvas exists.
    Image* fadeImage() const;

    static void reflect(TypeBuilder<Fading>& t);

private:
    static inline SingletonRef<Fading> mInstance;
    bool loadAsked_ = false;  ///< a load was asked for at the end of the last fade-out
};

}  // namespace raduga
