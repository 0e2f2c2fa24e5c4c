// Implements runDesktop: the window, the main loop at the display's rate with the game clock fed
// from the measured frame time, the desktop services, and the start-up figures.
#include "desktop/DesktopPlayer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "desktop/DesktopDevice.h"
#include "desktop/InputBackend.h"
#include "desktop/Lifecycle.h"
#include "desktop/Mixer.h"
#include "desktop/Renderer.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"

namespace raduga {

namespace {

// Upper bound in seconds for one step of the game clock: a 2 s stall advances the game by 0.1 s
// and the rest of that time is dropped.
constexpr float kMaxFrame = 0.1f;  // a stall (dragged window, breakpoint) never jumps the game further

// Milliseconds since this process started, from the kernel's record of its start.
double msSinceProcessStart() {
    // The second field is the program name in parentheses and may itself hold spaces or
    // parentheses, so splitting starts after the last ')'. Returns -1 when the record can't be
    // read.
    std::ifstream f("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    // The text left begins at field 3, so the counter matches the kernel's field numbers; when the
    // loop ends, field holds number 22, the start time in clock ticks since boot.
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    double startTicks = std::strtod(field.c_str(), nullptr);
    timespec now{};
    // Boot time also counts suspended time, as the start ticks do, so the two can be subtracted.
    // With 100 ticks a second, a start of 5000 ticks is 50000 ms after boot.
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads back the current render target, so it has to run after drawing and before the present,
// when the back buffer still holds the picture. A failure is reported or skipped and never stops
// the game.
void capture(SDL_Renderer* r, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0 ||
        IMG_SavePNG(s, path.c_str()) != 0)
        std::fprintf(stderr, "capture %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
}

// The kernel keeps this high-water mark in kB: a line with 204800 gives 200 MB. Returns -1 if the
// line is not found.
double peakRssMb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

// Looks at the first preferred language alone: "ru" gives ru-RU, while another language, or no
// answer from SDL, gives en-US.
std::string systemCulture() {
    std::string lang;
    if (SDL_Locale* l = SDL_GetPreferredLocales()) {
        if (l[0].language) lang = l[0].language;
        // SDL returns the list and its strings as one allocation, so the language is copied out
        // before this single free.
        SDL_free(l);
    }
    return lang == "ru" ? "ru-RU" : "en-US";
}

// Picks the folder in order: the caller's option as given, SDL's per-user path, then a folder
// under the system's temporary one. The last two lose their trailing slash because the file name
// is later appended with its own.
std::string dataFolder(const DesktopOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    std::string dir;
    if (char* p = SDL_GetPrefPath("Raduga", "raduga")) {
        dir = p;
        SDL_free(p);
    }
    if (dir.empty()) dir = (std::filesystem::temp_directory_path() / "raduga").string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// Builds the services and hands back two borrowed pointers through its reference parameters. Both
// point into the returned object, so they are valid only as long as whoever owns the Services
// keeps it.
std::unique_ptr<Services> desktopServices(const DesktopOptions& opts, const std::string& dataDir,
                                          DesktopDevice*& overlays, Device*& device) {
    auto s = std::make_unique<Services>();
    s->log = std::make_unique<LogSink>();
    s->clock = std::make_unique<SystemClock>(opts.culture.empty() ? systemCulture() : opts.culture);
    std::random_device rd;
    // The random device fills the high 32 bits and the clock is mixed over the whole value, so
    // runs still differ where the random device repeats itself.
    auto seed = (static_cast<std::uint64_t>(rd()) << 32) ^
                static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    s->rng = std::make_unique<Rng>(seed);
    if (opts.makeDevice) {
        s->device = opts.makeDevice();
        // A supplied device brings its own toast and dialog, so the player must not draw or feed
        // any; null switches off each overlay step in the main loop.
        overlays = nullptr;
    } else {
        auto dev = std::make_unique<DesktopDevice>();
        overlays = dev.get();
        s->device = std::move(dev);
    }
    device = s->device.get();
    s->dataDir = dataDir;
    std::error_code ec;
    // The error code overload keeps a folder that cannot be created from throwing here, so the
    // game still starts.
    std::filesystem::create_directories(dataDir, ec);
    // The callback captures the sink's raw address, which stays the same when ownership of the
    // Services moves on.
    LogSink* log = s->log.get();
    s->prefs = std::make_unique<PrefsFile>(dataDir + "/prefs.json", [log](const std::string& e) { log->error(e); });
    s->remote = std::make_unique<RemoteSettings>();
    return s;
}

// Without a GPU device node, OpenGL would be Mesa's software rasteriser: some 80 MB of driver for
// no speed-up over SDL's own software renderer, so draw with that one (SDL_RENDER_DRIVER overrides).
bool preferSoftware() {
    // An explicit driver choice wins over the probe: "software" gives true, another name gives
    // false.
    if (const char* d = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string(d) == "software";
    std::error_code ec;
    // If the folder is missing, the error code form yields an empty range instead of throwing, and
    // the function ends with true.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
            return false;
    return true;
}

}  // namespace

int runDesktop(const DesktopOptions& opts) {
    // Hints are read when SDL creates the things they affect, so they are set before the window,
    // the renderer and the textures. This one asks for linear filtering when textures are scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    bool software = preferSoftware();
    // SDL may otherwise present the software renderer's window surface through an accelerated
    // texture, which would bring in the very OpenGL driver that preferSoftware() avoids.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Missing fonts are reported but don't end the start, unlike a failed SDL_Init.
    if (TTF_Init() != 0) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());

    // A 16:10 window filling most of the screen.
    int ww = 1280, wh = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
        // The tighter side decides, so the shape is kept: 1920 by 1080 usable gives min(1.08,
        // 0.972) and a window of about 1555 by 972.
        float k = std::min(static_cast<float>(usable.w) * 0.9f / 1600.f, static_cast<float>(usable.h) * 0.9f / 1000.f);
        ww = static_cast<int>(1600 * k);
        wh = static_cast<int>(1000 * k);
    }
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* win = SDL_CreateWindow("Радуга", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!win) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(win, 320, 200);
    SDL_Renderer* sdl =
        software ? nullptr
                 : SDL_CreateRenderer(
                       win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Reached both when software drawing was preferred and when the accelerated renderer could not
    // be created.
    if (!sdl) sdl = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    SDL_DisplayMode mode{};
    // Seconds per display frame, used for pacing at the end of the loop. SDL reports a rate of 0
    // when it is unknown, and 60 stands in then.
    double period = 1.0 / (SDL_GetWindowDisplayMode(win, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60);

    int rc = 0;
    {
        // The enclosing block ends before SDL_DestroyRenderer, so the objects made here are
        // destroyed while SDL and its renderer still exist. The runtime is declared after the
        // renderer, mixer and input and therefore goes first.
        Renderer renderer(sdl, opts.assetRoot + "/fonts");
        renderer.textures().setAsync(true);
        Mixer mixer;
        InputBackend input;
        DesktopDevice* overlays = nullptr;  // the player's own toast and dialog; null with a system device
        Device* device = nullptr;
        Lifecycle lifecycle;
        RuntimeOptions ro;
        ro.assetRoot = opts.assetRoot;
        int ow = 0, oh = 0;
        // The output size is in pixels; on a high-density display it is larger than the window
        // size, which is in points.
        SDL_GetRendererOutputSize(sdl, &ow, &oh);
        ro.screenWidth = static_cast<float>(ow);
        ro.screenHeight = static_cast<float>(oh);
        // The call fills overlays and device before the runtime's constructor runs; from then on
        // both borrow from the services the runtime was given.
        Runtime rt(ro, desktopServices(opts, dataFolder(opts), overlays, device));
        auto resized = [&] {
            int w = 0, h = 0, lw = 0, lh = 0;
            SDL_GetRendererOutputSize(sdl, &w, &h);
            SDL_GetWindowSize(win, &lw, &lh);
            rt.setScreenSize(static_cast<float>(w), static_cast<float>(h));
            // Pixels per window point, for mouse positions that SDL reports in points: 2560 pixels
            // over 1280 points gives 2.
            input.setScreen(static_cast<float>(w), static_cast<float>(h),
                            lw > 0 ? static_cast<float>(w) / static_cast<float>(lw) : 1.f);
        };
        resized();

        const std::string& first = opts.firstScene;
        double loadStart = msSinceProcessStart();
        std::string error;
        // A scene that fails to load doesn't end the run: the loop still starts and draws the
        // message, because a non-empty error replaces the game step and its picture.
        if (!rt.scenes().loadNow(first)) {
            error = "Сцена «" + first + "» не загрузилась.\n" + rt.scenes().lastError();
            std::fprintf(stderr, "%s\n", rt.scenes().lastError().c_str());
        }

        double loadEnd = msSinceProcessStart();
        Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter(), last = start;
        bool running = true, firstFrame = true, dialogWasUp = false;
        // RADUGA_CAPTURE=FILE.png[:FRAME] saves what the window shows at that frame (default 60),
        // overlays included: a look at the real renderer for bug reports.
        std::string capturePath;
        long captureFrame = -1;
        std::uint64_t frames = 0;
        if (const char* c = std::getenv("RADUGA_CAPTURE")) {
            capturePath = c;
            captureFrame = 60;
            // The last colon splits the value, so "shot.png:120" saves frame 120 to shot.png.
            // Frames count from 0.
            if (auto colon = capturePath.rfind(':'); colon != std::string::npos) {
                captureFrame = std::strtol(capturePath.c_str() + colon + 1, nullptr, 10);
                capturePath.resize(colon);
            }
        }
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT)
                    running = false;
                else if (Lifecycle::Change c = lifecycle.handle(e); c != Lifecycle::Change::None) {
                    // Behind other apps: the game's clock, its sound and its presses hold until it is back.
                    if (c == Lifecycle::Change::Paused) {
                        // The releases of these presses may never arrive, so they are ended as
                        // cancelled and the game isn't left with a finger held down.
                        for (const InputEvent& ie : input.cancelAll()) rt.input().queue(ie);
                        mixer.pauseAll();
                    } else {
                        mixer.resumeAll();
                        // Restarts the frame timer, so the time spent hidden is not passed to the
                        // game as a long frame.
                        last = SDL_GetPerformanceCounter();
                    }
                } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    resized();
                else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    for (const InputEvent& ie : input.cancelAll()) rt.input().queue(ie);
                } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    // Key repeats are ignored above, so holding F11 switches once. The window's
                    // current state is asked for instead of remembered.
                    bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                } else {
                    int w = 0, h = 0, lw = 0, lh = 0;
                    SDL_GetRendererOutputSize(sdl, &w, &h);
                    SDL_GetWindowSize(win, &lw, &lh);
                    float scale = lw > 0 ? static_cast<float>(w) / static_cast<float>(lw) : 1.f;
                    // The player's dialog and toast see the event first; one they consume never
                    // reaches the game underneath.
                    if (overlays && overlays->handleEvent(e, static_cast<float>(w), static_cast<float>(h), scale))
                        continue;
                    if (auto ie = input.convert(e)) rt.input().queue(*ie);
                }
            }
            if (lifecycle.paused()) {
                SDL_Delay(50);  // nothing to draw while hidden; SDL must not draw then either
                continue;
            }
            device->pump();
            // A dialog that just opened takes the pointer: presses the game was following end as cancelled.
            bool dialogUp = device->openDialog() != nullptr;
            // Compared with the previous frame, so the cancelling happens once as the dialog opens
            // and not on each frame it stays up.
            if (dialogUp && !dialogWasUp)
                for (const InputEvent& ie : input.cancelAll()) rt.input().queue(ie);
            dialogWasUp = dialogUp;
            Uint64 now = SDL_GetPerformanceCounter();
            // The first frame has no earlier one to measure from, so it gets a nominal sixtieth of
            // a second.
            float dt = firstFrame
                           ? 1.f / 60.f
                           : std::clamp(static_cast<float>(now - last) / static_cast<float>(freq), 0.f, kMaxFrame);
            last = now;
            // Real seconds since the loop began, without the clamp on dt, so overlays and the
            // quitAfter limit follow the wall clock even after a stall.
            double wall = static_cast<double>(now - start) / static_cast<double>(freq);
            if (overlays) overlays->setNow(wall);
            // The error is never cleared, so after a failed load or an exception the scripts are
            // not stepped again while the window keeps answering events.
            if (error.empty()) {
                try {
                    rt.frame(dt);
                } catch (const std::exception& ex) {
                    // A broken script stops the game with its message on screen, not a vanished window.
                    error = std::string("Ошибка в игре.\n") + ex.what();
                    std::fprintf(stderr, "error: %s\n", ex.what());
                    mixer.stopAll();
                }
            }
            // Leaves before drawing, so the frame in which the game asked to quit is not shown.
            if (device->quitRequested()) break;
            if (error.empty()) mixer.sync(rt);
            Uint64 drawStart = SDL_GetPerformanceCounter();
            if (error.empty())
                renderer.render(rt);
            else
                renderer.renderError(error);
            // Drawn last, so the toast and dialog lie over the game or the error text.
            if (overlays) renderer.renderOverlay(*overlays);
            if (captureFrame >= 0 && frames == static_cast<std::uint64_t>(captureFrame)) capture(sdl, capturePath);
            ++frames;
            SDL_RenderPresent(sdl);
            double drawMs =
                static_cast<double>(SDL_GetPerformanceCounter() - drawStart) * 1000.0 / static_cast<double>(freq);
            // Printed after the present, so the first figure covers the whole way from process
            // start to a visible picture.
            if (firstFrame && opts.printStartup) {
                std::printf(
                    "startup: first frame presented %.0f ms after process start; peak memory %.1f MB (%s renderer%s)\n"
                    "  window, renderer and sound ready at %.0f ms; scene \"%s\" loaded in %.0f ms; first frame drawn "
                    "in %.0f ms\n",
                    msSinceProcessStart(), peakRssMb(), info.name, mixer.ok() ? "" : ", no sound device", loadStart,
                    first.c_str(), loadEnd - loadStart, drawMs);
                std::fflush(stdout);
            }
            firstFrame = false;
            if (opts.quitAfter > 0 && wall >= static_cast<double>(opts.quitAfter)) running = false;
            // Never faster than the display: a renderer without real vsync (software drawing)
            // would otherwise spin through frames no one sees.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            // When vsync already held the present for nearly a whole period, no sleep is added. At
            // 60 Hz the limit is 15 ms: a frame that took 5 ms sleeps for the remaining 11 ms or
            // so.
            if (spent < 0.9 * period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
        }
        if (opts.printStartup) {
            // Hidden time counts in these seconds although no frames are drawn then, so it lowers
            // the average rate.
            double secs = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(freq);
            std::printf("peak memory at exit %.1f MB; %llu frames in %.1f s (%.0f per second)\n", peakRssMb(),
                        static_cast<unsigned long long>(frames), secs,
                        secs > 0 ? static_cast<double>(frames) / secs : 0.0);
        }
        mixer.stopAll();
    }
    // Torn down in reverse order of creation, the renderer before its window and SDL itself last.
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(win);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc;
}

}  // namespace raduga
