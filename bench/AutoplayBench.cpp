// The whole level order played by `puzzle autoplay` with its preferences on disk, against the
// same run with them in memory, alternately in one run of the benchmark. Goal: on disk at most
// 1.2 times in memory (the fastest run of each), so that no frame waits on the disk. Each run
// is a process of its own, as a player's session is; its output goes nowhere.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Goal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with `args`; its exit code, or -1 when it could not run or was killed.
int Run(std::vector<std::string> args) {
    args.insert(args.begin(), PUZZLE_PROGRAM);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_AutoplayOnDiskAgainstInMemory(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    fs::path dir = fs::temp_directory_path() / ("autoplay-bench-" + std::to_string(getpid()) + "-" +
                                                std::to_string(std::random_device{}()));
    double bestDisk = 1e300, bestMemory = 1e300;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto t0 = Clock::now();
        int memory = Run({"autoplay", "--no-progress"});
        auto t1 = Clock::now();
        int disk = Run({"autoplay", "--no-progress", "--data", dir.string()});
        auto t2 = Clock::now();
        if (memory != 0 || disk != 0 || !fs::exists(dir / "prefs.sqlite")) {
            state.SkipWithError("an autoplay did not win every level, or kept no store on disk");
            break;
        }
        bestMemory = std::min(bestMemory, std::chrono::duration<double, std::milli>(t1 - t0).count());
        bestDisk = std::min(bestDisk, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    fs::remove_all(dir);
    bench::ReportRatio(state, "ms", bestDisk, bestMemory, 1.2);
}
BENCHMARK(BM_AutoplayOnDiskAgainstInMemory)->Iterations(bench::Rounds(3))->Unit(benchmark::kMillisecond);

}  // namespace
