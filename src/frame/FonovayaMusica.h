#pragma once
// The background track: one persistent player, audible in the menu scenes and silent elsewhere.
// The switch is kept in the preference store under "musicOn" (1 on, 0 off, absent on).
#include <string>

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

class FonovayaMusica : public Script {
public:
    static inline SingletonRef<FonovayaMusica> instance;
    bool musicOn = true;

    static constexpr float kMenuVolume = 0.6f;
    static bool isMenuScene(const std::string& name);

    void wake() override;
    void onRemoved() override;
    /// Flips the switch: on starts the track at 0.6 when it is stopped or silent, off pauses it.
    void IzmenitNastroyku();
    SoundPlayer* source() const { return aus.get(); }

    static void reflect(TypeBuilder<FonovayaMusica>& t);

private:
    void onSceneLoaded(const std::string& name);
    Ref<SoundPlayer> aus;
};

/// The music button: shows the bar across it while music is off.
class MusicOnOff : public Script {
public:
    ObjRef palkaOff;
    void start() override;
    void NajaliKnopku();
    static void reflect(TypeBuilder<MusicOnOff>& t);

private:
    void showBar();
};

/// A scene's own track: starts with the scene when music is on.
class MusicaNaScene : public Script {
public:
    void wake() override;
    static void reflect(TypeBuilder<MusicaNaScene>& t);
};

}  // namespace raduga
