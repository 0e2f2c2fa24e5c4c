/*
 * Polls the back key and either fades to sceneName or, with exit set, raises a flag that makes the
 * next press quit until a timed sequence lowers it.
 */
#include "frame/BackMenu.h"

#include "frame/AndroidDialogs.h"
#include "frame/Fading.h"

namespace raduga {

void BackMenu::update() {
    if (!Input::backPressed()) return;
    if (!exit) {
        Fading* f = Fading::Instance();
        f->OpenScene(sceneName, f->defaultColor);
        return;
    }
    if (ujeNajaliVixod) {
        Platform::device().quit();
        return;
    }
    AndroidDialogs::ShowToast(kExitToast, false);
    ujeNajaliVixod = true;
    startSequence(SbrositVixod(), "SbrositVixod");
}

Sequence BackMenu::SbrositVixod() {
    co_await wait(kExitWindow);
    // A press 1.5 s after the first still finds the flag set and quits; at 2.5 s it is cleared, so
    // the toast shows again.
    ujeNajaliVixod = false;
}

void BackMenu::reflect(TypeBuilder<BackMenu>& t) {
    t.field("sceneName", &BackMenu::sceneName).field("exit", &BackMenu::exit);
    t.field("ujeNajaliVixod", &BackMenu::ujeNajaliVixod);
}

}  // namespace raduga
