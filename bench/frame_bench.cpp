// Cost of one frame and of a scene load with many scripted objects that carry sprites as real
// scenes' do, headless.
#include <benchmark/benchmark.h>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

using namespace raduga;

namespace {

class Spinner : public Script {
public:
    float speed = 90;
    void update() override { transform().setLocalRotationZ(transform().localRotationZ() + speed * Time::delta()); }
    // Resumes every 0.25 s for as long as it runs; it writes back the live flag just read, so each
    // resume costs a setter call without switching the object off.
    Sequence Blink() {
        for (;;) {
            co_await wait(0.25f);
            node()->setLive(node()->liveSelf());
        }
    }
    // These strings are the link to the rest of the file: sceneOf sets "speed" in its JSON and
    // BM_Frame starts "Blink" by name.
    static void reflect(TypeBuilder<Spinner>& t) { t.field("speed", &Spinner::speed).method("Blink", &Spinner::Blink); }
};

std::unique_ptr<Runtime> makeRuntime() {
    registerPlatformTypes();
    Registry::instance().add<Spinner>("Spinner");
    static TempFolder dir("bench");  // for the whole benchmark run; it goes at exit
    return std::make_unique<Runtime>(RuntimeOptions{}, Services::headless(dir.path(), 1));
}

// Makes n roots with one child each, so 2n objects. For i = 37 the position is (37 % 16 - 8, 37 /
// 16 % 10 - 5) = (-3, -3), the drawOrder 2 and the speed 32; positions repeat after 160 roots.
nlohmann::json sceneOf(int n) {
    nlohmann::json objs = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        objs.push_back(
            {{"name", "O" + std::to_string(i)},
             {"pos", {i % 16 - 8, i / 16 % 10 - 5}},
             {"components",
              {{{"type", "SpriteView"}, {"drawOrder", i % 5}}, {{"type", "Spinner"}, {"speed", 30 + i % 7}}}},
             {"children", {{{"name", "Child"}, {"components", {{{"type", "SpriteView"}}}}}}}});
    return {{"objects", objs}};
}

void BM_Frame(benchmark::State& state) {
    auto rt = makeRuntime();
    std::vector<Node*> roots;
    LoadError err;
    SceneLoader(*rt).loadScene("bench", sceneOf(static_cast<int>(state.range(0))), roots, err);
    // Needs a Spinner on each root, as sceneOf gives; the children carry only a SpriteView.
    for (Node* r : roots) r->get<Spinner>()->startSequence("Blink");
    for (auto _ : state) rt->frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

void BM_LoadScene(benchmark::State& state) {
    auto rt = makeRuntime();
    // Built once outside the loop, so making the JSON is not timed.
    auto data = sceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Node*> roots;
        LoadError err;
        SceneLoader(*rt).loadScene("bench", data, roots, err);
        // Runs inside the timed loop, so the figure covers the clear as well as the load.
        rt->world().clearScene();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadScene)->Arg(100)->Arg(1000);

}  // namespace
