// The whole level order played by `puzzle autoplay`: with its preferences on disk against the
// same run with them in memory, its speed on disk, and the cost of a simulated second of play
// and the peak memory along the order.
// Each run is a process of its own, as a player's session is.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Goal.h"
#include "RunProgram.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;


fs::path ScratchPath(const std::string& what) {
    return fs::temp_directory_path() /
           (what + "-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
}

// The order played with its preferences in `dir`, emptied first, and its table into `table`;
// the program's exit code.
int PlayOnFreshDisk(const fs::path& dir, const fs::path& table) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    return bench::RunProgram({"autoplay", "--no-progress", "--data", dir.string()}, table.string());
}

// Goal: on disk at most 1.05 times in memory (the fastest run of each, run alternately), so that
// no frame waits on the disk.
void BM_AutoplayOnDiskAgainstInMemory(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    fs::path dir = ScratchPath("autoplay-bench");
    double bestDisk = 1e300, bestMemory = 1e300;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto t0 = Clock::now();
        int memory = bench::RunProgram({"autoplay", "--no-progress"});
        auto t1 = Clock::now();
        int disk = bench::RunProgram({"autoplay", "--no-progress", "--data", dir.string()});
        auto t2 = Clock::now();
        if (memory != 0 || disk != 0 || !fs::exists(dir / "prefs.sqlite")) {
            state.SkipWithError("an autoplay did not win every level, or kept no store on disk");
            break;
        }
        bestMemory = std::min(bestMemory, std::chrono::duration<double, std::milli>(t1 - t0).count());
        bestDisk = std::min(bestDisk, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    fs::remove_all(dir);
    bench::ReportRatio(state, "ms", bestDisk, bestMemory, 1.05);
}
BENCHMARK(BM_AutoplayOnDiskAgainstInMemory)->Iterations(bench::Rounds(3))->Unit(benchmark::kMillisecond);

// The speed the program prints on its table's last line: "... (1882x real time)"; 0 when the
// file holds no such line.
double ReadRealTimeFactor(const fs::path& table) {
    std::ifstream in(table);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    const std::string::size_type open = last.rfind('(');
    if (open == std::string::npos || last.find("x real time)", open) == std::string::npos) return 0;
    return std::atof(last.c_str() + open + 1);
}

// The headline goal: the whole order played with the preferences on disk, as a player's
// session keeps them, at least 2000 simulated seconds per wall second (the best run of a few;
// one in a short run).
void BM_AutoplayOnDiskRealTime(benchmark::State& state) {
    fs::path dir = ScratchPath("autoplay-speed");
    fs::path table = dir.string() + ".table";
    double best = 0;
    for (auto _ : state) {
        int rc = PlayOnFreshDisk(dir, table);
        double factor = ReadRealTimeFactor(table);
        if (rc != 0 || factor <= 0) {
            state.SkipWithError("an autoplay did not win every level, or printed no speed");
            break;
        }
        best = std::max(best, factor);
    }
    fs::remove_all(dir);
    fs::remove(table);
    bench::ReportAtLeast(state, "x_real_time", best, 2000);
}
BENCHMARK(BM_AutoplayOnDiskRealTime)->Iterations(bench::Rounds(3))->Unit(benchmark::kMillisecond);

// A level's row of the table the program prints: its simulated and its wall time.
struct LevelCost {
    double simulatedSeconds = 0;
    double wallMs = 0;
};

// The rows of the levels played (won or forced), in the order's order.
std::vector<LevelCost> ReadPlayedLevels(const fs::path& table) {
    std::vector<LevelCost> rows;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        // scene, outcome, how it was played ("walkthrough", "skip"), simulated s, wall ms, errors
        std::istringstream fields(line);
        std::string scene, outcome, how;
        LevelCost cost;
        int errors = 0;
        if (!(fields >> scene >> outcome >> how >> cost.simulatedSeconds >> cost.wallMs >> errors)) continue;
        if (outcome == "won" || outcome == "forced") rows.push_back(cost);
    }
    return rows;
}

// The cost of a simulated second of play (wall ms) over the whole order, against the same
// over its first half, from the same runs on disk. Goal: at most 1.15 (flat), so that nothing
// a level leaves behind (a growing save, objects, listeners, log lines) slows those after it.
void BM_AutoplayCostAlongTheOrder(benchmark::State& state) {
    fs::path dir = ScratchPath("autoplay-cost");
    fs::path table = dir.string() + ".table";
    double halfSim = 0, halfWall = 0, restSim = 0, restWall = 0;
    for (auto _ : state) {
        int rc = PlayOnFreshDisk(dir, table);
        std::vector<LevelCost> rows = ReadPlayedLevels(table);
        if (rc != 0 || rows.size() < 2) {
            state.SkipWithError("an autoplay did not win every level, or printed no table of them");
            break;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            bool firstHalf = i < rows.size() / 2;
            (firstHalf ? halfSim : restSim) += rows[i].simulatedSeconds;
            (firstHalf ? halfWall : restWall) += rows[i].wallMs;
        }
    }
    fs::remove_all(dir);
    fs::remove(table);
    if (halfSim <= 0 || restSim <= 0) return;
    double firstHalf = halfWall / halfSim;
    double whole = (halfWall + restWall) / (halfSim + restSim);
    bench::ReportRatio(state, "ms_per_sim_s", whole, firstHalf, 1.15);
}
BENCHMARK(BM_AutoplayCostAlongTheOrder)->Iterations(bench::Rounds(3))->Unit(benchmark::kMillisecond);

// The autoplay's peak resident memory (KiB) on a fresh disk store: over the whole order, or
// stopped by SIGTERM once its progress (one line a level on a pipe) tells the level `stopAfter`
// done; 0 when it did not get so far.
long PeakMemoryKiB(const fs::path& dir, int stopAfter) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    int progress[2];
    if (pipe(progress) != 0) return 0;
    std::vector<std::string> args = {PUZZLE_PROGRAM, "autoplay", "--data", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, progress[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, progress[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(progress[1]);
    if (spawned != 0) {
        close(progress[0]);
        return 0;
    }
    const std::string mark = std::to_string(stopAfter) + "/";
    bool reached = stopAfter <= 0;
    std::string line;
    char c;
    while (read(progress[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!reached && line.rfind(mark, 0) == 0) {
            reached = true;
            kill(pid, SIGTERM);
        }
        line.clear();
    }
    close(progress[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !reached) return 0;
    return usage.ru_maxrss;
}

// Goal: the peak memory of the whole order at most 5 MiB above that of its first 100 levels, so
// that what a level leaves behind (a thread kept per progress report, a growing log) does not
// add up along the order (the stores' page caches still fill, some 3-4 MiB).
void BM_AutoplayPeakMemoryAlongTheOrder(benchmark::State& state) {
    fs::path dir = ScratchPath("autoplay-memory");
    long first = 0, whole = 0;
    for (auto _ : state) {
        first = PeakMemoryKiB(dir, 100);
        whole = PeakMemoryKiB(dir, 0);
        if (first <= 0 || whole <= 0) {
            state.SkipWithError("an autoplay did not get through its first 100 levels, or was not measured");
            break;
        }
    }
    fs::remove_all(dir);
    bench::ReportAtMostBeside(state, "MiB", whole / 1024.0, first / 1024.0, first / 1024.0 + 5);
}
BENCHMARK(BM_AutoplayPeakMemoryAlongTheOrder)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
