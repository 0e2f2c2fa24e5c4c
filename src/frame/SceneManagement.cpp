/*
 * Turns a button's request into a scene change, either through the shared Fading object with this
 * script's fadeColor or straight through Scenes.
 */
#include "frame/SceneManagement.h"

#include "frame/Fading.h"

namespace raduga {

void SceneManagement::OpenScene(std::string sceneName) { Fading::Instance()->OpenScene(sceneName, fadeColor); }

void SceneManagement::OpenSceneWithoutFade(std::string sceneName) { Scenes::load(sceneName); }

void SceneManagement::OpenActiveScene() {
    // Asked at the moment of the call, so the same button reloads whichever scene is active.
    std::string name = Scenes::activeName();
    Fading::Instance()->OpenScene(name, fadeColor);
}

void SceneManagement::reflect(TypeBuilder<SceneManagement>& t) {
    t.field("fadeColor", &SceneManagement::fadeColor);
    t.method("OpenScene", &SceneManagement::OpenScene);
    t.method("OpenSceneWithoutFade", &SceneManagement::OpenSceneWithoutFade);
    t.method("OpenActiveScene", &SceneManagement::OpenActiveScene);
}

}  // namespace raduga
