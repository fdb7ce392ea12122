/*
 * Declares the backend subcommand and runs it: the server is started, its address printed, and the
 * main thread then sleeps until a stop signal arrives. Parsing fills the options that the run
 * later reads. The order within the run matters, as signals are blocked before the server exists
 * and the server is gone before the stop is reported.
 */
#include "app/BackendCommand.h"

#include <signal.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/OptionChecks.h"
#include "app/ProgramBackend.h"
#include "loopback/LoopbackBackend.h"

namespace app {

CLI::App* AddBackendCommand(CLI::App& cli, BackendCommandOptions& o) {
    // The options are bound by reference, so `o` has to outlive the parsing.
    auto* c = cli.add_subcommand("backend",
                                 "Run the loopback back end on its own, for game processes given --backend http://127.0.0.1:PORT");
    c->add_option("--port", o.port, "Port of 127.0.0.1 to serve on (default: a free one, printed)")->check(Within(0, 65535));
    c->add_option("--data", o.dataDir, "Folder of the back end's database (default: in memory, gone at the stop)");
    c->add_option("--database-mb", o.databaseMegabytes,
                  "Megabytes the database grows to; an account holds at most a sixteenth of them, and room is kept "
                  "for every account's first 256 KB")
        ->capture_default_str()
        ->check(Within(4, 1024 * 1024));
    return c;
}

int RunBackendCommand(const BackendCommandOptions& o) {
    // The stop signals are taken by sigwait below, never by a handler in the middle of a request.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Blocked before the server is built because new threads inherit the mask. A signal that comes
    // during the start stays pending and ends the wait at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::unique_ptr<loopback::LoopbackBackend> server;
    try {
        loopback::LoopbackOptions options;
        options.Port = o.port;
        options.DatabasePath = EmbeddedBackendDatabase(o.dataDir);
        options.RecordRequests = false;
        // Widened before multiplying: 2048 MB is already 2^31 bytes, too much for a 32-bit int.
        options.Limits.DatabaseBytes = static_cast<long long>(o.databaseMegabytes) * 1024 * 1024;
        server = std::make_unique<loopback::LoopbackBackend>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "puzzle backend: could not start: %s\n", e.what());
        return 1;
    }
    server->SetNewAccountTag("default");
    // The address is asked of the server, since port 0 in the options does not tell which port was
    // picked.
    std::printf("puzzle backend: serving %s (%s)\n", server->BaseUrl().c_str(),
                o.dataDir.empty() ? "state in memory" : ("state in " + EmbeddedBackendDatabase(o.dataDir)).c_str());
    // Output to a pipe is buffered, and a process waiting to read the address would otherwise see
    // nothing while this one sleeps.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    server.reset();
    std::printf("puzzle backend: stopped\n");
    return 0;
}

}  // namespace app
