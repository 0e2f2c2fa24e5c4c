#pragma once
// The SDL2 player: window, drawing, sound and input over a running game.
#include <functional>
#include <memory>
#include <string>

namespace raduga {

class Device;

struct DesktopOptions {
    std::string assetRoot = "assets";
    std::string firstScene = "Main";
    std::string dataDir;  ///< empty: SDL's per-user preference path
    bool fullscreen = false;
    bool printStartup = false;  ///< print cold start time and peak memory after the first frame
    float quitAfter = 0;        ///< seconds; 0 runs until closed
    /// The system's own toasts, dialogs and links (Android); empty: the player's overlays.
    std::function<std::unique_ptr<Device>()> makeDevice;
    std::string culture;  ///< "ru-RU", "en-US"; empty: from SDL's preferred locales
};

/// Runs until the window closes or the game quits; returns the process exit code.
int runDesktop(const DesktopOptions& opts);

}  // namespace raduga
