// Cost of drawing one frame of a real scene with SDL's software renderer (the player's renderer
// without a GPU, and the screenshots'), after the art has settled at its exact sizes.
// Run from the repository root (it reads assets/).
#ifdef RADUGA_HAS_DESKTOP
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "desktop/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

using namespace raduga;

namespace {

void BM_RenderScene(benchmark::State& state, const char* scene) {
    registerGame();
    TTF_Init();
    TempFolder dir("bench-render");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    if (!rt.scenes().loadNow(scene)) {
        state.SkipWithError(rt.scenes().lastError().c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) rt.frame(1.0f / 60.0f);  // past the opening moves
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 1600, 1000, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    {
        Renderer painter(r, "assets/fonts");
        for (int i = 0; i < 4; ++i) painter.render(rt);
        for (auto _ : state) {
            painter.render(rt);
            SDL_RenderPresent(r);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK_CAPTURE(BM_RenderScene, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderScene, Demo, "Demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderScene, Domiki, "Domiki")->Unit(benchmark::kMillisecond);

}  // namespace
#endif
