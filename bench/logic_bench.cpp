// Logic cost of one frame (everything but drawing) of every built scene, headless. Run from the repository root (it
// reads assets/).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SceneNames.h"
#include "app/Game.h"
#include "conventions/ProgressRecord.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

using namespace raduga;

namespace {

// Times whole runtime frames with nothing drawn, for each scene file and for a generated grid of
// sprites. Both benchmarks load and then run some untimed frames, which keeps loading and the
// first frames out of the figures. The scene runs are registered from the folder's listing during
// static initialisation, the sprite run by macro.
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

// One first answer recorded, as every quiz deal does, into a record whose every colour holds a
// full window: the file is written each time; it should not be read and parsed again too.
void BM_RecordAnswer(benchmark::State& state) {
    registerGame();
    TempFolder dir("bench-progress");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    {
        ProgressRecord r(dir.path() + "/" + ProgressRecord::kFile);
        for (int c = 0; c < kColorCount; ++c)
            for (std::size_t i = 0; i < ProgressRecord::kAnswersKept; ++i)
                r.add(static_cast<MyColors>(c), i % 2 == 0, 1.5f, 1800000000 + static_cast<std::int64_t>(i));
    }
    int n = 0;
    for (auto _ : state)
        ProgressRecord::recordAnswer(static_cast<MyColors>(n++ % kColorCount), true, 2.f, 0.25f, "Shariki");
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMicrosecond);

// Initialised for its side effect. When assets/scenes can't be opened, the list of names is empty
// and no scene run is registered.
[[maybe_unused]] const bool registered = [] {
    const std::vector<std::string> names = sceneNames();
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_SceneLogic/" + name).c_str(), BM_SceneLogic, name)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
