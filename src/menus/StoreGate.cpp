/*
 * Puts one of two gates before an asking object, as the saved preference says, and runs the switch
 * that changes that preference. ask() reads the preference at each call, so a flip of the switch
 * counts from the next request on.
 */
#include "menus/StoreGate.h"

#include "frame/PrefsBool.h"
#include "menus/ParentControl.h"
#include "menus/ParentalControl.h"
#include "menus/SwitchLook.h"

namespace raduga {

bool StoreGate::keypadOn() { return PrefsBool::GetBool(kPref, false); }

void StoreGate::setKeypadOn(bool on) { PrefsBool::SetBool(kPref, on); }

// True means only that a gate is on show, not that it was passed; the asker must wait for the
// gate's own call before it opens anything.
bool StoreGate::ask(Node* asker, const std::string& who) {
    if (keypadOn()) {
        // Never the weaker gate in its place: the grown-up asked for the keypad.
        if (ParentalControl* gate = ParentalControl::instance()) {
            gate->Pokazat(asker);
            return true;
        }
        Log::error(who + ": the scene " + Scenes::activeName() + " has no keypad gate");
        return false;
    }
    if (ParentControl* gate = ParentControl::instance()) {
        gate->PokazatParentControl(asker);
        return true;
    }
    Log::error(who + ": the scene " + Scenes::activeName() + " has no parental gate");
    return false;
}

void StoreGateSwitch::start() {
    // The saved preference replaces any value the scene gave the field.
    on = StoreGate::keypadOn();
    show();
}

void StoreGateSwitch::Toggle() {
    on = !on;
    // Saved before the redraw, so keypadOn() already agrees with what the switch shows.
    StoreGate::setKeypadOn(on);
    show();
    if (SoundPlayer* a = sound.get()) a->play();
}

void StoreGateSwitch::show() { showSwitch(on, track.get(), knob.get(), state.get(), onColor, offColor); }

void StoreGateSwitch::reflect(TypeBuilder<StoreGateSwitch>& t) {
    t.field("track", &StoreGateSwitch::track)
        .field("knob", &StoreGateSwitch::knob)
        .field("state", &StoreGateSwitch::state)
        .field("sound", &StoreGateSwitch::sound)
        .field("onColor", &StoreGateSwitch::onColor)
        .field("offColor", &StoreGateSwitch::offColor)
        .field("on", &StoreGateSwitch::on);
    t.method("Toggle", &StoreGateSwitch::Toggle);
}

}  // namespace raduga
