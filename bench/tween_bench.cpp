// 10,000 and 64,000 concurrent position tweens with ease-out-back, advanced frame by frame: ours against tweeny's
// in the same binary (the peer runs first; ours prints how many times faster it is). Counts heap allocations
// inside the measured frames.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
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

constexpr float kDt = 1.0f / 60.0f;

// Seconds per frame of the peer at each count, from its run just before ours.
std::map<int, double> g_peerFrame;

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Tweeny(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct P {
        float x, y, z;
    };
    std::vector<P> pos(static_cast<std::size_t>(count));
    using T = tweeny::tween<float, float, float>;
    std::vector<T> tweens;
    tweens.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(i % 100) * 0.1f, y = static_cast<float>(i / 100) * 0.1f;
        // tweeny keeps durations as 16-bit milliseconds: a minute is near the most it can hold.
        tweens.push_back(tweeny::from(x, y, 0.f).to(5.f, 3.f, 0.f).during(60000u).via(tweeny::easing::backOut));
    }
    long before = g_allocs.load();
    std::int64_t frames = 0;
    const float startX = 0.1f;  // tween 1 starts at x 0.1
    bool moved = false;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto& t = tweens[static_cast<std::size_t>(i)];
            // Finished tweens start over, so every step of the measurement moves a running tween.
            if (t.progress() >= 1.f) t.seek(0.f, true);
            const auto& v = t.step(16);
            pos[static_cast<std::size_t>(i)] = {v[0], v[1], v[2]};
        }
        moved = moved || pos[1].x != startX;
        benchmark::DoNotOptimize(pos.data());
        ++frames;
    }
    const double perFrame = secondsSince(t0) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
    g_peerFrame[count] = perFrame;
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (!moved) state.SkipWithError("the tweens did not move");
}
BENCHMARK(BM_Tweeny)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

void BM_OurTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TempFolder dir("bench");
    Runtime rt(RuntimeOptions{}, Services::headless(dir.path(), 1));
    rt.tweens().reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Node* o = Objects::create("T");
        o->transform().setPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, 0});
        // Long enough that none finishes while measured; endless ping-pong keeps them all running.
        Tween::move(o, {5, 3, 0}, 1000.f).curve(Ease::OutBack).pingPong();
    }
    rt.frame(kDt);  // tweens move from the frame after the one they were started in
    rt.frame(kDt);
    Node* probe = rt.world().roots().back();
    Vec3 start = probe->transform().position();
    long before = g_allocs.load();
    std::int64_t frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rt.tweens().step(kDt);
        ++frames;
    }
    const double perFrame = secondsSince(t0) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
    if (auto peer = g_peerFrame.find(count); peer != g_peerFrame.end())
        state.counters["peer_over_ours"] = peer->second / perFrame;
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (probe->transform().position() == start) state.SkipWithError("the tweens did not move");
}
BENCHMARK(BM_OurTweens)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

}  // namespace
