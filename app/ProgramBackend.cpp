#include "app/ProgramBackend.h"

#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "api/TrafficGate.h"
#include "app/OptionChecks.h"
#include "engine/io/Application.h"
#include "game/pc/PcPlatform.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/BackendWorkers.h"
#include "loopback/LoopbackBackend.h"
#include "loopback/StoreOpenError.h"
#include "platform/AndroidDevice.h"
#include "platform/SocialIdentity.h"

namespace app {
namespace {

struct ProgramBackendState {
    std::unique_ptr<loopback::LoopbackBackend> server;
    std::string address;
    std::string option;  // of the start begun
    std::future<std::unique_ptr<loopback::LoopbackBackend>> starting;  // the loopback one's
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

// The embedded back end's database is the back end's side only: the game plays on without it.
// A damaged file is moved aside and a fresh one made; a file that cannot be written or is held
// by another process leaves the back end in memory for the session. Either is told in one line.
std::unique_ptr<loopback::LoopbackBackend> StartEmbedded(loopback::LoopbackOptions options) {
    try {
        return std::make_unique<loopback::LoopbackBackend>(options);
    } catch (const std::exception& e) {
        if (options.DatabasePath.empty()) throw;
        const std::filesystem::path path = options.DatabasePath;
        const auto* store = dynamic_cast<const loopback::StoreOpenError*>(&e);
        if (store && store->kind() == loopback::StoreOpenError::Kind::Damaged) {
            const std::filesystem::path aside = AsideName(path);
            if (!SetAside(path, aside)) {
                try {
                    auto server = std::make_unique<loopback::LoopbackBackend>(options);
                    std::fprintf(stderr, "puzzle: %s; it is moved aside to %s and the back end starts a fresh one\n",
                                 e.what(), aside.c_str());
                    return server;
                } catch (const std::exception&) {  // the fresh file fails too: in memory, as below
                }
            }
        }
        std::fprintf(stderr, "puzzle: %s; the back end keeps its accounts in memory for this session\n", e.what());
        options.DatabasePath.clear();
        return std::make_unique<loopback::LoopbackBackend>(options);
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
    options.RecordRequests = false;
    // Its one client sends a handful of requests at once; every worker is a thread to
    // start and to join on the way to the home screen and out.
    options.Workers = 8;
    // The sign-in stand-ins and this back end share the social token key; without one
    // set, this run makes its own.
    if (platform::SocialIdentity::SigningKey().empty())
        platform::SocialIdentity::SetSigningKey(platform::SocialIdentity::NewKey());
    options.SocialTokenKey = platform::SocialIdentity::SigningKey();
    programBackendState().starting = std::async(std::launch::async, [options] { return StartEmbedded(options); });
}

bool FinishBackendStart() {
    ProgramBackendState& state = programBackendState();
    std::string address = state.option;
    if (state.starting.valid()) {
        try {
            state.server = state.starting.get();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "could not start the loopback back end: %s\n", e.what());
            return false;
        }
        // A new player belongs to the default segment, as on the studio's back end.
        state.server->SetNewAccountTag("default");
        address = state.server->BaseUrl();
    }
    kit::BackendAddress::PointAt(address);
    state.address = address;
    return true;
}

std::string BackendAddress() { return programBackendState().address; }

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
    if (!state.server && !state.starting.valid()) return;
    state.stopping = std::async(std::launch::async, [server = std::move(state.server),
                                                     starting = std::move(state.starting)]() mutable {
        // A start begun and not finished (the run ended before) still ends here, its server with it.
        if (starting.valid()) {
            try {
                starting.get();
            } catch (...) {  // told by no one: the run has ended without it
            }
        }
        server.reset();
    });
}

void StopBackend() {
    BeginBackendStop();
    if (programBackendState().stopping.valid()) programBackendState().stopping.get();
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
