/*
 * Keeps the sound level and the tap-to-pick choice in step with the platform, which holds the
 * setting while each row holds a copy to draw. start() reads the setting into the copy; a press
 * changes the copy, writes it back, redraws the row and then deals with its sound.
 */
#include "menus/CornerSettings.h"

#include <algorithm>
#include <cmath>

#include "menus/SwitchLook.h"

namespace raduga {

// Multiplied before the division, because these are integers: 3 * 100 / 5 gives 60, while 3 / 5
// first would give 0.
std::string VolumeRow::levelText(int u) { return u <= 0 ? "выкл" : std::to_string(u * 100 / kSteps) + " %"; }

void VolumeRow::start() {
    // Rounded rather than cut: a stored 0.6 times 5 may land just under 3, and a plain cast would
    // then light two steps.
    level = static_cast<int>(std::lround(Audio::masterVolume(kind) * kSteps));
    show();
}

void VolumeRow::Quieter() { setLevel(level - 1); }
void VolumeRow::Louder() { setLevel(level + 1); }

void VolumeRow::setLevel(int to) {
    // Presses past either end stay at 0 or kSteps.
    level = std::clamp(to, 0, kSteps);
    Audio::setMasterVolume(kind, static_cast<float>(level) / kSteps);
    show();
    // Heard at once at the new level: the grown-up sets it by ear.
    if (SoundPlayer* a = sample.get()) {
        // Stopped first, so quick presses restart the sample and a step down to 0 silences it.
        a->stop();
        if (level > 0) a->play();
    }
}

void VolumeRow::show() {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (SpriteView* s = steps[i].get()) s->color = static_cast<int>(i) < level ? onColour : offColour;
    if (Text* t = value.get()) t->text = levelText(level);
}

void VolumeRow::reflect(TypeBuilder<VolumeRow>& t) {
    t.field("kind", &VolumeRow::kind)
        .field("steps", &VolumeRow::steps)
        .field("value", &VolumeRow::value)
        .field("sample", &VolumeRow::sample)
        .field("onColour", &VolumeRow::onColour)
        .field("offColour", &VolumeRow::offColour)
        .field("level", &VolumeRow::level);
    t.method("Quieter", &VolumeRow::Quieter).method("Louder", &VolumeRow::Louder);
}

void TapPickSwitch::start() {
    on = Input::tapPickOn();
    show();
}

void TapPickSwitch::Toggle() {
    on = !on;
    Input::setTapPickOn(on);
    show();
    if (SoundPlayer* a = aus.get()) a->play();
}

void TapPickSwitch::show() { showSwitch(on, track.get(), knob.get(), label.get(), onColour, offColour); }

void TapPickSwitch::reflect(TypeBuilder<TapPickSwitch>& t) {
    t.field("track", &TapPickSwitch::track)
        .field("knob", &TapPickSwitch::knob)
        .field("label", &TapPickSwitch::label)
        .field("aus", &TapPickSwitch::aus)
        .field("onColour", &TapPickSwitch::onColour)
        .field("offColour", &TapPickSwitch::offColour)
        .field("on", &TapPickSwitch::on);
    t.method("Toggle", &TapPickSwitch::Toggle);
}

}  // namespace raduga
