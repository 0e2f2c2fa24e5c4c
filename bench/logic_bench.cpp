// Logic cost of one frame (everything but drawing) of every built scene, headless. Run from the repository root (it
// reads assets/).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SceneNames.h"
#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

using namespace raduga;

namespace {

void BM_SceneLogic(benchmark::State& state, std::string scene) {
    registerGame();
    TempFolder dir("bench-logic");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    if (!rt.scenes().loadNow(scene)) {
        state.SkipWithError(rt.scenes().lastError().c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) rt.frame(1.0f / 60.0f);  // past the opening moves
    for (auto _ : state) rt.frame(1.0f / 60.0f);
}

[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> names = sceneNames();
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_SceneLogic/" + name).c_str(), BM_SceneLogic, name)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
