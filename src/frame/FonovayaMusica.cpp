/*
 * Runs the background track and the switches that depend on it. The kept FonovayaMusica adjusts
 * its player's volume on each scene load, while the button script flips the shared musicOn flag
 * through the instance slot and then redraws its bar. A scene's own track reads the same flag
 * once, when it wakes.
 */
#include "frame/FonovayaMusica.h"

namespace raduga {

// Names are matched exactly, including case, so a new menu scene must be listed here or the track
// is set to volume 0 there.
bool FonovayaMusica::isMenuScene(const std::string& name) {
    // The parent's corner too: its music level is set there by ear.
    return name == "Main" || name == "ourgames" || name == "MenuIgr" || name == "ParentCorner";
}

// Only the copy that holds the slot looks up its player and listens for scene loads; a duplicate's
// aus stays empty, so it cannot touch the volume.
void FonovayaMusica::wake() {
    FonovayaMusica* kept = instance.get();
    if (!kept || kept == this) {
        instance.set(this);
        aus = node()->get<SoundPlayer>();
        Scenes::onLoaded(this, [this](const std::string& name) { onSceneLoaded(name); });
    } else if (kept != this) {
        Objects::destroy(node());
    }
    Objects::keepAcrossScenes(node());
    musicOn = Prefs::getInt("musicOn", 1) == 1;
}

void FonovayaMusica::onRemoved() { instance.clearIf(this); }

// Changes the volume rather than pausing, so the track keeps its place while silent. With music
// off the volume is left alone.
void FonovayaMusica::onSceneLoaded(const std::string& name) {
    if (!musicOn) return;
    if (SoundPlayer* a = aus.get()) a->volume = isMenuScene(name) ? kMenuVolume : 0.f;
}

void FonovayaMusica::IzmenitNastroyku() {
    musicOn = !musicOn;
    SoundPlayer* a = aus.get();
    if (a) {
        if (musicOn) {
            // A track already playing at an audible volume is left running as it is.
            if (!a->isPlaying() || a->volume == 0.f) {
                a->volume = kMenuVolume;
                a->play();
            }
        } else if (a->isPlaying()) {
            a->pause();
        }
    }
    // Saved even when there is no player, so the choice holds for the next run.
    Prefs::setInt("musicOn", musicOn ? 1 : 0);
}

void FonovayaMusica::reflect(TypeBuilder<FonovayaMusica>& t) {
    t.field("musicOn", &FonovayaMusica::musicOn);
    t.method("IzmenitNastroyku", &FonovayaMusica::IzmenitNastroyku);
}

void MusicOnOff::start() { showBar(); }

// With no music object the state counts as on, which hides the bar.
void MusicOnOff::showBar() {
    FonovayaMusica* m = FonovayaMusica::instance.get();
    bool on = m ? m->musicOn : true;
    if (Node* bar = palkaOff.get()) bar->setLive(!on);
}

void MusicOnOff::NajaliKnopku() {
    // A menu opened on its own (no player in it) has nothing to switch; the bar then stays as it is.
    if (FonovayaMusica* m = FonovayaMusica::instance.get()) m->IzmenitNastroyku();
    // Must follow the flip, because the bar is drawn from the new musicOn.
    showBar();
}

void MusicOnOff::reflect(TypeBuilder<MusicOnOff>& t) {
    t.field("palkaOff", &MusicOnOff::palkaOff);
    t.method("NajaliKnopku", &MusicOnOff::NajaliKnopku);
}

// Stays silent when no FonovayaMusica holds the slot yet, and a later flip of the switch does not
// start this track.
void MusicaNaScene::wake() {
    FonovayaMusica* m = FonovayaMusica::instance.get();
    if (!m || !m->musicOn) return;
    if (SoundPlayer* a = node()->get<SoundPlayer>()) a->play();
}

void MusicaNaScene::reflect(TypeBuilder<MusicaNaScene>&) {}

}  // namespace raduga
