// Implements startWeb: the canvas (sized by the page, in device pixels), one game frame per
// animation frame on the measured time since the last, the desktop's overlays and sound, and the
// data folder kept in IndexedDB after every change.
#include "web/WebPlayer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <system_error>

#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Http.h"
#include "platform/services/JsonFile.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "player/DesktopDevice.h"
#include "player/InputBackend.h"
#include "player/Mixer.h"
#include "player/Renderer.h"
#include "player/Textures.h"
#include "player/WindowSize.h"
#include "web/WebMicrophone.h"
#include "web/WebPage.h"

namespace raduga {

namespace {

constexpr double kMaxFrame = 0.1;  // a tab brought back never jumps the game further than this

std::string browserCulture() {
    std::string lang;
    if (SDL_Locale* l = SDL_GetPreferredLocales()) {
        if (l[0].language) lang = l[0].language;
        SDL_free(l);
    }
    return lang == "ru" ? "ru-RU" : "en-US";
}

// The game's plain lines go to the console's log, its errors (stderr) stay errors there.
class WebLog : public LogSink {
public:
    void info(const std::string& line) override { std::printf("%s\n", line.c_str()); }
};

std::unique_ptr<Services> webServices(const WebOptions& opts, DesktopDevice*& overlays) {
    auto s = std::make_unique<Services>();
    s->log = std::make_unique<WebLog>();
    if (opts.seed) {
        // What a headless run has by default (raduga --headless --seed N).
        s->clock = std::make_unique<FixedClock>(Clock::parseIso("2026-01-01T10:00:00").value_or(0), "ru-RU");
        s->rng = std::make_unique<Rng>(*opts.seed);
    } else {
        s->clock = std::make_unique<SystemClock>(browserCulture());
        std::random_device rd;
        auto seed =
            (static_cast<std::uint64_t>(rd()) << 32) ^ static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
        s->rng = std::make_unique<Rng>(seed);
    }
    auto dev = std::make_unique<DesktopDevice>();
    overlays = dev.get();
    s->device = std::move(dev);
    s->dataDir = opts.dataDir;
    LogSink* log = s->log.get();
    s->prefs =
        std::make_unique<PrefsFile>(opts.dataDir + "/prefs.json", [log](const std::string& e) { log->error(e); });
    s->remote = std::make_unique<RemoteSettings>();
    s->mic = std::make_unique<WebMicrophone>();
    return s;
}

class WebPlayer {
public:
    explicit WebPlayer(WebOptions opts) : opts_(std::move(opts)) {}
    WebPlayer(const WebPlayer&) = delete;
    WebPlayer& operator=(const WebPlayer&) = delete;

    bool open() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // Touches are the game's fingers; SDL must not make mouse presses of them, nor the reverse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
            pageError(std::string("cannot start SDL: ") + SDL_GetError());
            return false;
        }
        if (TTF_Init() != 0) pageError(std::string("fonts: ") + TTF_GetError());
        // The page sizes the canvas with CSS; SDL then keeps its pixels at that size times the
        // device's pixel ratio.
        win_ = SDL_CreateWindow("Радуга", 0, 0, 1280, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!win_) {
            pageError(std::string("cannot open the canvas: ") + SDL_GetError());
            return false;
        }
        sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_) {
            pageError(std::string("cannot draw (WebGL): ") + SDL_GetError());
            return false;
        }
        renderer_ = std::make_unique<Renderer>(sdl_, opts_.assetRoot + "/fonts");
        // Pictures are made ahead and at new sizes as on the desktop, between frames instead of on
        // worker threads (a page without cross-origin isolation has none).
        renderer_->textures().setAsync(true);
        renderer_->textures().setThreads(false);
        mixer_ = std::make_unique<Mixer>();
        RuntimeOptions ro;
        ro.assetRoot = opts_.assetRoot;
        ro.seed = opts_.seed.value_or(0);
        float w = 0, h = 0, scale = 1;
        screen(w, h, scale);
        ro.screenWidth = w;
        ro.screenHeight = h;
        std::error_code ec;
        std::filesystem::create_directories(opts_.dataDir, ec);
        rt_ = std::make_unique<Runtime>(ro, webServices(opts_, overlays_));
        resized();
        if (!rt_->scenes().loadNow(opts_.firstScene)) {
            error_ = "Сцена «" + opts_.firstScene + "» не загрузилась.\n" + rt_->scenes().lastError();
            pageError(rt_->scenes().lastError());
        }
        savedChanges_ = fileChanges();
        last_ = emscripten_get_now();
        return true;
    }

    // One animation frame: events, the game's step, the drawing, and the data folder if it changed.
    void frame() {
        const double began = emscripten_get_now();
        pumpEvents();
        if (hidden_) return;
        double now = emscripten_get_now();
        double dt = firstFrame_ ? 1.0 / 60.0 : std::clamp((now - last_) / 1000.0, 0.0, kMaxFrame);
        last_ = now;
        wall_ += dt;
        overlays_->setNow(wall_);
        overlays_->pump();
        bool dialogUp = overlays_->openDialog() != nullptr;
        if (dialogUp && !dialogWasUp_) cancelPresses();
        dialogWasUp_ = dialogUp;
        bool still = opts_.stillAfter >= 0 && !firstFrame_;
        if (error_.empty() && !still) {
            try {
                if (opts_.stillAfter >= 0)
                    for (long i = 0; i < opts_.stillAfter; ++i) rt_->frame(1.f / 60.f);
                else
                    rt_->frame(static_cast<float>(dt));
            } catch (const std::exception& ex) {
                error_ = std::string("Ошибка в игре.\n") + ex.what();
                pageError(ex.what());
                mixer_->stopAll();
            }
        }
        if (overlays_->quitRequested()) {
            mixer_->stopAll();
            emscripten_cancel_main_loop();
            pageLeave();
            return;
        }
        if (error_.empty()) mixer_->sync(*rt_);
        if (error_.empty())
            renderer_->render(*rt_);
        else
            renderer_->renderError(error_);
        renderer_->renderOverlay(*overlays_);
        SDL_RenderPresent(sdl_);
        pageFrameWork(emscripten_get_now() - began);
        if (firstFrame_) pageFirstFrame();
        firstFrame_ = false;
        if (rt_->scenes().activeName() != scene_) {
            scene_ = rt_->scenes().activeName();
            pageScene(scene_);
        }
        if (fileChanges() != savedChanges_) {
            savedChanges_ = fileChanges();
            pageSaveData();
        }
    }

    // The browser's back button: the same key the desktop's Escape is.
    static void back() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    /// Where a tap on the object would land, in the page's CSS pixels from the top left.
    bool pointOf(const std::string& selector, double& x, double& y, std::string& err) const {
        ScenarioRunner finder(*rt_);
        Node* o = finder.select(selector, err);
        if (!o) return false;
        Vec2 p = finder.screenPointOf(*o);
        float w = 0, h = 0, scale = 1;
        screen(w, h, scale);
        x = static_cast<double>(p.x / scale);
        y = static_cast<double>((h - p.y) / scale);
        return true;
    }

    /// The touches the game is following now.
    int touches() const { return static_cast<int>(rt_->input().touches().size()); }

    /// The selected object's state as the scenario runner's dump gives it (JSON).
    bool stateOf(const std::string& selector, std::string& out) const {
        ScenarioRunner finder(*rt_);
        Node* o = finder.select(selector, out);
        if (!o) return false;
        out = finder.stateJson(*o);
        return true;
    }

    /// The clips on the mixer's sounding channels now, one a line.
    std::string sounding() const {
        std::string out;
        for (const std::string& name : mixer_->soundingClips()) out += name + "\n";
        return out;
    }

private:
    void screen(float& w, float& h, float& scale) const {
        const WindowSize s = windowSize(sdl_, win_);
        w = s.w;
        h = s.h;
        scale = s.scale;
    }

    void resized() { applyWindowSize(sdl_, win_, *rt_, input_); }

    void cancelPresses() {
        for (const InputEvent& ie : input_.cancelAll()) rt_->input().queue(ie);
    }

    void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                resized();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                // A tab behind others: its presses end and its sound holds until it is back.
                hidden_ = true;
                cancelPresses();
                mixer_->pauseAll();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SHOWN) {
                if (hidden_) mixer_->resumeAll();
                hidden_ = false;
                last_ = emscripten_get_now();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelPresses();
            } else {
                float w = 0, h = 0, scale = 1;
                screen(w, h, scale);
                if (overlays_->handleEvent(e, w, h, scale)) continue;
                if (auto ie = input_.convert(e)) rt_->input().queue(*ie);
            }
        }
    }

    WebOptions opts_;
    SDL_Window* win_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Mixer> mixer_;
    InputBackend input_;
    DesktopDevice* overlays_ = nullptr;
    std::unique_ptr<Runtime> rt_;
    std::string error_, scene_;
    double last_ = 0, wall_ = 0;
    std::uint64_t savedChanges_ = 0;
    bool firstFrame_ = true, dialogWasUp_ = false, hidden_ = false;
};

// The page holds one game for its whole life; the browser calls it back each frame.
WebPlayer* player = nullptr;

void onFrame(void* p) { static_cast<WebPlayer*>(p)->frame(); }

}  // namespace

WebOptions optionsFromQuery(const std::string& scene, const std::string& seed, const std::string& still,
                            std::string& error) {
    WebOptions o;
    auto plainName = [](const std::string& s) {
        return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        });
    };
    auto whole = [](const std::string& s, unsigned long long hi, unsigned long long& v) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return !s.empty() && ec == std::errc() && p == s.data() + s.size() && v <= hi;
    };
    if (!scene.empty()) {
        if (plainName(scene))
            o.firstScene = scene;
        else
            error += "scene=" + scene + " is not a scene name (letters, digits and _); ";
    }
    unsigned long long v = 0;
    if (!seed.empty()) {
        if (whole(seed, ~0ull, v))
            o.seed = v;
        else
            error += "seed=" + seed + " is not a whole number from 0 to 2^64-1; ";
    }
    if (!still.empty()) {
        if (whole(still, 36000, v))
            o.stillAfter = static_cast<long>(v);
        else
            error += "still=" + still + " is not a number of frames from 0 to 36000; ";
    }
    return o;
}

void startWeb(const WebOptions& opts) {
    player = new WebPlayer(opts);
    if (!player->open()) return;
    pageWatchBack(&WebPlayer::back);
    // 0 frames a second: the browser's animation frame, at the display's own rate.
    emscripten_set_main_loop_arg(onFrame, player, 0, 0);
}

}  // namespace raduga

// For the page's tests: "X Y" where a tap on the selected object lands (CSS pixels from the top
// left), or "error: ..." when the selector names nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* raduga_web_point(const char* selector) {
    static std::string answer;
    double x = 0, y = 0;
    std::string err;
    if (!raduga::player || !selector) return "error: no game";
    if (raduga::player->pointOf(selector, x, y, err)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f %.1f", x, y);
        answer = buf;
    } else {
        answer = "error: " + err;
    }
    return answer.c_str();
}

// For the page's tests: how many touches the game is following now.
extern "C" EMSCRIPTEN_KEEPALIVE int raduga_web_touches() { return raduga::player ? raduga::player->touches() : -1; }

// For the page's tests: the selected object's state as JSON (the scenario runner's dump), or
// "error: ..." when the selector names nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* raduga_web_state(const char* selector) {
    static std::string answer;
    std::string out;
    if (!raduga::player || !selector) return "error: no game";
    answer = raduga::player->stateOf(selector, out) ? out : "error: " + out;
    return answer.c_str();
}

// For the page's tests: the clips sounding now, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* raduga_web_sounding() {
    static std::string answer;
    answer = raduga::player ? raduga::player->sounding() : "";
    return answer.c_str();
}

// For the page's tests: a GET through the game's HTTP client (the browser's fetch), started by the
// first call and answered by the next: "pending", "ok STATUS BYTES" or "error STATUS WHY".
extern "C" EMSCRIPTEN_KEEPALIVE const char* raduga_web_http(const char* url) {
    static raduga::HttpClient client;
    static std::shared_ptr<raduga::HttpRequest> req;
    static std::string answer;
    if (url && *url) {
        req = client.get(url);
        return "pending";
    }
    if (!req) return "error 0 nothing asked";
    if (!req->done()) return "pending";
    const raduga::HttpResult& r = req->result();
    answer = r.ok ? "ok " + std::to_string(r.status) + " " + std::to_string(r.body.size())
                  : "error " + std::to_string(r.status) + " " + r.error;
    return answer.c_str();
}
