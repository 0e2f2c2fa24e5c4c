/*
 * Turns two settings rows into platform calls: a volume row that moves in whole steps and a switch
 * for tap picking. Each row reads the stored setting in start(), and each press changes the local
 * state, writes it to the platform and then redraws through pokazat(). The widgets are optional,
 * so a row with some of them unset still changes its setting.
 */
#include "menus/UgolokZvuk.h"

#include <algorithm>
#include <cmath>

namespace raduga {

// Integer division is exact with five steps: 3 * 100 / 5 gives "60 %".
std::string UgolokGromkost::tekst(int u) { return u <= 0 ? "выкл" : std::to_string(u * 100 / kShagov) + " %"; }

void UgolokGromkost::start() {
    // Rounds because a float product can land just below a whole step: 2.9999 must give 3, where a
    // plain cast would give 2.
    uroven = static_cast<int>(std::lround(Audio::masterVolume(vid) * kShagov));
    pokazat();
}

void UgolokGromkost::Tishe() { ustanovit(uroven - 1); }
void UgolokGromkost::Gromche() { ustanovit(uroven + 1); }

void UgolokGromkost::ustanovit(int shagov) {
    // Pressing plus at 5 or minus at 0 stays at that end, but still writes the volume and restarts
    // the sample.
    uroven = std::clamp(shagov, 0, kShagov);
    Audio::setMasterVolume(vid, static_cast<float>(uroven) / kShagov);
    pokazat();
    // Heard at once at the new level: the grown-up sets it by ear.
    if (SoundPlayer* a = obrazec.get()) {
        a->stop();
        if (uroven > 0) a->play();
    }
}

void UgolokGromkost::pokazat() {
    // At level 3 the steps 0, 1 and 2 are lit.
    for (std::size_t i = 0; i < massivStupeney.size(); ++i)
        if (SpriteView* s = massivStupeney[i].get()) s->color = static_cast<int>(i) < uroven ? cvetVkl : cvetVikl;
    if (Text* t = chislo.get()) t->text = tekst(uroven);
}

void UgolokGromkost::reflect(TypeBuilder<UgolokGromkost>& t) {
    t.field("vid", &UgolokGromkost::vid)
        .field("massivStupeney", &UgolokGromkost::massivStupeney)
        .field("chislo", &UgolokGromkost::chislo)
        .field("obrazec", &UgolokGromkost::obrazec)
        .field("cvetVkl", &UgolokGromkost::cvetVkl)
        .field("cvetVikl", &UgolokGromkost::cvetVikl)
        .field("uroven", &UgolokGromkost::uroven);
    t.method("Tishe", &UgolokGromkost::Tishe).method("Gromche", &UgolokGromkost::Gromche);
}

void UgolokKasanie::start() {
    vklyucheno = Input::tapPickOn();
    pokazat();
}

void UgolokKasanie::Pereklyuchit() {
    vklyucheno = !vklyucheno;
    Input::setTapPickOn(vklyucheno);
    pokazat();
    if (SoundPlayer* a = aus.get()) a->play();
}

void UgolokKasanie::pokazat() {
    if (SpriteView* s = dorojka.get()) s->color = vklyucheno ? cvetVkl : cvetVikl;
    if (Node* p = polzunok.get()) {
        // Only x changes; y and z are read back so the knob keeps its place from the scene.
        Vec3 pos = p->transform().localPosition();
        pos.x = vklyucheno ? kSdvig : -kSdvig;
        p->transform().setLocalPosition(pos);
    }
    if (Text* t = nadpis.get()) t->text = vklyucheno ? "Включено" : "Выключено";
}

void UgolokKasanie::reflect(TypeBuilder<UgolokKasanie>& t) {
    t.field("dorojka", &UgolokKasanie::dorojka)
        .field("polzunok", &UgolokKasanie::polzunok)
        .field("nadpis", &UgolokKasanie::nadpis)
        .field("aus", &UgolokKasanie::aus)
        .field("cvetVkl", &UgolokKasanie::cvetVkl)
        .field("cvetVikl", &UgolokKasanie::cvetVikl)
        .field("vklyucheno", &UgolokKasanie::vklyucheno);
    t.method("Pereklyuchit", &UgolokKasanie::Pereklyuchit);
}

}  // namespace raduga
