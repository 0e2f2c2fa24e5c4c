// Cost of drawing a frame of every scene with SDL's software renderer (the player's renderer
// without a GPU), at two screen sizes, beside a full-screen copy measured in the same run:
//   BM_RenderScene: the scene living as in the player (stepped 1/60 s between frames, its own
//     animations running, pictures made by the player's asynchronous cache), frames paced at 60
//     a second; the iteration time is one frame's drawing and presenting.
//   BM_RenderFrozenSync: one frozen frame drawn again and again, every picture made at once on the
//     calling thread (the screenshots' cache): the cost of drawing alone, at its cheapest.
//   BM_FirstShow: a scene's first ten frames from a cold cache.
//   BM_PlainSprites: a frame (step and draw) of n small sprites of one picture, no scripts, at
//     1600x1000; ns_per_sprite is what each sprite beyond the smallest run's adds, against that
//     run in the same process.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "SceneNames.h"
#include "ScreenFloor.h"
#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "player/Renderer.h"

using namespace raduga;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

/// A scene loaded headless on a software renderer of w x h.
struct Stage {
    TempFolder dir{"bench-render"};
    Runtime rt{RuntimeOptions{}, Services::headless(dir.path(), 1)};
    SDL_Surface* surf = nullptr;
    SDL_Renderer* r = nullptr;
    Stage(const std::string& scene, int w, int h, benchmark::State& state) {
        registerGame();
        TTF_Init();
        rt.setScreenSize(static_cast<float>(w), static_cast<float>(h));
        if (!scene.empty() && !rt.scenes().loadNow(scene)) {
            state.SkipWithError(rt.scenes().lastError().c_str());
            return;
        }
        surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(surf);
    }
    ~Stage() {
        if (r) SDL_DestroyRenderer(r);
        if (surf) SDL_FreeSurface(surf);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
};

void BM_RenderScene(benchmark::State& state, const std::string& scene, int w, int h) {
    Stage st(scene, w, h, state);
    if (!st.r) return;
    std::vector<double> frames;
    {
        Renderer painter(st.r, "assets/fonts");
        Textures& tex = painter.textures();
        tex.setAsync(true);
        auto frame = [&] {
            Clock::time_point start = Clock::now();
            st.rt.frame(kFrame);
            Clock::time_point drawn = Clock::now();
            painter.render(st.rt);
            SDL_RenderPresent(st.r);
            double ms = msSince(drawn);
            std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
            return ms;
        };
        for (int i = 0; i < 90; ++i) frame();  // past the opening moves, its pictures made
        const double floor = screenCopyFloorMs(st.r, w, h);
        const auto mainBefore = tex.mainThreadRasters(), workerBefore = tex.workerRasters();
        for (auto _ : state) {
            frames.push_back(frame());
            state.SetIterationTime(frames.back() / 1000.0);
        }
        FrameSpread spread(frames);
        const auto n = static_cast<double>(frames.size());
        state.counters["median_ms"] = spread.median;
        state.counters["p95_ms"] = spread.p95;
        state.counters["floor_ms"] = floor;
        state.counters["x_floor"] = floor > 0 ? spread.median / floor : 0;
        state.counters["main_rasters_per_frame"] = static_cast<double>(tex.mainThreadRasters() - mainBefore) / n;
        state.counters["worker_rasters_per_frame"] = static_cast<double>(tex.workerRasters() - workerBefore) / n;
    }
}

void BM_RenderFrozenSync(benchmark::State& state, const std::string& scene, int w, int h) {
    Stage st(scene, w, h, state);
    if (!st.r) return;
    for (int i = 0; i < 120; ++i) st.rt.frame(kFrame);  // past the opening moves
    {
        Renderer painter(st.r, "assets/fonts");
        for (int i = 0; i < 40; ++i) painter.render(st.rt);  // exact sizes after 3 frames, big bakes after 30
        const double floor = screenCopyFloorMs(st.r, w, h);
        auto before = painter.textures().mainThreadRasters();
        std::vector<double> frames;
        for (auto _ : state) {
            Clock::time_point t0 = Clock::now();
            painter.render(st.rt);
            SDL_RenderPresent(st.r);
            frames.push_back(msSince(t0));
        }
        FrameSpread spread(frames);
        state.counters["median_ms"] = spread.median;
        state.counters["floor_ms"] = floor;
        state.counters["x_floor"] = floor > 0 ? spread.median / floor : 0;
        state.counters["rasters_per_frame"] = static_cast<double>(painter.textures().mainThreadRasters() - before) /
                                              static_cast<double>(state.iterations());
    }
}

// A scene's first ten frames from a cold cache: what a switch to it costs in drawing.
void BM_FirstShow(benchmark::State& state, const std::string& scene, int w, int h) {
    Stage st(scene, w, h, state);
    if (!st.r) return;
    st.rt.frame(kFrame);
    for (auto _ : state) {
        Renderer painter(st.r, "assets/fonts");
        for (int i = 0; i < 10; ++i) painter.render(st.rt);
    }
}

constexpr int kFewestSprites = 100;

void BM_PlainSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Stage st("", 1600, 1000, state);
    nlohmann::json objs = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        objs.push_back(
            {{"name", "S" + std::to_string(i)},
             {"pos", {i % 100 * 0.16 - 8, i / 100 % 100 * 0.1 - 5}},
             {"scale", 0.1},
             {"components", {{{"type", "SpriteView"}, {"sprite", "art:menus/knopka_play"}, {"drawOrder", i % 5}}}}});
    std::vector<Node*> roots;
    LoadError err;
    if (!SceneLoader(st.rt).loadScene("bench", nlohmann::json{{"objects", objs}}, roots, err)) {
        state.SkipWithError(err.text().c_str());
        return;
    }
    std::vector<double> frames;
    {
        Renderer painter(st.r, "assets/fonts");
        for (int i = 0; i < 10; ++i) {
            st.rt.frame(kFrame);
            painter.render(st.rt);
        }
        for (auto _ : state) {
            Clock::time_point t0 = Clock::now();
            st.rt.frame(kFrame);
            painter.render(st.rt);
            SDL_RenderPresent(st.r);
            frames.push_back(msSince(t0));
        }
        if (painter.textures().rasterCount() == 0) state.SkipWithError("the sprites' picture was never made");
    }
    const double median = FrameSpread(frames).median;
    state.counters["median_ms"] = median;
    static std::map<int, double> fewest;  // the smallest count's frame, from its run just before
    if (n == kFewestSprites) fewest[0] = median;
    if (auto f = fewest.find(0); f != fewest.end() && n > kFewestSprites)
        state.counters["ns_per_sprite"] = (median - f->second) * 1e6 / (n - kFewestSprites);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainSprites)->Arg(kFewestSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> names = sceneNames();
    for (auto [w, h] : {std::pair{1600, 1000}, std::pair{2560, 1600}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        for (const std::string& name : names)
            benchmark::RegisterBenchmark(("BM_RenderScene/" + size + "/" + name).c_str(), BM_RenderScene, name, w, h)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(120);
        for (const std::string& name : names)
            benchmark::RegisterBenchmark(("BM_RenderFrozenSync/" + size + "/" + name).c_str(), BM_RenderFrozenSync,
                                         name, w, h)
                ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_FirstShow/1600x1000/" + name).c_str(), BM_FirstShow, name, 1600, 1000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
#endif
