#pragma once
// How the corner's on/off switches look (tap to pick, the keypad before the store, the parent's
// voice): the track in its colour, the knob at one end, and the state in words.
#include "platform/Api.h"

namespace raduga {

/// The knob's distance from the track's middle.
inline constexpr float kSwitchKnobShift = 0.45f;

/// Shows a switch on (knob right, `onColour`, "Включено") or off (knob left, `offColour`, "Выключено").
/// Any part may be missing.
inline void showSwitch(bool on, SpriteView* track, Node* knob, Text* state, Color onColour, Color offColour) {
    if (track) track->color = on ? onColour : offColour;
    if (knob) {
        Vec3 pos = knob->transform().localPosition();
        pos.x = on ? kSwitchKnobShift : -kSwitchKnobShift;
        knob->transform().setLocalPosition(pos);
    }
    if (state) state->text = on ? "Включено" : "Выключено";
}

}  // namespace raduga
