// The kit's dispatcher moving 100,000 actions posted by 8 threads to the main thread, which
// drains as a frame would until all have run. Goal: at least 5 million actions a second in a
// Release build (the fastest round).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Goal.h"
#include "kit/core/ThreadDispatcher.h"

namespace {

void BM_ThreadDispatcherEightProducers(benchmark::State& state) {
    constexpr int kThreads = 8, kTotal = 100'000, kEach = kTotal / kThreads;
    double best = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int ran = 0;  // main thread only
        std::atomic<bool> go{false};
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t)
            producers.emplace_back([&] {
                while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
                for (int i = 0; i < kEach; ++i) kit::ThreadDispatcher::AddAction([&ran] { ++ran; });
            });
        go.store(true, std::memory_order_release);
        while (ran < kTotal) kit::ThreadDispatcher::Drain();
        for (auto& p : producers) p.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::max(best, kTotal / seconds / 1e6);
    }
    state.SetItemsProcessed(state.iterations() * kTotal);
    bench::ReportAtLeast(state, "M/s", best, 5);
}
BENCHMARK(BM_ThreadDispatcherEightProducers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
