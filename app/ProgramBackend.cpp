#include "app/ProgramBackend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "api/OriginCredential.h"
#include "api/TrafficGate.h"
#include "app/OptionChecks.h"
#include "engine/io/Application.h"
#include "game/pc/PcPlatform.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/FileStorage.h"
#include "loopback/LoopbackBackend.h"
#include "loopback/LoopbackStore.h"
#include "loopback/StoreOpenError.h"
#include "platform/AndroidDevice.h"
#include "platform/SocialIdentity.h"

namespace app {
namespace {

// What the embedded start came to: a back end of this process, which lives until the stop.
struct EmbeddedStart {
    std::unique_ptr<loopback::LoopbackBackend> server;
};

struct ProgramBackendState {
    std::string database;  // the loopback one's file in the data folder ("" in memory)
    std::string address;
    std::string secret;  // the loopback one's, made before it starts
    std::atomic<bool> inMemory{false};  // its accounts are kept in memory in place of `database`
    std::string option;  // of the start begun
    std::future<EmbeddedStart> starting;  // the loopback one's
    std::future<void> stopping;                                         // its close
};

ProgramBackendState& programBackendState() {
    static ProgramBackendState s;
    return s;
}

// A free name beside `path` for a damaged file: path.damaged, then path.damaged-2, ...
std::filesystem::path AsideName(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path.string() + ".damaged";
        if (n > 1) {  // appended in two steps: "-" + text draws g++ 12's false -Wrestrict
            aside += "-";
            aside += std::to_string(n);
        }
        if (!std::filesystem::exists(aside, ec) && !ec) return aside;
    }
}

// Moves a damaged database aside with its journal files; the reason when it cannot.
std::optional<std::string> SetAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path journal = path.string() + suffix;
        if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside.string() + suffix, ec);
    }
    return std::nullopt;
}

// Opens the folder's database for a back end of this process; a damaged file is moved aside and
// a fresh one made. Throws what else fails.
std::unique_ptr<loopback::LoopbackBackend> OpenEmbedded(const loopback::LoopbackOptions& options) {
    try {
        return std::make_unique<loopback::LoopbackBackend>(options);
    } catch (const loopback::StoreOpenError& e) {
        const std::filesystem::path path = options.DatabasePath;
        if (e.kind() != loopback::StoreOpenError::Kind::Damaged) throw;
        const std::filesystem::path aside = AsideName(path);
        if (SetAside(path, aside)) throw;
        auto server = std::make_unique<loopback::LoopbackBackend>(options);
        std::fprintf(stderr, "puzzle: %s; it is moved aside to %s and the back end starts a fresh one\n", e.what(),
                     aside.c_str());
        return server;
    }
}

// How long a start waits for the folder's database while another process holds it without serving
// it (a lock), or while the process that serves it has not yet told where.
constexpr std::chrono::seconds kStoreWait{5};

// The embedded back end's database is the back end's side only: the game plays on without it.
// One game process plays on a data folder at a time (DataFolderSession), so a database that
// another process serves or holds is no session's of this folder: this one waits a little for it,
// as for a lock. One that stays locked, cannot be written or is damaged past repair leaves the
// back end in memory for the session; the account it registers there is kept in memory too, so
// that the folder's stored account, which the database knows, is the next session's again. Each
// is told in one line. Nothing of the session is sent to another process's back end.
EmbeddedStart StartEmbedded(loopback::LoopbackOptions options) {
    if (options.DatabasePath.empty()) return {std::make_unique<loopback::LoopbackBackend>(options)};
    const auto deadline = std::chrono::steady_clock::now() + kStoreWait;
    for (;;) {
        std::string why;
        bool waits = false;
        try {
            return {OpenEmbedded(options)};
        } catch (const loopback::DatabaseInUse& e) {
            why = e.what();
            waits = true;
        } catch (const loopback::StoreOpenError& e) {
            why = e.what();
            waits = e.kind() == loopback::StoreOpenError::Kind::Busy;
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (waits && std::chrono::steady_clock::now() < deadline && !api::TrafficGate::Wait(std::chrono::milliseconds(100)))
            continue;
        std::fprintf(stderr,
                     "puzzle: %s; the back end keeps its accounts in memory for this session, and the data folder's "
                     "stored account stays for the next one\n",
                     why.c_str());
        // Before it answers a first registration, whose tokens are then kept in memory too.
        kit::FileStorage::KeepInMemory(true);
        programBackendState().inMemory = true;
        options.DatabasePath.clear();
        return {std::make_unique<loopback::LoopbackBackend>(options)};
    }
}

}  // namespace

void AddBackendOption(CLI::App& command, RunOptions& options) {
    command
        .add_option("--backend", options.backend,
                    "Back end of the service kit's clients: loopback (one the program starts on 127.0.0.1) or its address")
        ->capture_default_str()
        ->check(BackendOption());
}

void AddDesktopOption(CLI::App& command, RunOptions& options) {
    command.add_flag("--desktop", options.desktop,
                     "Run as on a desktop-class device: the mouse control mode's controls stand in for the phone's "
                     "motion and for two-finger gestures");
}

void ApplyDesktopOption(const RunOptions& options) {
    platform::AndroidDevice::SetSystemFeature(game::PcPlatform::PcFeature, options.desktop);
}

bool StartBackend(const std::string& option) {
    BeginBackendStart(option);
    return FinishBackendStart();
}

void BeginBackendStart(const std::string& option) {
    StopBackend();
    api::TrafficGate::Open();
    programBackendState().option = option;
    if (option != LoopbackBackendOption) return;
    // The embedded back end keeps its accounts beside the player's data, so that the next
    // session on the same folder finds the account its stored tokens belong to.
    loopback::LoopbackOptions options;
    options.DatabasePath = EmbeddedBackendDatabase(engine::Application::persistentDataPath());
    programBackendState().database = options.DatabasePath;
    programBackendState().inMemory = false;
    options.RecordRequests = false;
    // Its one client sends a handful of requests at once; every worker is a thread to
    // start and to join on the way to the home screen and out.
    options.Workers = 8;
    // The sign-in stand-ins and this back end share the social token key; without one
    // set, this run makes its own.
    if (platform::SocialIdentity::SigningKey().empty())
        platform::SocialIdentity::SetSigningKey(platform::SocialIdentity::NewKey());
    options.SocialTokenKey = platform::SocialIdentity::SigningKey();
    // Its one client is this process: another process of the machine is refused.
    options.OwnProcessOnly = true;
    // A new player belongs to the default segment, as on the studio's back end.
    options.NewAccountTag = "default";
    // Its socket and secret are made here, so that the clients are pointed at it at once: the
    // requests sent before its database is open wait in the socket's queue, and the way to the
    // home screen does not wait for that.
    ProgramBackendState& state = programBackendState();
    try {
        options.Listener = loopback::LoopbackBackend::Listen();
        options.ClientSecret = loopback::LoopbackBackend::NewClientSecret();
    } catch (const std::exception& e) {
        if (options.Listener >= 0) ::close(options.Listener);
        std::fprintf(stderr, "could not start the loopback back end: %s\n", e.what());
        state.option.clear();
        return;
    }
    state.address = "http://127.0.0.1:" + std::to_string(loopback::LoopbackBackend::PortOf(options.Listener));
    state.secret = options.ClientSecret;
    kit::FileStorage::KeepInMemory(false);
    state.starting = std::async(std::launch::async, [options] {
        struct Closing {
            int fd;
            ~Closing() { ::close(fd); }
        } listener{options.Listener};
        try {
            return StartEmbedded(options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "could not start the loopback back end: %s\n", e.what());
            throw;
        }
    });
}

bool FinishBackendStart() {
    ProgramBackendState& state = programBackendState();
    if (state.option.empty()) return false;  // the loopback one's socket could not be made
    std::string address = state.option;
    std::string secret;
    if (state.starting.valid()) {
        address = state.address;
        secret = state.secret;
    } else {
        kit::FileStorage::KeepInMemory(false);
    }
    api::OriginCredential::Set(address, secret);
    kit::BackendAddress::PointAt(address);
    state.address = address;
    return true;
}

std::string BackendAddress() { return programBackendState().address; }

std::string BackendInMemoryInsteadOf() {
    ProgramBackendState& state = programBackendState();
    if (state.starting.valid()) state.starting.wait();
    return state.inMemory ? state.database : "";
}

bool BackendStarting() {
    const auto& starting = programBackendState().starting;
    return starting.valid() && starting.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::string EmbeddedBackendDatabase(const std::string& dataFolder) {
    if (dataFolder.empty()) return "";
    std::error_code ec;
    if (std::filesystem::create_directories(dataFolder, ec)) ::chmod(dataFolder.c_str(), 0700);
    return (std::filesystem::path(dataFolder) / EmbeddedBackendFile).string();
}

void BeginBackendStop() {
    ProgramBackendState& state = programBackendState();
    if (state.stopping.valid()) return;
    // Nothing at the exit waits for the back end: requests in flight and retries end now.
    api::TrafficGate::Close();
    kit::BackendWorkers::JoinAll();
    if (!state.starting.valid()) return;
    // The server lives in its start's result; a start not yet finished (the run ended before)
    // ends here, and its server with it.
    state.stopping = std::async(std::launch::async, [starting = std::move(state.starting)]() mutable {
        try {
            starting.get();
        } catch (...) {  // told by no one: the run has ended without it
        }
    });
}

void StopBackend() {
    BeginBackendStop();
    if (programBackendState().stopping.valid()) programBackendState().stopping.get();
    api::OriginCredential::Clear();
    kit::FileStorage::KeepInMemory(false);
    if (programBackendState().address.empty()) return;
    const api::TrafficGate::Counts traffic = api::TrafficGate::Traffic();
    if (traffic.unreachable > 0 && traffic.answered == 0)
        std::fprintf(stderr, "puzzle: the back end at %s was not reachable (%d request(s) could not connect)\n",
                     programBackendState().address.c_str(), traffic.unreachable);
    if (traffic.cancelled > 0)
        std::fprintf(stderr, "puzzle: %d back-end request(s) were not sent or not answered before the exit\n",
                     traffic.cancelled);
    programBackendState().address.clear();
}

}  // namespace app
