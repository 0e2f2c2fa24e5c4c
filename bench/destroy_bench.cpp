// Destroying many objects at once, by the shapes real scenes have: roots with and without tweens,
// many tweened children of one parent destroyed one by one, and a scene clear of tweened trees.
// The work per object is the same at every size, so the time should double with the count: each
// run prints its time per object and the ratio to the run of half its size ("x_per_doubling"),
// both from its fastest iteration in thread CPU time, which other work on the machine disturbs least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/tween/TweenEngine.h"

using namespace raduga;

namespace {

constexpr float kDt = 1.0f / 60.0f;

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

enum class Shape { TweenedRoots, PlainRoots, TweenedChildren, ClearTweenedTrees };

// Builds n objects of the shape and returns what the timed part destroys.
std::vector<Node*> build(Shape shape, int n) {
    std::vector<Node*> doomed;
    switch (shape) {
        case Shape::TweenedRoots:
        case Shape::PlainRoots:
            for (int i = 0; i < n; ++i) {
                Node* o = Objects::create("T");
                if (shape == Shape::TweenedRoots) Tween::move(o, {5, 3, 0}, 1000.f);
                doomed.push_back(o);
            }
            break;
        case Shape::TweenedChildren: {
            Node* parent = Objects::create("P");
            for (int i = 0; i < n; ++i) {
                Node* o = Objects::create("C", parent);
                Tween::moveInParent(o, {5, 3, 0}, 1000.f);
                doomed.push_back(o);
            }
            doomed.push_back(parent);  // after its children, which are gone by then
            break;
        }
        case Shape::ClearTweenedTrees:
            // Roots of four objects each: the root and three children, all tweened.
            for (int i = 0; i < n / 4; ++i) {
                Node* root = Objects::create("R");
                Tween::move(root, {5, 3, 0}, 1000.f);
                for (int k = 0; k < 3; ++k) Tween::alpha(Objects::create("C", root), 0.f, 1000.f);
            }
            break;
    }
    return doomed;
}

void BM_Destroy(benchmark::State& state, Shape shape) {
    TempFolder dir("bench-destroy");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    const int n = static_cast<int>(state.range(0));
    double fastest = 1e9;
    for (auto _ : state) {
        rt.tweens().reserve(static_cast<std::size_t>(n));
        std::vector<Node*> doomed = build(shape, n);
        rt.frame(kDt);
        const double t0 = threadSeconds();
        if (shape == Shape::ClearTweenedTrees)
            rt.world().clearScene();
        else
            for (Node* o : doomed) Objects::destroy(o);
        rt.frame(kDt);  // the destructions run at its end, the tween sweep in the next one's step
        rt.frame(kDt);
        const double s = threadSeconds() - t0;
        state.SetIterationTime(s);
        fastest = std::min(fastest, s);
        if (rt.world().liveCount() != 0) state.SkipWithError("objects outlived their destruction");
        if (rt.tweens().count() != 0) state.SkipWithError("tweens outlived their objects");
    }
    state.counters["ns_per_object"] = fastest * 1e9 / n;
    // The same shape at half the size ran just before (sizes are registered rising).
    static std::map<std::pair<Shape, int>, double> seen;
    seen[{shape, n}] = fastest;
    if (auto half = seen.find({shape, n / 2}); half != seen.end())
        state.counters["x_per_doubling"] = fastest / half->second;
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(16000)->Arg(32000)->Arg(64000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}
BENCHMARK_CAPTURE(BM_Destroy, TweenedRoots, Shape::TweenedRoots)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Destroy, PlainRoots, Shape::PlainRoots)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Destroy, TweenedChildren, Shape::TweenedChildren)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Destroy, ClearTweenedTrees, Shape::ClearTweenedTrees)->Apply(sizes);

}  // namespace
