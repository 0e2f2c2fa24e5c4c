#include "frame/Fading.h"

#include "frame/Nastroiki.h"

namespace raduga {

Fading* Fading::Instance() {
    if (Fading* f = mInstance.get()) return f;
    Node* o = Objects::create("Fading (stand-by)");
    Fading* f = o->add<Fading>();
    mInstance.set(f);
    Objects::destroy(o);
    return f;
}

void Fading::wake() {
    // Registered already on creation, so other scripts' start() finds this scene's fade.
    mInstance.set(this);
    // The cover is made as the scene loads, not in its first frame: the player draws the frame of
    // the load, and the new scene must already be under the opaque image then.
    if (!fadeCanvas) return;
    if (etoGlavnaya) defaultColor = Nastroiki::fadeColor;
    StartFade(std::string(), true);
}

void Fading::start() { mInstance.set(this); }

void Fading::onRemoved() { mInstance.clearIf(this); }

Image* Fading::fadeImage() const {
    Node* canvas = FadeSprite.get();
    return canvas ? canvas->getBelow<Image>(true) : nullptr;
}

void Fading::StartFade(const std::string& sceneName, bool Mode) {
    if (b_DoFade) return;
    SceneName = sceneName;
    b_DoFade = true;
    if (!FadeSprite && fadeCanvas) {
        if (Node* c = Objects::spawn(fadeCanvas)) {
            c->transform().setLocalRotationZ(0);
            FadeSprite = c;
        }
    }
    Type = Mode ? E_FadeType::FADE_IN : E_FadeType::FADE_OUT;
    // The fade-out's half second is time enough to make the next scene's pictures.
    if (!Mode && !sceneName.empty() && fadeCanvas) Scenes::prepare(sceneName);
    if (Image* img = fadeImage()) img->color = Color(defaultColor.r, defaultColor.g, defaultColor.b, Mode ? 1.f : 0.f);
}

void Fading::OpenScene(const std::string& sceneName, Color c) {
    b_DoFade = false;
    defaultColor = c;
    Nastroiki::fadeColor = c;
    Instance()->StartFade(sceneName, false);
}

void Fading::update() {
    if (loadAsked_) {
        loadAsked_ = false;
        // Still here a frame later: the scene did not open (the scene manager logged why). Uncover
        // the current scene instead of leaving the child in front of an opaque screen.
        if (Scenes::activeName() != SceneName) {
            Log::error("the scene \"" + SceneName + "\" did not open; staying in \"" + Scenes::activeName() + "\"");
            SceneName.clear();
            StartFade(std::string(), true);
            return;
        }
    }
    if (!b_DoFade) return;
    Image* img = fadeImage();
    if (!img) {
        // No canvas (a stand-by fade, or a scene without the template): nothing to show, nothing loads.
        b_DoFade = false;
        return;
    }
    float a = img->color.a;
    if (Type == E_FadeType::FADE_IN) {
        if (a > 0)
            f_Alpha -= Time::delta() * f_Speed;
        else
            b_DoFade = false;
    } else {
        if (a < 1) {
            f_Alpha += Time::delta() * f_Speed;
        } else {
            b_DoFade = false;
            if (!SceneName.empty()) {
                Scenes::load(SceneName);
                loadAsked_ = true;
            }
        }
    }
    img->color = Color(defaultColor.r, defaultColor.g, defaultColor.b, f_Alpha);
}

void Fading::reflect(TypeBuilder<Fading>& t) {
    t.field("defaultColor", &Fading::defaultColor).field("etoGlavnaya", &Fading::etoGlavnaya);
    t.field("SceneName", &Fading::SceneName).field("b_DoFade", &Fading::b_DoFade);
    t.field("fadeCanvas", &Fading::fadeCanvas).field("FadeSprite", &Fading::FadeSprite);
    t.field("f_Alpha", &Fading::f_Alpha).field("f_Speed", &Fading::f_Speed).field("Type", &Fading::Type);
}

}  // namespace raduga
