// Cost of drawing one frame of every scene with SDL's software renderer (the player's renderer
// without a GPU, and the screenshots'), after the art has settled at its exact sizes and steady
// drawings are baked, at two screen sizes (vs_before: the ratio to the figure before baking at
// 1600x1000); and the cost of a scene's first frames, when its art is rasterised.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "SceneNames.h"
#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "player/Renderer.h"

using namespace raduga;

namespace {

/// Milliseconds per steady frame at 1600x1000 before tinted, turned and stretched drawings were
/// baked and art was uploaded in the screen's byte order (the lower of two runs on a busy 15-core
/// machine); vs_before is this run's figure over it.
const std::map<std::string, double> kBefore1600 = {
    {"Cveti", 2.10},     {"Domiki", 3.22},      {"Frukti", 4.01},        {"Kisti", 12.7},      {"Main", 6.03},
    {"Mashina", 3.14},   {"MenuIgr", 4.66},     {"MenuRaskraska", 5.13}, {"Predmeti", 4.34},   {"Ptici", 5.34},
    {"Shariki", 3.81},   {"Smeshivanie", 11.1}, {"Ugolok", 5.67},        {"beli", 3.26},       {"cherni", 5.64},
    {"fioletovi", 7.05}, {"goluboy", 7.86},     {"jelti", 3.97},         {"korichnevi", 7.09}, {"krasni", 10.6},
    {"oranjevi", 4.64},  {"ourgames", 8.30},    {"rozovi", 6.63},        {"seri", 4.84},       {"sini", 6.35},
    {"zeleni", 5.07}};

/// Pictures rasterised on the main thread so far, where the cache counts them.
template <class T>
double rastersOf(T& textures) {
    if constexpr (requires { textures.mainThreadRasters(); })
        return static_cast<double>(textures.mainThreadRasters());
    else
        return -1;
}

void BM_RenderScene(benchmark::State& state, const std::string& scene, int w, int h) {
    registerGame();
    TTF_Init();
    TempFolder dir("bench-render");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    rt.setScreenSize(static_cast<float>(w), static_cast<float>(h));
    if (!rt.scenes().loadNow(scene)) {
        state.SkipWithError(rt.scenes().lastError().c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) rt.frame(1.0f / 60.0f);  // past the opening moves
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    {
        Renderer painter(r, "assets/fonts");
        for (int i = 0; i < 40; ++i) painter.render(rt);  // exact sizes after 3 frames, big bakes after 30
        double before = rastersOf(painter.textures());
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            painter.render(rt);
            SDL_RenderPresent(r);
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
        if (before >= 0)
            state.counters["rasters_per_frame"] =
                (rastersOf(painter.textures()) - before) / static_cast<double>(state.iterations());
        if (auto it = kBefore1600.find(scene); it != kBefore1600.end() && w == 1600 && h == 1000)
            state.counters["vs_before"] = ms / it->second;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}

// A scene's first ten frames from a cold cache: what a switch to it costs in drawing.
void BM_FirstShow(benchmark::State& state, const std::string& scene, int w, int h) {
    registerGame();
    TTF_Init();
    TempFolder dir("bench-first");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    rt.setScreenSize(static_cast<float>(w), static_cast<float>(h));
    if (!rt.scenes().loadNow(scene)) {
        state.SkipWithError(rt.scenes().lastError().c_str());
        return;
    }
    rt.frame(1.0f / 60.0f);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    for (auto _ : state) {
        Renderer painter(r, "assets/fonts");
        for (int i = 0; i < 10; ++i) painter.render(rt);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}

[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> names = sceneNames();
    for (auto [w, h] : {std::pair{1600, 1000}, std::pair{2560, 1600}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        for (const std::string& name : names)
            benchmark::RegisterBenchmark(("BM_RenderScene/" + size + "/" + name).c_str(), BM_RenderScene, name, w, h)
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
