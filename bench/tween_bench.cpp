// 10,000 concurrent position tweens with ease-out-back, advanced frame by frame: ours against tweeny's
// in the same binary. Counts heap allocations inside the measured frames.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/Api.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/tween/TweenEngine.h"

namespace {
std::atomic<long> g_allocs{0};
}  // namespace

// Every allocation of the process is counted, so a frame that allocates shows up in the counters.
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace raduga;

namespace {

constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60.0f;

void BM_OurTweens(benchmark::State& state) {
    TempFolder dir("bench");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    rt.tweens().reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = Objects::create("T");
        o->transform().setPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, 0});
        // Long enough that none finishes while measured; endless ping-pong keeps them all running.
        Tween::move(o, {5, 3, 0}, 1000.f).setEase(Ease::OutBack).setLoopPingPong();
    }
    rt.frame(kDt);  // tweens move from the frame after the one they were started in
    rt.frame(kDt);
    GameObject* probe = rt.world().roots().back();
    Vec3 start = probe->transform().position();
    long before = g_allocs.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        rt.tweens().step(kDt);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(frames) * kTweens,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (probe->transform().position() == start) state.SkipWithError("the tweens did not move");
}
BENCHMARK(BM_OurTweens)->Unit(benchmark::kMicrosecond);

void BM_Tweeny(benchmark::State& state) {
    struct P {
        float x, y, z;
    };
    std::vector<P> pos(kTweens);
    using T = tweeny::tween<float, float, float>;
    std::vector<T> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float x = static_cast<float>(i % 100) * 0.1f, y = static_cast<float>(i / 100) * 0.1f;
        tweens.push_back(tweeny::from(x, y, 0.f).to(5.f, 3.f, 0.f).during(1000000u).via(tweeny::easing::backOut));
    }
    long before = g_allocs.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            const auto& v = tweens[static_cast<std::size_t>(i)].step(16);
            pos[static_cast<std::size_t>(i)] = {v[0], v[1], v[2]};
        }
        benchmark::DoNotOptimize(pos.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(frames) * kTweens,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tweeny)->Unit(benchmark::kMicrosecond);

}  // namespace
