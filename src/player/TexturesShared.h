#pragma once
// What the files of the picture cache share: its tuning, in one place, and small helpers.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace raduga::cache {

constexpr std::uint64_t kKeepFrames = 30;       // half a second unused, and a picture goes
constexpr int kSteadyColourFrames = 3;          // an outline colour held this long gets a silhouette in it
constexpr std::uint64_t kKeepTextFrames = 4;    // texts unused this long go
constexpr std::uint64_t kWaitFrames = 600;      // made for a scene that never came: kept 10 s
constexpr std::uint64_t kForeseenFrames = 150;  // art guessed for a scene's scripts: kept 2.5 s into it unshown
constexpr std::size_t kRasterBudget = std::size_t{16} * 1024 * 1024;  // bytes of art kept before the least recent goes
constexpr std::size_t kScreensOfArt = 2;                  // on a large screen the budget is this many screens' worth
constexpr std::size_t kBandBytes = std::size_t{1} << 20;  // bigger pictures are made in bands of this size
constexpr std::size_t kCropBytes = std::size_t{1} << 22;  // pictures larger than this are made only where they show
// Opaque pictures at least this big are kept in RGB565 by the software renderer: half the memory of
// a screenful of ground on a large screen (1920 x 1200 and up), for about a millisecond more a
// frame to copy it. Smaller screens keep full colour and the cheaper copy.
constexpr std::size_t kHalfDepthBytes = std::size_t{8} << 20;
constexpr int kMaxWhole = 4096;      // longest side of a raster made whole
constexpr int kMaxRegioned = 16384;  // ... and of one made only where it shows
constexpr int kMaxTextSide = 8192;   // a line of text measured larger (a damaged font's metrics) is not rendered
// Bands made but not uploaded before the workers wait. A deeper queue raises the memory peak while
// a scene is being made (it is resident beside the textures) and barely its speed: the main thread
// uploads within its budget a frame however much waits.
constexpr std::size_t kDoneBytes = std::size_t{1} << 20;
constexpr double kUploadMs = 1.0;         // main-thread time per frame for uploading what the workers made
constexpr double kBetweenFramesMs = 6.0;  // without threads: main-thread time per frame for making pictures
constexpr int kSteadyFrames = 30;         // a size held this long is made exactly, though a near one is drawn meanwhile
constexpr float kAhead = 1.25f;           // a growing picture is made this much larger than asked
constexpr float kNearBelow = 0.97f, kNearAbove = 1.3f;  // a raster this near the wanted size may be drawn scaled

inline double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

inline void destroy(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

/// Bytes of a picture of w x h in 32 bits a pixel.
inline std::size_t bytesOf(int w, int h) {
    return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
}

}  // namespace raduga::cache
