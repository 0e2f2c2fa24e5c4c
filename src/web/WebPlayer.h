#pragma once
// The browser player: the desktop's drawing, sound, input and overlays over a running game, driven
// by the browser's animation frames instead of a loop of its own.
#include <cstdint>
#include <optional>
#include <string>

namespace raduga {

struct WebOptions {
    std::string assetRoot = "/assets";  ///< in the packed file system
    std::string firstScene = "Main";
    std::string dataDir = "/data";  ///< kept in IndexedDB by the page
    /// Set: the headless runs' clock, culture and random numbers from this seed, so a frame can be
    /// compared with the desktop's picture of it.
    std::optional<std::uint64_t> seed;
    /// 0 or more: that many frames of 1/60 s are run at once, then the game stands still (drawn, not stepped).
    long stillAfter = -1;
};

/// The options from the page address's query (scene=NAME, seed=N, still=FRAMES); a value that is
/// not valid is left at its default and named in `error`.
WebOptions optionsFromQuery(const std::string& scene, const std::string& seed, const std::string& still,
                            std::string& error);

/// Starts the game in the page's canvas; returns at once, the browser then calls each frame.
void startWeb(const WebOptions& opts);

}  // namespace raduga
