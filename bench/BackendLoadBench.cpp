// `puzzle backend` under a crowd: N sessions at once, each registering and then writing its
// wallet, its profile and a level-progress record in turn, as fast as their answers come, against
// the program on a database on disk. Held against the same writes made straight into SQLite in the
// same run (one writer, the store's schema and settings), so a loaded machine slows both.
// Goals: at least 0.3 of the raw writes' throughput, a p99 latency under 50 ms, every session
// some writes through and none waiting 1 s. 500 sessions for 30 s (PUZZLE_BENCH_LOAD_SECONDS sets
// another time, for a quicker look); a short run takes 20 for 1 s.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Goal.h"
#include "support/RawHttp.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The figures of one load run. A non-empty `error` makes all four benchmarks skip instead of
// reporting them.
struct LoadResult {
    double writesPerSecond = 0, rawWritesPerSecond = 0;
    double p99Ms = 0, longestMs = 0;
    long long slowestSessionWrites = 0;
    std::string error;
};

int Sessions() { return bench::Short() ? 20 : 500; }
// A short run ignores the variable. Otherwise "45" gives 45 s, while "abc" or "-5" falls back to
// 30 s, since atoi yields 0 for text that is no number.
std::chrono::milliseconds Duration() {
    if (bench::Short()) return std::chrono::seconds(1);
    const char* given = std::getenv("PUZZLE_BENCH_LOAD_SECONDS");
    const int seconds = given ? std::atoi(given) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 30);
}

// `puzzle backend` on a folder, for as long as it lives; its port read from its first line.
class BackendProcess {
public:
    // Returns only once the port is known, so a constructed object always has a port above 0. Port
    // 0 on the command line leaves the choice to the program, which is why its output has to be
    // read.
    explicit BackendProcess(const fs::path& data) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> args = {PUZZLE_PROGRAM, "backend", "--port", "0", "--data", data.string()};
        std::vector<char*> argv;
        // argv borrows the buffers of `args`, so those strings must stay unchanged until
        // posix_spawn has returned.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Both pipe ends are close-on-exec; the duplicate made here is not, so standard output is
        // the one copy the child keeps.
        posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        ::close(out[1]);
        if (rc != 0) {
            ::close(out[0]);
            throw std::runtime_error("puzzle backend could not be started");
        }
        std::string line;
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            // The short poll brings the loop back to its deadline check even when the program
            // prints nothing.
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            // End of file comes when the child exits, as the parent has closed its own write end;
            // a program that dies early thus ends the wait before the 30 seconds.
            if (n <= 0) break;
            line.append(buffer, static_cast<size_t>(n));
        }
        ::close(out[0]);
        const size_t at = line.find("127.0.0.1:");
        if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 10);
        if (port_ <= 0) {
            // A constructor that throws gets no destructor call, so the child has to be stopped
            // here.
            Stop();
            throw std::runtime_error("puzzle backend did not say where it serves: " + line);
        }
    }
    ~BackendProcess() { Stop(); }
    int Port() const { return port_; }

private:
    // Asks the program to end and waits until it has, so that its files are no longer in use when
    // Load removes the folder. Clearing pid_ makes a second call do nothing.
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }
    pid_t pid_ = 0;
    int port_ = 0;
};

// The three writes of a session, in turn: the method, the target and the body of write `i`.
struct Write {
    // Method and target point to string literals, so they need no owner and outlive the Write.
    const char* method;
    const char* target;
    std::string body;
};
// The load and the raw baseline both take their writes from here, which keeps the two comparable.
// For i = 7, 7 % 3 = 1 gives a profile with frameIndex 0; for i = 5 the remainder 2 gives a
// progress record with level 5 / 3 = 1.
Write WriteOf(int session, long long i) {
    switch (i % 3) {
        case 0: return {"PUT", "/v1/wallet", nlohmann::json{{"coins", i}, {"gems", session}}.dump()};
        case 1:
            return {"PUT", "/v1/profiles",
                    nlohmann::json{{"displayName", "player" + std::to_string(session)}, {"age", 30}, {"frameIndex", i % 7}}.dump()};
        default:
            return {"POST", "/v2/progress",
                    nlohmann::json{{"level", i / 3}, {"levelType", "TYPE_1"}, {"platform", "ANDROID"},
                                   {"deviceId", "bench-" + std::to_string(session)}}.dump()};
    }
}

// Written by its own session's thread alone and read by Load after the join, so it needs no lock.
struct SessionRecord {
    long long writes = 0;
    std::vector<float> latenciesMs;
    bool failed = false;
};

// Every session registers, then all start writing at once (and for as long).
struct StartLine {
    std::mutex mutex;
    std::condition_variable all;
    int waiting = 0;
    // Empty until the last session arrives. The sessions wait on this value rather than on the
    // notification, so a spurious wakeup lets none through early.
    std::optional<Clock::time_point> end;
};

// The body of one session's thread: register, meet the others at the start line, then write one
// request at a time until the shared end. Exactly `sessions` threads must arrive at the line, or
// those already there wait for ever.
void RunSession(int port, int session, int sessions, StartLine& line, SessionRecord& record) {
    auto connection = std::make_unique<test::RawConnection>(port);
    auto exchange = [&](const std::string& method, const std::string& target, const std::string& body,
                        const std::string& token) {
        std::map<std::string, std::string> headers{{"X-GAME-ID", "42"}, {"Content-Type", "application/json"}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        const std::string request = test::RawRequest(method, target, body, headers, true);
        // A kept-alive connection the server shut while it idled is made again, as a client library does.
        if (connection->ClosedByServer(std::chrono::milliseconds(0))) connection = std::make_unique<test::RawConnection>(port);
        return connection->Exchange(request, std::chrono::seconds(10));
    };
    const test::RawAnswer registered =
        exchange("POST", "/v1/users", nlohmann::json{{"deviceId", "bench-" + std::to_string(session)}}.dump(), "");
    // With exceptions turned off, a body that is not JSON parses to a discarded value, which is no
    // object and so marks the session as failed.
    const auto parsed = nlohmann::json::parse(registered.body, nullptr, false);
    record.failed = registered.status != 200 || !parsed.is_object();
    const std::string token = record.failed ? "" : parsed["token"]["access_token"].get<std::string>();
    Clock::time_point end;
    {  // a session that could not register waits too, so that the others are not kept waiting for it
        std::unique_lock lock(line.mutex);
        if (++line.waiting == sessions) {
            // The last to arrive sets the end while holding the lock, so time spent registering
            // does not eat into the writing time and every session gets the same end.
            line.end = Clock::now() + Duration();
            line.all.notify_all();
        }
        line.all.wait(lock, [&] { return line.end.has_value(); });
        end = *line.end;
    }
    // The clock is checked before a write and not during it, so the last write may finish after
    // `end`; it still counts, and Load stretches its time span to match.
    for (long long i = 0; !record.failed && Clock::now() < end; ++i) {
        const Write w = WriteOf(session, i);
        // The body is already built when the clock starts, but composing the request and remaking
        // a closed connection fall within the measured latency.
        const auto t0 = Clock::now();
        const test::RawAnswer answer = exchange(w.method, w.target, w.body, token);
        // The first refused write ends the session. What it wrote before stays in its record, but
        // the failure turns the whole run into an error.
        if (answer.status != 200) {
            record.failed = true;
            return;
        }
        record.latenciesMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - t0).count());
        ++record.writes;
    }
}

// The same writes straight into SQLite, on disk, each its own transaction: writes per second.
double RawWritesPerSecond(const fs::path& file, std::chrono::milliseconds duration) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("no raw SQLite database");
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE documents(kind TEXT NOT NULL, account_id TEXT NOT NULL, body TEXT NOT NULL,"
                 " PRIMARY KEY(kind, account_id));"
                 "CREATE TABLE records(kind TEXT NOT NULL, id TEXT NOT NULL, account_id TEXT NOT NULL,"
                 " parent TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY(kind, id));"
                 "CREATE INDEX records_by_account_kind ON records(account_id, kind);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* document = nullptr;
    sqlite3_stmt* record = nullptr;
    // Both statements are prepared once and reused after a reset. With no BEGIN around them, each
    // step commits by itself. Documents are replaced by kind and account, so their table stops
    // growing after the first rounds, while records gain a row with every POST.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO documents VALUES(?, ?, ?)", -1, &document, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO records VALUES('progress-log', ?, ?, '', ?)", -1, &record, nullptr);
    long long writes = 0;
    const int sessions = Sessions();
    const auto start = Clock::now(), end = start + duration;
    while (Clock::now() < end) {
        for (int session = 0; session < sessions && Clock::now() < end; ++session, ++writes) {
            // The quotient is the round, so all sessions make the same kind of write before the
            // next kind begins. With 500 sessions, writes 0 to 499 are round 0 (wallets) and 1000
            // to 1499 are round 2 (progress).
            const Write w = WriteOf(session, writes / sessions);
            const std::string account = "account-" + std::to_string(session);
            sqlite3_stmt* stmt = document;
            // Comparing with a std::string compares the characters; two bare const char* would
            // compare addresses.
            if (w.method == std::string("POST")) {
                stmt = record;
                // The running count is unique within the run, so the primary key (kind, id) never
                // clashes.
                const std::string id = std::to_string(writes);
                // `id` is gone before the step below runs, so SQLite must take its own copy. The
                // target bound in the other branch is a literal and needs none.
                sqlite3_bind_text(stmt, 1, id.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(stmt, 2, account.c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_text(stmt, 1, w.target, -1, SQLITE_STATIC);
                sqlite3_bind_text(stmt, 2, account.c_str(), -1, SQLITE_TRANSIENT);
            }
            sqlite3_bind_text(stmt, 3, w.body.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
    }
    // The clock is read again because the last write may have run past `end`.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sqlite3_finalize(document);
    sqlite3_finalize(record);
    sqlite3_close(db);
    return writes / seconds;
}

// Runs the raw baseline, then the crowd, and merges the sessions' records into one result. An
// exception becomes the result's error, so the benchmarks skip rather than crash.
LoadResult Load() {
    LoadResult result;
    const fs::path dir = fs::temp_directory_path() /
                         ("backend-load-bench-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "backend");
    try {
        // Done before the backend starts, so the two do not compete for the disk. It is capped at
        // 5 s: a 30 s load gets a 5 s baseline, a short run 1 s.
        result.rawWritesPerSecond = RawWritesPerSecond(dir / "raw.sqlite", std::min<std::chrono::milliseconds>(Duration(), std::chrono::seconds(5)));
        BackendProcess backend(dir / "backend");
        const int sessions = Sessions();
        // Sized before the first thread starts and not resized after, since each thread holds a
        // reference to its element.
        std::vector<SessionRecord> records(sessions);
        std::vector<std::thread> threads;
        StartLine line;
        for (int s = 0; s < sessions; ++s)
            threads.emplace_back(RunSession, backend.Port(), s, sessions, std::ref(line), std::ref(records[s]));
        for (auto& t : threads) t.join();
        // The start is recovered as the end minus the duration, and the span runs on until the
        // last thread has joined. If the last answer comes 0.4 s after the end of a 30 s run, the
        // writes are divided by a little over 30.4 s.
        const double seconds = std::chrono::duration<double>(std::max(Clock::now(), *line.end) - (*line.end - Duration())).count();
        std::vector<float> latencies;
        long long writes = 0;
        result.slowestSessionWrites = records.empty() ? 0 : records[0].writes;
        int failed = 0;
        for (const auto& r : records) {
            writes += r.writes;
            result.slowestSessionWrites = std::min(result.slowestSessionWrites, r.writes);
            latencies.insert(latencies.end(), r.latenciesMs.begin(), r.latenciesMs.end());
            failed += r.failed;
        }
        if (failed > 0) result.error = std::to_string(failed) + " session(s) got a write refused or unanswered";
        result.writesPerSecond = writes / seconds;
        if (!latencies.empty()) {
            // The percentile is taken over the latencies of all sessions together. With 1000 of
            // them the index is 990, so 990 are no longer than the one reported. nth_element puts
            // just that position in order, so the longest needs a scan of its own.
            const size_t at = std::min(latencies.size() - 1, latencies.size() * 99 / 100);
            std::nth_element(latencies.begin(), latencies.begin() + static_cast<long>(at), latencies.end());
            result.p99Ms = latencies[at];
            result.longestMs = *std::max_element(latencies.begin(), latencies.end());
        }
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    std::error_code ignored;
    // The backend went out of scope with the try block, so it has stopped by now. The error_code
    // overload keeps a failed removal from throwing.
    fs::remove_all(dir, ignored);
    return result;
}

// One load run serves the four measures.
const LoadResult& Measured() {
    // The load runs inside whichever benchmark asks first, and the others read the kept result.
    // The wall time shown for that first one therefore covers the whole load.
    static const LoadResult result = Load();
    return result;
}

// Tells the caller to report nothing when the load failed, after marking its benchmark as skipped
// with the reason.
bool Failed(benchmark::State& state) {
    if (Measured().error.empty()) return false;
    state.SkipWithError(Measured().error.c_str());
    return true;
}

void BM_BackendLoadThroughputAgainstRawSqlite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Measured());
    if (Failed(state)) return;
    state.counters["measure_writes_per_s"] = Measured().writesPerSecond;
    state.counters["baseline_writes_per_s"] = Measured().rawWritesPerSecond;
    // The floor of 1 keeps the division defined when the baseline made no writes.
    state.counters["ratio"] = Measured().writesPerSecond / std::max(1.0, Measured().rawWritesPerSecond);
    state.counters["goal_min"] = 0.3;
}

void BM_BackendLoadP99Latency(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Measured());
    if (!Failed(state)) bench::ReportAtMost(state, "ms", Measured().p99Ms, 50);
}

void BM_BackendLoadLongestWait(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Measured());
    if (!Failed(state)) bench::ReportAtMost(state, "ms", Measured().longestMs, 1000);
}

// The minimum over the sessions shows one that was starved, which a high total throughput would
// hide.
void BM_BackendLoadSlowestSessionWrites(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Measured());
    if (!Failed(state)) bench::ReportAtLeast(state, "writes", static_cast<double>(Measured().slowestSessionWrites), 1);
}

}  // namespace

// One iteration is enough for each, as a repeat would only read the kept result again.
BENCHMARK(BM_BackendLoadThroughputAgainstRawSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendLoadP99Latency)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendLoadLongestWait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendLoadSlowestSessionWrites)->Iterations(1)->Unit(benchmark::kMillisecond);
