// Preference values as the game reads them: the sound levels, the switches and the stored dates
// of any preference file, through the game's own readers. Levels always come out in 0..1.
#include "FuzzSupport.h"
#include "frame/PrefsBool.h"
#include "platform/Api.h"
#include "platform/audio/SoundSystem.h"
#include "platform/services/PrefsFile.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Runtime& rt = fuzz::runtime();
    const std::string dir = fuzz::scratch().path() + "/prefvalues";
    std::filesystem::remove_all(dir);
    const std::string path = dir + "/prefs.json";
    fuzz::writeFile(path, data, size);
    rt.services().prefs = std::make_unique<PrefsFile>(path, [](const std::string&) {});
    rt.audio().applyStored(*rt.services().prefs);
    for (SoundKind k : {SoundKind::Music, SoundKind::Voice, SoundKind::Effects}) {
        const float m = rt.audio().master(k);
        if (!(m >= 0 && m <= 1)) __builtin_trap();
    }
    for (const char* key : {"musicOn", "UjeOcenili", "NajaliNet", "NajaliPozje", "ImageIndex"}) {
        PrefsBool::GetBool(key, true);
        Prefs::getInt(key, 0);
    }
    for (const char* key : {"DataNajaliPozje", "DataNajaliNet"}) {
        Platform::clock().parse(Prefs::getString(key));
        Clock::parse(Prefs::getString(key), "en-US");
    }
    return 0;
}
