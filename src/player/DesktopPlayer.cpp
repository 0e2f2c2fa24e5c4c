// Implements runDesktop: the window, the main loop at the display's rate with the game clock fed
// from the measured frame time, the desktop services, and the start-up figures.
#include "player/DesktopPlayer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "player/DesktopDevice.h"
#include "player/InputBackend.h"
#include "player/Lifecycle.h"
#include "player/Microphone.h"
#include "player/Mixer.h"
#include "player/ProcessFigures.h"
#include "player/Renderer.h"
#include "player/WindowSize.h"

namespace raduga {

namespace {

constexpr float kMaxFrame = 0.1f;  // a stall (dragged window, breakpoint) never jumps the game further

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

std::string systemCulture() {
    std::string lang;
    if (SDL_Locale* l = SDL_GetPreferredLocales()) {
        if (l[0].language) lang = l[0].language;
        SDL_free(l);
    }
    return lang == "ru" ? "ru-RU" : "en-US";
}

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

std::unique_ptr<Services> desktopServices(const DesktopOptions& opts, const std::string& dataDir,
                                          DesktopDevice*& overlays, Device*& device) {
    auto s = std::make_unique<Services>();
    s->log = std::make_unique<LogSink>();
    s->clock = std::make_unique<SystemClock>(opts.culture.empty() ? systemCulture() : opts.culture);
    std::random_device rd;
    auto seed = (static_cast<std::uint64_t>(rd()) << 32) ^
                static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    s->rng = std::make_unique<Rng>(seed);
    if (opts.makeDevice) {
        s->device = opts.makeDevice();
        overlays = nullptr;
    } else {
        auto dev = std::make_unique<DesktopDevice>();
        overlays = dev.get();
        s->device = std::move(dev);
    }
    device = s->device.get();
    s->mic = std::make_unique<SdlMicrophone>();
    s->dataDir = dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    LogSink* log = s->log.get();
    s->prefs = std::make_unique<PrefsFile>(dataDir + "/prefs.json", [log](const std::string& e) { log->error(e); });
    s->remote = std::make_unique<RemoteSettings>();
    return s;
}

// Without a GPU device node, OpenGL would be Mesa's software rasteriser: some 80 MB of driver for
// no speed-up over SDL's own software renderer, so draw with that one (SDL_RENDER_DRIVER overrides).
bool preferSoftware() {
    if (const char* d = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string(d) == "software";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
            return false;
    return true;
}

// The SDL objects of one run, made by open() and freed in reverse order.
struct Window {
    SDL_Window* win = nullptr;
    SDL_Renderer* sdl = nullptr;
    bool sdlUp = false;
    ~Window() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (win) SDL_DestroyWindow(win);
        if (sdlUp) {
            TTF_Quit();
            IMG_Quit();
            SDL_Quit();
        }
    }
};

// One run of the player: open, then once per display refresh pump events, step the game, draw
// and pace to the display. Members are declared in the order they are made, so the game and its
// drawing go before the window they draw into.
class Player {
public:
    explicit Player(const DesktopOptions& opts) : opts_(opts) {}
    ~Player() {
        if (mixer_) mixer_->stopAll();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int run() {
        if (!open()) return 1;
        loadFirstScene();
        startClock();
        while (running_) {
            pumpEvents();
            if (lifecycle_.paused()) {
                SDL_Delay(50);  // nothing to draw while hidden; SDL must not draw then either
                continue;
            }
            if (!step()) break;
            draw();
            pace();
        }
        printExitFigures();
        return 0;
    }

private:
    // The window, the renderer (GPU with vsync, else software) and the game; the sound device opens
    // after the first frame is on screen (see draw()).
    bool open() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        bool software = preferSoftware();
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
            return false;
        }
        sdl_.sdlUp = true;
        if (TTF_Init() != 0) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());

        // A 16:10 window filling most of the screen.
        int ww = 1280, wh = 800;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
            float k =
                std::min(static_cast<float>(usable.w) * 0.9f / 1600.f, static_cast<float>(usable.h) * 0.9f / 1000.f);
            ww = static_cast<int>(1600 * k);
            wh = static_cast<int>(1000 * k);
        }
        Uint32 flags =
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opts_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        sdl_.win = SDL_CreateWindow("Радуга", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
        if (!sdl_.win) {
            std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(sdl_.win, 320, 200);
        sdl_.sdl = software ? nullptr
                            : SDL_CreateRenderer(
                                  sdl_.win, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_.sdl) sdl_.sdl = SDL_CreateRenderer(sdl_.win, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_.sdl) {
            std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
            return false;
        }
        SDL_GetRendererInfo(sdl_.sdl, &info_);
        SDL_DisplayMode mode{};
        period_ =
            1.0 / (SDL_GetWindowDisplayMode(sdl_.win, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60);

        renderer_ = std::make_unique<Renderer>(sdl_.sdl, opts_.assetRoot + "/fonts");
        renderer_->textures().setAsync(true);
        RuntimeOptions ro;
        ro.assetRoot = opts_.assetRoot;
        float w = 0, h = 0, scale = 1;
        screen(w, h, scale);
        ro.screenWidth = w;
        ro.screenHeight = h;
        rt_ = std::make_unique<Runtime>(ro, desktopServices(opts_, dataFolder(opts_), overlays_, device_));
        resized();
        return true;
    }

    void loadFirstScene() {
        loadStart_ = process::msSinceStart();
        if (!rt_->scenes().loadNow(opts_.firstScene)) {
            error_ = "Сцена «" + opts_.firstScene + "» не загрузилась.\n" + rt_->scenes().lastError();
            std::fprintf(stderr, "%s\n", rt_->scenes().lastError().c_str());
        }
        loadEnd_ = process::msSinceStart();
    }

    void startClock() {
        freq_ = SDL_GetPerformanceFrequency();
        start_ = last_ = SDL_GetPerformanceCounter();
        // RADUGA_CAPTURE=FILE.png[:FRAME] saves what the window shows at that frame (default 60),
        // overlays included: a look at the real renderer for bug reports.
        if (const char* c = std::getenv("RADUGA_CAPTURE")) {
            capturePath_ = c;
            captureFrame_ = 60;
            if (auto colon = capturePath_.rfind(':'); colon != std::string::npos) {
                captureFrame_ = std::strtol(capturePath_.c_str() + colon + 1, nullptr, 10);
                capturePath_.resize(colon);
            }
        }
    }

    // Drawing pixels, and drawing pixels per window unit (high DPI).
    void screen(float& w, float& h, float& scale) const {
        const WindowSize s = windowSize(sdl_.sdl, sdl_.win);
        w = s.w;
        h = s.h;
        scale = s.scale;
    }

    void resized() {
        applyWindowSize(sdl_.sdl, sdl_.win, *rt_, input_);
        // The drag threshold is a length on the glass: the density of the display the window is on
        // (SDL reads Android's display metrics there). Without one the router keeps its default.
        float ddpi = 0;
        int display = SDL_GetWindowDisplayIndex(sdl_.win);
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) rt_->pointer().setDpi(ddpi);
    }

    // Presses the game was following end as cancelled.
    void cancelPresses() {
        for (const InputEvent& ie : input_.cancelAll()) rt_->input().queue(ie);
    }

    // SDL's events: closing, the app's place in front or behind, window changes, then the
    // overlays' dialog first and the game's input after it.
    void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT)
                running_ = false;
            else if (Lifecycle::Change c = lifecycle_.handle(e); c != Lifecycle::Change::None) {
                // Behind other apps: the game's clock, its sound and its presses hold until it is back.
                if (c == Lifecycle::Change::Paused) {
                    cancelPresses();
                    if (mixer_) mixer_->pauseAll();
                } else {
                    if (mixer_) mixer_->resumeAll();
                    last_ = SDL_GetPerformanceCounter();
                }
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                resized();
            else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelPresses();
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                bool full = (SDL_GetWindowFlags(sdl_.win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(sdl_.win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else {
                float w = 0, h = 0, scale = 1;
                screen(w, h, scale);
                if (overlays_ && overlays_->handleEvent(e, w, h, scale)) continue;
                if (auto ie = input_.convert(e)) rt_->input().queue(*ie);
            }
        }
    }

    // The game's frame on the measured time since the last one; false when the game quits.
    bool step() {
        device_->pump();
        // A dialog that just opened takes the pointer: presses the game was following end as cancelled.
        bool dialogUp = device_->openDialog() != nullptr;
        if (dialogUp && !dialogWasUp_) cancelPresses();
        dialogWasUp_ = dialogUp;
        frameStart_ = SDL_GetPerformanceCounter();
        float dt = firstFrame_ ? 1.f / 60.f
                               : std::clamp(static_cast<float>(frameStart_ - last_) / static_cast<float>(freq_), 0.f,
                                            kMaxFrame);
        last_ = frameStart_;
        wall_ = static_cast<double>(frameStart_ - start_) / static_cast<double>(freq_);
        if (overlays_) overlays_->setNow(wall_);
        if (error_.empty()) {
            try {
                rt_->frame(dt);
            } catch (const std::exception& ex) {
                // A broken script stops the game with its message on screen, not a vanished window.
                error_ = std::string("Ошибка в игре.\n") + ex.what();
                std::fprintf(stderr, "error: %s\n", ex.what());
                if (mixer_) mixer_->stopAll();
            }
        }
        if (device_->quitRequested()) return false;
        if (error_.empty() && mixer_) mixer_->sync(*rt_);
        return true;
    }

    // The game's frame (or its error), the overlays, and the present.
    void draw() {
        Uint64 drawStart = SDL_GetPerformanceCounter();
        if (error_.empty())
            renderer_->render(*rt_);
        else
            renderer_->renderError(error_);
        if (overlays_) renderer_->renderOverlay(*overlays_);
        if (captureFrame_ >= 0 && frames_ == static_cast<std::uint64_t>(captureFrame_)) capture(sdl_.sdl, capturePath_);
        ++frames_;
        SDL_RenderPresent(sdl_.sdl);
        double drawMs =
            static_cast<double>(SDL_GetPerformanceCounter() - drawStart) * 1000.0 / static_cast<double>(freq_);
        if (firstFrame_ && opts_.printStartup) {
            std::printf(
                "startup: first frame presented %.0f ms after process start; peak memory %.1f MB (%s renderer)\n"
                "  window and renderer ready at %.0f ms; scene \"%s\" loaded in %.0f ms; first frame drawn "
                "in %.0f ms\n",
                process::msSinceStart(), process::peakRssMb(), info_.name, loadStart_, opts_.firstScene.c_str(),
                loadEnd_ - loadStart_, drawMs);
            std::fflush(stdout);
        }
        // Opening the sound device takes a while and nothing is heard before the first frame is seen:
        // it opens now, and the next step's sync starts what the scene plays at the time it has reached.
        if (!mixer_) mixer_ = std::make_unique<Mixer>();
        firstFrame_ = false;
    }

    // Never faster than the display: a renderer without real vsync (software drawing) would
    // otherwise spin through frames no one sees.
    void pace() {
        if (opts_.quitAfter > 0 && wall_ >= static_cast<double>(opts_.quitAfter)) running_ = false;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / static_cast<double>(freq_);
        if (spent < 0.9 * period_) SDL_Delay(static_cast<Uint32>((period_ - spent) * 1000.0));
    }

    void printExitFigures() const {
        if (!opts_.printStartup) return;
        double secs = static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(freq_);
        constexpr double kMb = 1e6;
        std::printf(
            "peak memory at exit %.1f MB; %llu frames in %.1f s (%.0f per second); pictures %.1f MB, "
            "decoded sound %.1f MB%s\n",
            process::peakRssMb(), static_cast<unsigned long long>(frames_), secs,
            secs > 0 ? static_cast<double>(frames_) / secs : 0.0,
            renderer_ ? static_cast<double>(renderer_->textures().rasterBytes()) / kMb : 0.0,
            mixer_ ? static_cast<double>(mixer_->decodedBytes()) / kMb : 0.0,
            mixer_ && mixer_->ok() ? "" : "; no sound device");
    }

    const DesktopOptions& opts_;
    Window sdl_;
    SDL_RendererInfo info_{};
    double period_ = 1.0 / 60;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Mixer> mixer_;
    InputBackend input_;
    DesktopDevice* overlays_ = nullptr;  // the player's own toast and dialog; null with a system device
    Device* device_ = nullptr;
    Lifecycle lifecycle_;
    std::unique_ptr<Runtime> rt_;

    std::string error_;  // shown instead of the game once it is set
    double loadStart_ = 0, loadEnd_ = 0;
    Uint64 freq_ = 1, start_ = 0, last_ = 0, frameStart_ = 0;
    double wall_ = 0;
    bool running_ = true, firstFrame_ = true, dialogWasUp_ = false;
    std::string capturePath_;
    long captureFrame_ = -1;
    std::uint64_t frames_ = 0;
};

}  // namespace

int runDesktop(const DesktopOptions& opts) { return Player(opts).run(); }

}  // namespace raduga
