// The benchmarks' entry point. The game and the kit log what they do, warnings and errors
// included; none of it belongs in the benchmark's report.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetOutputEnabled(false);
    engine::Log::SetProblemOutputEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
