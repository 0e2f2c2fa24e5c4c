#pragma once
// What buttons call to change scene; carries the colour in which its scene fades out.
#include <string>

#include "platform/Api.h"

namespace raduga {

class SceneManagement : public Script {
public:
    Color fadeColor{1, 1, 1, 1};

    /// Fades out in fadeColor and loads the scene.
    void OpenScene(std::string sceneName);
    /// Loads at the end of this frame with no fade; the shared fade colour stays as it was.
    void OpenSceneWithoutFade(std::string sceneName);
    /// Reloads the current scene through a fade.
    void OpenActiveScene();

    static void reflect(TypeBuilder<SceneManagement>& t);
};

}  // namespace raduga
