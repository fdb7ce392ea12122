// The start as a player meets it: the program itself, `puzzle run` on a fresh data folder, from
// the process's launch through "StartingScene", the loader and the intro to the home screen and
// its exit, with the embedded back end it starts for the run. Beside it, the same start with
// the back end refused (an address whose port takes no connection), which does everything but
// open the back end's database and serve it. Goal: the embedded start at most 1.15 times the
// refused one (the medians of alternate runs).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Goal.h"
#include "RunProgram.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A port of 127.0.0.1 that refuses connections while this lives: bound, never listening, so
// that nothing else takes it meanwhile.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// One start on a folder made empty first; its wall time in ms, or a negative number when it
// did not reach the home screen.
double TimedStart(const fs::path& dir, const std::string& backend) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto t0 = Clock::now();
    int rc = bench::RunProgram({"run", "--data", dir.string(), "--backend", backend});
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return rc == 0 ? ms : -1;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_ProcessStartToHome(benchmark::State& state) {
    RefusingPort refused;
    if (refused.port() == 0) {
        state.SkipWithError("no port of 127.0.0.1 to refuse connections on");
        return;
    }
    const std::string refusedAddress = "http://127.0.0.1:" + std::to_string(refused.port());
    fs::path dir = fs::temp_directory_path() /
                   ("process-start-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::vector<double> embedded, without;
    for (auto _ : state) {
        double e = TimedStart(dir, "loopback");
        double r = TimedStart(dir, refusedAddress);
        if (e < 0 || r < 0) {
            state.SkipWithError("a start did not reach the home screen");
            break;
        }
        embedded.push_back(e);
        without.push_back(r);
    }
    fs::remove_all(dir);
    if (embedded.empty()) return;
    // The embedded back end's start and the first sign-in keep off the path to Home.
    bench::ReportRatio(state, "ms", Median(embedded), Median(without), 1.15);
    state.SetLabel("embedded back end, against it refused");
}
BENCHMARK(BM_ProcessStartToHome)->Iterations(bench::Rounds(21))->Unit(benchmark::kMillisecond);

}  // namespace
