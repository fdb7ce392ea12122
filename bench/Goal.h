#pragma once
// What a benchmark reports for scripts/bench's table: its measure, the baseline it is held
// against (measured in the same run, so that a loaded machine slows both), and its goal.
// All are counters in the benchmark's output, the measure's unit in its name ("measure_ms");
// scripts/bench reads them from the JSON.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace bench {

// A goal on the ratio of the measure to its baseline: at most `maxRatio`.
inline void ReportRatio(benchmark::State& state, const std::string& unit, double measure, double baseline,
                        double maxRatio) {
    state.counters["measure_" + unit] = measure;
    state.counters["baseline_" + unit] = baseline;
    state.counters["ratio"] = baseline > 0 ? measure / baseline : 0;
    state.counters["goal_max"] = maxRatio;
}

// A goal on the measure itself (at most `max`), with a baseline of the same run and their ratio
// printed beside it for what the measure costs over it.
inline void ReportAtMostBeside(benchmark::State& state, const std::string& unit, double measure, double baseline,
                               double max) {
    ReportRatio(state, unit, measure, baseline, max);
    state.counters["goal_on_measure"] = 1;
}

// A goal on the measure itself, for what has no baseline to run beside it (a time on the
// simulated road, memory): at most `max`.
inline void ReportAtMost(benchmark::State& state, const std::string& unit, double measure, double max) {
    state.counters["measure_" + unit] = measure;
    state.counters["goal_max"] = max;
}

// At least `min` (a rate).
inline void ReportAtLeast(benchmark::State& state, const std::string& unit, double measure, double min) {
    state.counters["measure_" + unit] = measure;
    state.counters["goal_min"] = min;
}

// scripts/bench --short sets PUZZLE_BENCH_SHORT: every benchmark runs, with the fewest
// rounds, so that CI sees that each still runs without judging speed.
inline bool Short() {
    static const bool value = [] {
        const char* v = std::getenv("PUZZLE_BENCH_SHORT");
        return v && *v && std::string(v) != "0";
    }();
    return value;
}

// `n` rounds, or one in a short run.
inline int Rounds(int n) { return Short() ? 1 : n; }

}  // namespace bench
