// A faded switch to every scene as the player makes it: frames paced at 60 a second, the game's
// clock advanced by the measured time since the last frame (as the player does: a slow frame makes
// the fade's next step longer), SDL's software renderer, pictures made as in the player.
// Counters:
//   switch_ms: from the request to the first frame of the new scene that draws only final art
//     (from then on no picture is made again for the rest of the fade-in); x_limit: it over the
//     fade-out's half second and two frames, the most it may take (1 or below: within).
//   fadeout_frames: frames from the request to the new scene's first (the fade's own length).
//   fade_draw_ms / fade_draw_worst_ms: the median and worst drawing of a fade frame (out and in),
//     apart from the fade's length; fadein_work_ms: the worst main-thread picture work
//     (rasterising, uploading, waiting) of a fade-in frame; fadein_made: pictures made after the
//     new scene's first frame.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SceneNames.h"
#include "ScreenFloor.h"
#include "app/Game.h"
#include "platform/core/Node.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/script/Registry.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "player/Renderer.h"

using namespace raduga;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFadeInFrames = 40;   // the fade-in's half second and a little more
constexpr float kMaxStep = 0.1f;    // the player's clamp on one frame's step
constexpr double kFadeOutMs = 500;  // the fade-out's length at its speed of 2 a second

template <class T>
double workMsOf(const T& textures) {
    if constexpr (requires { textures.lastFrameWorkMs(); })
        return textures.lastFrameWorkMs();
    else
        return -1;
}

template <class T>
double madeOf(const T& textures) {
    double made = static_cast<double>(textures.mainThreadRasters());
    if constexpr (requires { textures.workerRasters(); }) made += static_cast<double>(textures.workerRasters());
    return made;
}

bool openScene(Runtime& rt, const std::string& name) {
    bool done = false;
    rt.world().forEach([&](Node& o) {
        for (const auto& c : o.components()) {
            if (done || !c->typeInfo() || c->typeInfo()->name != "SceneManagement") continue;
            if (const MethodInfo* m = c->typeInfo()->method("OpenScene")) {
                m->call(*c, Arg(name));
                done = true;
            }
        }
    });
    return done;
}

void BM_SceneSwitch(benchmark::State& state, const std::string& scene, int w, int h) {
    registerGame();
    TTF_Init();
    const std::string from = scene == "Main" ? "MenuIgr" : "Main";
    for (auto _ : state) {
        TempFolder dir("bench-switch");
        Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
        rt.setScreenSize(static_cast<float>(w), static_cast<float>(h));
        if (!rt.scenes().loadNow(from)) {
            state.SkipWithError(rt.scenes().lastError().c_str());
            return;
        }
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
        double switchMs = -1, worstWork = 0, worstRender = 0, fadeInMade = 0, fadeDrawMs = 0;
        int fadeFrames = 0;
        int finalFrame = -1;
        {
            Renderer painter(r, "assets/fonts");
            Textures& tex = painter.textures();
            tex.setAsync(true);
            double renderMs = 0;
            std::vector<double> fadeDraws;
            Clock::time_point last{};
            auto frame = [&] {
                Clock::time_point start = Clock::now();
                // The player's step: the measured time since the last frame, a stall clamped.
                float dt = last == Clock::time_point{}
                               ? static_cast<float>(kFrame)
                               : std::clamp(std::chrono::duration<float>(start - last).count(), 0.f, kMaxStep);
                last = start;
                rt.frame(dt);
                Clock::time_point drawn = Clock::now();
                painter.render(rt);
                SDL_RenderPresent(r);
                renderMs = std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
                std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
            };
            for (int i = 0; i < 90; ++i) frame();  // the first scene settled
            Clock::time_point asked = Clock::now();
            if (!openScene(rt, scene)) {
                state.SkipWithError("no SceneManagement to switch with");
                break;
            }
            int fadeOutFrames = 0;
            for (; fadeOutFrames < 120 && rt.scenes().activeName() != scene; ++fadeOutFrames) {
                frame();
                fadeDraws.push_back(renderMs);
            }
            if (rt.scenes().activeName() != scene) {
                state.SkipWithError("the scene did not open");
                break;
            }
            // The load ran in the last frame, which drew the new scene: look back from the end of
            // the fade-in for the first frame after which nothing was made again.
            std::vector<double> doneAt{std::chrono::duration<double, std::milli>(Clock::now() - asked).count()};
            std::vector<double> made{madeOf(tex)};
            worstWork = workMsOf(tex);
            for (int i = 0; i < kFadeInFrames; ++i) {
                frame();
                doneAt.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count() -
                                 kFrame * 1000);  // the frame's own pacing is no part of the switch
                made.push_back(madeOf(tex));
                worstWork = std::max(worstWork, workMsOf(tex));
                fadeDraws.push_back(renderMs);
            }
            fadeFrames = fadeOutFrames;
            fadeDrawMs = FrameSpread(fadeDraws).median;
            worstRender = *std::max_element(fadeDraws.begin(), fadeDraws.end());
            finalFrame = 0;
            for (std::size_t i = made.size() - 1; i > 0; --i)
                if (made[i] != made[i - 1]) {
                    finalFrame = static_cast<int>(i);
                    break;
                }
            switchMs = doneAt[static_cast<std::size_t>(finalFrame)];
            fadeInMade = made.back() - made.front();
        }
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surf);
        state.SetIterationTime(switchMs / 1000.0);
        state.counters["switch_ms"] = switchMs;
        state.counters["x_limit"] = switchMs / (kFadeOutMs + 2 * kFrame * 1000);
        state.counters["final_frame"] = finalFrame;  // 0: the first frame of the new scene
        state.counters["fadeout_frames"] = fadeFrames;
        state.counters["fade_draw_ms"] = fadeDrawMs;
        state.counters["fade_draw_worst_ms"] = worstRender;
        state.counters["fadein_made"] = fadeInMade;
        if (worstWork >= 0) state.counters["fadein_work_ms"] = worstWork;
    }
}

[[maybe_unused]] const bool registered = [] {
    for (auto [w, h] : {std::pair{1600, 1000}, std::pair{2560, 1600}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        for (const std::string& name : sceneNames())
            benchmark::RegisterBenchmark(("BM_SceneSwitch/" + size + "/" + name).c_str(), BM_SceneSwitch, name, w, h)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
    }
    return true;
}();

}  // namespace
#endif
