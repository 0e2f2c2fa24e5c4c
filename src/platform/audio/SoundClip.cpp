/*
 * Sorts clips into kinds by the folder prefix of their name and reads an OGG file's length through
 * vorbisfile.
 */
#include "platform/audio/SoundClip.h"

#include <vorbis/vorbisfile.h>

namespace raduga {

SoundKind SoundClip::kindOf(std::string_view name) {
    if (name.starts_with("music/")) return SoundKind::Music;
    if (name.starts_with("voice/")) return SoundKind::Voice;
    return SoundKind::Effects;
}

bool SoundClip::lengthOf(const std::string& path, float& seconds) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    // Link -1 asks for the whole file.
    seconds = static_cast<float>(ov_time_total(&vf, -1));
    ov_clear(&vf);
    return true;
}

}  // namespace raduga
