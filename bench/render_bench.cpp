// Cost of drawing one frame of every scene with SDL's software renderer (the player's renderer
// without a GPU, and the screenshots'), after the art has settled at its exact sizes, at two screen
// sizes; and the cost of a scene's first frames, when its art is rasterised.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SceneNames.h"
#include "app/Game.h"
#include "desktop/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

using namespace raduga;

namespace {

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
        for (int i = 0; i < 4; ++i) painter.render(rt);
        double before = rastersOf(painter.textures());
        for (auto _ : state) {
            painter.render(rt);
            SDL_RenderPresent(r);
        }
        if (before >= 0)
            state.counters["rasters_per_frame"] =
                (rastersOf(painter.textures()) - before) / static_cast<double>(state.iterations());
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
