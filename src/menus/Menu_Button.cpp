/*
 * Answers a tap on a menu button by starting the press animation and then asking the
 * SceneManagement on the same object for the scene; without that component the button still
 * animates but opens nothing.
 */
#include "menus/Menu_Button.h"

#include "frame/SceneManagement.h"

namespace raduga {

void PressSquash::play(Node* o) {
    // base_ is read only when no squash is running: taken halfway, a button at 0.95 would keep
    // 0.95 as its own scale.
    if (id_ && Tween::exists(id_)) {
        Tween::cancel(id_);
        o->transform().setLocalScale(base_);
    } else {
        base_ = o->transform().localScale();
    }
    id_ = Tween::scale(o, {0.9f, 0.9f, 0.9f}, 0.2f).pingPong(1).id();
}

void Menu_Button::wake() { aus_ = node()->get<SoundPlayer>(); }

void Menu_Button::onTap(PointerEvent&) {
    if (aus_) aus_->play();
    if (UIelement) {
        if (Animator* a = node()->get<Animator>()) a->fire("Pressed");
    } else {
        squash_.play(node());
    }
    if (SceneManagement* sm = node()->get<SceneManagement>()) sm->OpenScene(sceneName);
}

void Menu_Button::reflect(TypeBuilder<Menu_Button>& t) {
    t.field("UIelement", &Menu_Button::UIelement).field("sceneName", &Menu_Button::sceneName);
}

void MenuJelti::NajaliNaJeltovo() {
    squash_.play(node());
    if (SceneManagement* sm = node()->get<SceneManagement>()) sm->OpenScene("jelti");
}

void MenuJelti::reflect(TypeBuilder<MenuJelti>& t) { t.method("NajaliNaJeltovo", &MenuJelti::NajaliNaJeltovo); }

}  // namespace raduga
