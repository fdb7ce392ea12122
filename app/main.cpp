// The game program: headless runs on the simulated clock.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
    CLI::App cli{"puzzle: the game, headless"};
    cli.require_subcommand(0, 1);
    app::RunOptions run;
    auto* runCmd = cli.add_subcommand("run", "Start the game from \"StartingScene\" and run it (the default)");
    for (auto* c : {static_cast<CLI::App*>(&cli), runCmd}) {
        c->add_option("--seconds", run.seconds, "Simulated seconds to run")->capture_default_str();
        c->add_option("--seed", run.seed, "Seed of every random draw, so that a run repeats exactly")->capture_default_str();
        c->add_option("--scene", run.scene, "Scene to start from")->capture_default_str();
        c->add_option("--data", run.dataDir, "Folder for the preferences (default: the application's data folder)");
        c->add_flag("--memory", run.memoryPrefs, "Keep preferences in memory only");
    }
    CLI11_PARSE(cli, argc, argv);
    return app::RunHeadless(run);
}
