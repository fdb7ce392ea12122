#pragma once
// The start of a run that the window and the screenshots share with the headless run: the
// seed, the data folder, the preferences, the first scene.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/HeadlessRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace app {

// An engine on `clock`, set up as StartHeadless sets one up (seed, preferences, the engine's
// log output off, the back end chosen, the services booted) with options.scene loaded, or the
// scene of `sceneFile` when one is given. Preferences: in memory with options.memoryPrefs, else in options.dataDir
// or the application's data folder. Prints why and answers null when the scene does not load.
// `beforeFirstScene` runs once the engine is up, right before that scene loads.
std::unique_ptr<engine::Engine> StartGame(const RunOptions& options, std::unique_ptr<engine::Clock> clock,
                                          const std::filesystem::path& sceneFile = {},
                                          const std::function<void()>& beforeFirstScene = {});

// Makes a scene file outside assets/scenes loadable by its "scene" name (the file's stem
// when it has none) in the running engine; answers the name. Throws std::runtime_error when
// the file cannot be read.
std::string RegisterSceneFile(const std::filesystem::path& file);

// Loads the run's first scene; when it does not load, prints "could not load scene NAME: why"
// on stderr and answers false.
bool LoadFirstScene(const std::string& scene);

}  // namespace app
