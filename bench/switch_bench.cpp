// A faded switch to every scene as the player makes it: frames paced at 60 a second (so the
// picture workers get the fade-out's real half second), SDL's software renderer, pictures made as
// in the player. Reports the time from the request to the first frame of the new scene that draws
// only final art (from then on no picture is made again for the rest of the fade-in), the worst
// main-thread picture work (rasterising, uploading, waiting) of a fade-in frame, and the switch
// time against the figure measured before the pictures were made during the fade-out.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "SceneNames.h"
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
constexpr int kFadeInFrames = 40;  // the fade-in's half second and a little more

/// Milliseconds from the request to the first final frame at 1600x1000, measured by this benchmark
/// on the code before pictures were made during the fade-out (each rasterised on the main thread
/// when a frame first drew it, at a bucket size first, big ones on one worker behind a draft).
const std::map<std::string, double>& before() {
    static const std::map<std::string, double> m = {
        {"Cveti", 1092},     {"Domiki", 827},      {"Frukti", 1237},       {"Kisti", 950},       {"Main", 606},
        {"Mashina", 620},    {"MenuIgr", 707},     {"MenuRaskraska", 610}, {"Predmeti", 1244},   {"Ptici", 1216},
        {"Shariki", 1254},   {"Smeshivanie", 815}, {"Ugolok", 712},        {"beli", 750},        {"cherni", 1297},
        {"fioletovi", 1466}, {"goluboy", 1413},    {"jelti", 725},         {"korichnevi", 1291}, {"krasni", 1455},
        {"oranjevi", 780},   {"ourgames", 756},    {"rozovi", 1245},       {"seri", 1276},       {"sini", 1275},
        {"zeleni", 692},

    };
    return m;
}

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
        double switchMs = -1, worstWork = 0, worstRender = 0, fadeInMade = 0;
        int finalFrame = -1;
        {
            Renderer painter(r, "assets/fonts");
            Textures& tex = painter.textures();
            tex.setAsync(true);
            double renderMs = 0;
            auto frame = [&] {
                Clock::time_point start = Clock::now();
                rt.frame(static_cast<float>(kFrame));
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
            for (int i = 0; i < 120 && rt.scenes().activeName() != scene; ++i) frame();
            if (rt.scenes().activeName() != scene) {
                state.SkipWithError("the scene did not open");
                break;
            }
            // The load ran in the last frame, which drew the new scene: look back from the end of
            // the fade-in for the first frame after which nothing was made again.
            std::vector<double> doneAt{std::chrono::duration<double, std::milli>(Clock::now() - asked).count()};
            std::vector<double> made{madeOf(tex)};
            worstWork = workMsOf(tex);
            worstRender = renderMs;
            for (int i = 0; i < kFadeInFrames; ++i) {
                frame();
                doneAt.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count() -
                                 kFrame * 1000);  // the frame's own pacing is no part of the switch
                made.push_back(madeOf(tex));
                worstWork = std::max(worstWork, workMsOf(tex));
                worstRender = std::max(worstRender, renderMs);
            }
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
        state.counters["final_frame"] = finalFrame;        // 0: the first frame of the new scene
        state.counters["fadein_made"] = fadeInMade;        // pictures made after the first frame
        state.counters["fadein_render_ms"] = worstRender;  // the worst fade-in frame's drawing, all told
        if (worstWork >= 0) state.counters["fadein_work_ms"] = worstWork;  // of which picture work
        auto b = before().find(scene);
        if (w == 1600 && b != before().end() && b->second > 0) state.counters["vs_before"] = switchMs / b->second;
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
