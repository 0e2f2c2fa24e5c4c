#pragma once
// The SDL2 player: window, drawing, sound and input over a running game.
#include <string>

namespace raduga {

struct DesktopOptions {
    std::string assetRoot = "assets";
    std::string firstScene = "Main";
    std::string dataDir;  ///< empty: SDL's per-user preference path
    bool fullscreen = false;
    bool printStartup = false;  ///< print cold start time and peak memory after the first frame
    float quitAfter = 0;        ///< seconds; 0 runs until closed
};

/// Runs until the window closes or the game quits; returns the process exit code.
int runDesktop(const DesktopOptions& opts);

}  // namespace raduga
