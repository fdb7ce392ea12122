// The game program: headless runs on the simulated clock (the start, the autoplay), a desktop
// window, screenshots, and the loopback back end on its own.
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "api/CurlLibrary.h"
#include "app/Autoplay.h"
#include "app/BackendCommand.h"
#include "app/DataFolderSession.h"
#include "app/FreshDataFolder.h"
#include "app/HeadlessRun.h"
#include "app/OptionChecks.h"
#include "app/ProgramBackend.h"
#include "app/ScreenshotRun.h"
#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "engine/io/PlayerPrefs.h"

int main(int argc, char** argv) {
    // A file-size limit makes a write fail (EFBIG), told like a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"puzzle: the game: headless modes, and `window` for a desktop window"};
    cli.require_subcommand(0, 1);
    app::RunOptions run;
    auto* runCmd = cli.add_subcommand(
        "run", "Start the game from \"StartingScene\" through the loader and the intro to the home screen (the default)");
    for (auto* c : {static_cast<CLI::App*>(&cli), runCmd}) {
        c->add_option("--seconds", run.seconds, "Simulated seconds to run (default: until the home screen)")
            ->check(app::Within(0, app::kMaxRunSeconds));
        c->add_option("--seed", run.seed, "Seed of every random draw, so that a run repeats exactly")->capture_default_str();
        c->add_option("--scene", run.scene, "Scene to start from")->capture_default_str();
        c->add_option("--data", run.dataDir, "Folder for the preferences (default: in memory, a fresh install)");
        c->add_flag("--memory", run.memoryPrefs, "Keep preferences in memory only");
        c->add_option("--lang", run.language, "Start in this language (its text-table code: en, tr, jp, ar, cnt...)");
        app::AddBackendOption(*c, run);
        app::AddDesktopOption(*c, run);
    }
    runCmd->add_option("--input", run.inputScript,
                       "Input script to play once the home screen is up (see app/InputScript.h); without --seconds the run ends with it")
        ->check(app::ReadableFile());
    app::AutoplayOptions autoplay;
    auto* autoplayCmd = app::AddAutoplayCommand(cli, autoplay);
    app::WindowOptions window;
    auto* windowCmd = app::AddWindowCommand(cli, window);
    app::ScreenshotOptions screenshot;
    auto* screenshotCmd = app::AddScreenshotCommand(cli, screenshot);
    app::CompareOptions compare;
    auto* compareCmd = app::AddCompareCommand(cli, compare);
    app::BackendCommandOptions backend;
    auto* backendCmd = app::AddBackendCommand(cli, backend);
    CLI11_PARSE(cli, argc, argv);
    if (backendCmd->parsed()) return app::RunBackendCommand(backend);
    // The modes that run the service kit reach the back end through libcurl: it opens meanwhile.
    if (!compareCmd->parsed()) api::BeginLoadingCurl();
    app::TakeStopSignals();
    int code = 0;
    if (autoplayCmd->parsed()) code = app::RunAutoplay(autoplay);
    else if (windowCmd->parsed()) code = app::RunWindow(window);
    else if (screenshotCmd->parsed()) code = app::RunScreenshot(screenshot);
    else if (compareCmd->parsed()) code = app::RunCompare(compare);
    else code = app::RunHeadless(run);
    // The back end closes its database while the player's store closes its own.
    app::BeginBackendStop();
    // The store is closed while the log and everything it reports to still live; a session
    // whose progress did not reach storage says so and fails.
    std::optional<std::string> unkept = engine::PlayerPrefs::Close();
    app::StopBackend();
    app::RemoveFreshDataFolder();
    app::DataFolderSession::Release();
    if (app::DataFolderSession::Refused()) return app::kFolderInUseExit;
    if (unkept) {
        std::fprintf(stderr, "puzzle: the player's progress was not kept: %s\n", unkept->c_str());
        if (code == 0) code = 1;
    }
    return code;
}
