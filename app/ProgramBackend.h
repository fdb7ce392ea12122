#pragma once
// The back end the program's clients talk to: a loopback back end that the program starts on
// 127.0.0.1 (the default, "loopback"), or one given by its http:// or https:// address (the
// option is checked by BackendOption of OptionChecks.h).
#include <string>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"

namespace app {

inline constexpr const char* LoopbackBackendOption = "loopback";

// The --backend option of a command, into options.backend.
void AddBackendOption(CLI::App& command, RunOptions& options);

// The --desktop flag of a headless command: run as on a desktop-class device.
void AddDesktopOption(CLI::App& command, RunOptions& options);
// Reports the desktop-class runtime's system feature exactly when options.desktop is set.
void ApplyDesktopOption(const RunOptions& options);

// Starts the loopback back end when the option asks for it (replacing one started before) and
// points every back-end client at it or at the given address. Prints why and answers false
// when the loopback server cannot start. The loopback one serves this process alone.
bool StartBackend(const std::string& option);
// StartBackend in two halves: the loopback back end's socket is made at once, and it opens its
// database and starts serving on a thread of its own, beside the rest of the start; the data
// folder must be set before. The second half points the clients at it without waiting (their
// first requests wait in its socket's queue); nothing may send a request before.
void BeginBackendStart(const std::string& option);
bool FinishBackendStart();
// The loopback back end is still opening its database (a wait of its own, bounded): a wait for
// its answers counts from when it serves.
bool BackendStarting();
// The address the clients were pointed at; empty before StartBackend.
std::string BackendAddress();
// The database of the data folder the embedded back end was to keep, when it could not be had and
// a back end in memory served the session instead; "" otherwise.
std::string BackendInMemoryInsteadOf();

// The file of the embedded back end's state in a data folder (made 0700 when missing); "" (in
// memory) for no folder.
inline constexpr const char* EmbeddedBackendFile = "backend.sqlite";
std::string EmbeddedBackendDatabase(const std::string& dataFolder);

// Waits for the clients' requests still running, then stops the loopback back end.
void StopBackend();
// StopBackend in two halves: the requests end now and the loopback back end closes its server
// and database on a thread of its own, while the exit closes the player's store meanwhile;
// StopBackend then waits for it.
void BeginBackendStop();

}  // namespace app
