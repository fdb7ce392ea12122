#pragma once
// `puzzle backend`: the loopback back end as a program of its own, on a port of 127.0.0.1 and a
// data folder, so that several game processes (several devices) share its accounts and wallets.
#include <string>

#include <CLI/CLI.hpp>

namespace app {

struct BackendCommandOptions {
    int port = 0;  // 0: a free one, printed at the start
    std::string dataDir;
    int databaseMegabytes = 256;  // the database's bound; its last quarter is kept for established accounts
};

CLI::App* AddBackendCommand(CLI::App& cli, BackendCommandOptions& options);
// Serves until SIGINT or SIGTERM; 0 after a clean stop, 1 when it cannot start.
int RunBackendCommand(const BackendCommandOptions& options);

}  // namespace app
