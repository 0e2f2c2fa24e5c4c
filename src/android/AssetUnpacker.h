#pragma once
// An APK's assets are not files: the game, its fonts, pictures and sounds read files. At start the
// assets named by the packaged list are copied into the app's own folder, once per build.
#include <functional>
#include <optional>
#include <string>

namespace raduga::android {

/// The bytes of one packaged asset by its name inside the APK; nullopt when it is missing.
using AssetReader = std::function<std::optional<std::string>(const std::string& name)>;

struct UnpackResult {
    bool ok = false;
    std::string error;  ///< names the asset and what failed
    int written = 0;    ///< files copied this time (0 when the folder was already up to date)
};

/// Copies every asset named in the list asset `listName` (one relative path a line) into destDir.
/// `build` tells builds apart (the version); a folder unpacked by the same build and list is left
/// as it is. Each file is flushed to disk before it is renamed into place, and the stamp is written
/// last, so an unpack cut short (even by a power cut) is redone at the next start.
UnpackResult unpackAssets(const AssetReader& read, const std::string& listName, const std::string& destDir,
                          const std::string& build);

}  // namespace raduga::android
