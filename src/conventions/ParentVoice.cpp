/*
 * Keeps one WAV per colour and tells the runtime when it replaces a clip. save() prepares a take
 * and writes the file; standIn(), handed over by install(), matches the asked clip's name to a
 * colour and fetches its recording. The methods are static and share state only through Prefs and
 * the data folder.
 */
#include "conventions/ParentVoice.h"

#include <cctype>

namespace raduga {

namespace {
std::string key(MyColors c) {
    // File and clip names are both built from this lower-case form, so renaming a colour orphans
    // its saved recording.
    std::string k = EnumNames<MyColors>::names[static_cast<std::size_t>(toIndex(c))];
    for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}
}  // namespace

std::string ParentVoice::fileName(MyColors c) { return "parent_voice_" + key(c) + ".wav"; }
std::string ParentVoice::clipName(MyColors c) { return "voice/" + key(c); }
std::string ParentVoice::resultClipName(MyColors c) { return "voice/painting/mix_" + key(c); }

bool ParentVoice::on() { return Prefs::getInt(kSwitchKey, 0) == 1; }
void ParentVoice::setOn(bool v) { Prefs::setInt(kSwitchKey, v ? 1 : 0); }
bool ParentVoice::neverSet() { return !Prefs::has(kSwitchKey); }
bool ParentVoice::has(MyColors c) { return DataFiles::exists(fileName(c)); }

const SoundClip* ParentVoice::recording(MyColors c) {
    const std::string name = fileName(c);
    // Checked first so that a colour without a recording stays quiet; only a file that fails to
    // load is logged.
    if (!DataFiles::exists(name)) return nullptr;
    std::string err;
    if (const SoundClip* clip = Audio::recording(name, err)) return clip;
    Log::error("parent's recording " + err + (DataFiles::setAside(name) ? "; set aside as " + name + ".bad" : "") +
               ", the game's own voice says the name");
    return nullptr;
}

ParentVoice::Outcome ParentVoice::save(MyColors c, const std::vector<float>& heard, int rate) {
    Take take{heard, rate};
    TakeLimits limits;
    limits.maxSeconds = kMaxSeconds;
    // A refused take returns before anything is written.
    switch (prepareTake(take, Audio::voiceLevel(), limits)) {
        case TakeFault::Empty:
            return Outcome::Empty;
        case TakeFault::Clipped:
            return Outcome::Clipped;
        case TakeFault::None:
            break;
    }
    return DataFiles::write(fileName(c), wavBytes(take)) ? Outcome::Saved : Outcome::NotWritten;
}

bool ParentVoice::remove(MyColors c) { return DataFiles::remove(fileName(c)); }

const SoundClip* ParentVoice::standIn(const SoundClip& asked) {
    // Leaves early for other sounds, before two names per colour are built and compared.
    if (!asked.name.starts_with("voice/")) return nullptr;
    for (int i = 0; i < kColorCount; ++i) {
        const auto c = static_cast<MyColors>(i);
        // The mixing game's result ("Получился оранжевый!") is said as the colour's name alone.
        if (asked.name == clipName(c) || asked.name == resultClipName(c)) return on() ? recording(c) : nullptr;
    }
    return nullptr;
}

void ParentVoice::install() { Audio::setStandIn(&ParentVoice::standIn); }

}  // namespace raduga
