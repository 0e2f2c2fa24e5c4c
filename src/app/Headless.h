#pragma once
#include <cstdint>
#include <string>
namespace raduga {
/// The shortest frame a headless run takes: shorter ones would hardly move the clock, and one far
/// below a double's precision at the run's time would never end a wait.
constexpr float kMinFrameSeconds = 0.001f;
struct HeadlessOptions {
    std::string assetRoot = "assets";
    std::string scene;  ///< empty: "Main"
    std::uint64_t seed = 0;
    float dt = 1.0f / 60.0f;  ///< from kMinFrameSeconds up to 1
    std::string dataDir;      ///< empty: a fresh temporary folder
    std::string culture = "ru-RU";
    std::string now;    ///< local date-time "2026-12-23T10:00:00"; empty: 2026-01-01T10:00:00
    std::string trace;  ///< file, "-" for standard output, empty for none
    std::string run;    ///< scenario file; empty: run 1 s and stop
    std::string mic;    ///< 16-bit WAV the microphone hears on every take; empty: no microphone
    float screenWidth = 1600, screenHeight = 1000;  ///< pixels the cameras, canvases and screenshots see
    float dpi = 160;                                ///< the density the drag threshold is measured at
};
/// Runs the game with no window and no sound, driven by the scenario; returns the exit code.
int runHeadless(const HeadlessOptions& o);
}  // namespace raduga
