#pragma once
// A sound asset: an OGG file under assets/audio; its length comes from the file.
#include <string>

namespace raduga {

struct AudioClip {
    static constexpr const char* kPrefix = "audio";
    std::string name;  ///< "voice/krasny" for assets/audio/voice/krasny.ogg
    std::string path;
    float length = 0;  ///< seconds at pitch 1

    /// The length of an OGG file in seconds; false when it cannot be read.
    static bool lengthOf(const std::string& path, float& seconds);
};

}  // namespace raduga
