/*
 * Runs the game without a display, saves what it draws as a PNG, and tells whether two pictures
 * are alike. For a single picture, a game is started on a simulated clock, run for the asked time
 * and script, then drawn once in software. For a whole folder, the program starts itself again for
 * each level and screen, so the parent draws nothing and learns the outcome from the child's exit
 * status and printed text. The parent's frame times come from a line the child prints, which ties
 * the writing and reading of that line together. Failures end as exit codes with a line on stderr,
 * so scripts can tell them apart.
 */
#include "app/ScreenshotRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/FontLanguage.h"
#include "app/GameStart.h"
#include "app/InputScript.h"
#include "app/Walkthrough.h"
#include "app/OptionChecks.h"
#include "app/ProgramBackend.h"
#include "app/SdlLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/ImageLibrary.h"
#include "app/render/ImageDiff.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Application.h"
#include "engine/io/Assets.h"

// POSIX leaves this declaration to the program. It is handed to the spawned child so that it runs
// with the same environment as this process.
extern char** environ;

namespace app {
namespace {

using ScreenshotClock = std::chrono::steady_clock;

// The double representation keeps the fraction: 1500 microseconds give 1.5, where whole
// milliseconds would give 1.
double Ms(ScreenshotClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Rounds to the nearest pixel and never answers 0, since a picture needs at least one pixel each
// way. At scale 0.33 a 1080 x 1920 screen gives 356 x 634 (from 356.4 and 633.6).
int PictureSize(int screen, float scale) { return std::max(1, static_cast<int>(std::lround(screen * scale))); }

// Times `frames` frames of the game and of the drawing, and prints the means in a form the
// --all run reads back ("timing: game=... draw=...").
void TimeFrames(engine::Engine& engine, render::Renderer& renderer, render::SoftwareTarget& target, int frames) {
    // `frames` must be above 0, as the means divide by it; ShootOne calls this only then. `worst`
    // is the longest single frame, game and drawing together, not the sum of the two separate
    // maxima: frames of 4+6 and 8+1 ms give means of 6 and 3.5 and a worst of 10.
    double game = 0, draw = 0, worst = 0;
    auto vp = render::Viewport::Fit(target.width(), target.height());
    for (int i = 0; i < frames; ++i) {
        auto t0 = ScreenshotClock::now();
        engine.Frame();
        auto t1 = ScreenshotClock::now();
        renderer.Draw(vp);
        target.Present();
        auto t2 = ScreenshotClock::now();
        game += Ms(t1 - t0);
        draw += Ms(t2 - t1);
        worst = std::max(worst, Ms(t2 - t0));
    }
    // FrameMs scans this text up to the draw figure, so a change to the wording or order there has
    // to be made in both places.
    std::printf("timing: game=%.3f draw=%.3f worst=%.3f ms a frame over %d frames (%d x %d, software drawing)\n",
                game / frames, draw / frames, worst, frames, target.width(), target.height());
}

// Answers 0 once the picture is written, 1 when the game does not start or the drawing fails, 2
// for a missing --out, a bad script or an unknown point, and 3 when the fonts cannot be loaded.
// The cheap checks come before the engine starts.
int ShootOne(const ScreenshotOptions& o) {
    if (o.out.empty()) {
        std::fprintf(stderr, "screenshot: --out FILE.png is needed\n");
        return 2;
    }
    std::optional<InputScript> script;
    try {
        if (!o.inputScript.empty()) script = InputScript::Load(o.inputScript);
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.what());
        return 2;
    }
    // An optional, so that a failed load is caught here while the fonts themselves outlive the try
    // block; the renderer further down draws with them.
    std::optional<render::FontLibrary> fonts;
    try {
        fonts.emplace();
    } catch (const render::FontError& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.what());
        return 3;
    }
    // A walkthrough played here plays on the draws its scene gets in the tables and the autoplay.
    std::unique_ptr<engine::Engine> engine;
    std::optional<WalkthroughSeeds> seeds;  // ends before the engine
    // What `since load` hears: the scene's sounds from its load on, those it plays on waking too.
    const uint64_t soundsAtLoad = engine::AudioLog::LastNumber();
    engine = StartGame(o.run, std::make_unique<engine::SimulatedClock>(), o.sceneFile, [&] {
        if (script && !o.seedGiven) seeds.emplace();
    });
    if (!engine) return 1;
    // One frame runs even with --after 0, so the picture shows a scene that has been through at
    // least one update.
    engine->Frame();
    if (o.after > 0) engine->RunSeconds(o.after);
    try {
        if (script) script->Run([] { return false; }, soundsAtLoad);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.what());
        return 2;
    }
    // Points are looked up after the wait and the script, so they match the state that is
    // pictured. A path that names no active object ends the run before any picture is written.
    for (const std::string& path : o.points) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (!go) {
            std::fprintf(stderr, "screenshot: no active object %s\n", path.c_str());
            return 2;
        }
        engine::Vector2 p = engine::InputDriver::ScreenPointOf(go);
        std::printf("point %s %.1f %.1f\n", path.c_str(), p.x, p.y);
    }
    try {
        // The renderer is built on the target's drawing handle, so the target is declared first
        // and, by the reverse order of destruction, goes last.
        render::SoftwareTarget target(PictureSize(engine::Screen::width(), o.scale),
                                      PictureSize(engine::Screen::height(), o.scale));
        render::Renderer renderer(target.renderer(), *fonts, target.pixelFormat());
        renderer.options().labelPlaceholders = o.labels;
        MatchFontsToLanguage(*fonts);
        auto stats = renderer.Draw(render::Viewport::Fit(target.width(), target.height()));
        target.Present();
        target.Save(o.out);
        std::printf("wrote %s (%d x %d): scene %s after %.2f simulated seconds, %d graphics, %d sprites\n", o.out.c_str(),
                    target.width(), target.height(), engine::SceneManager::GetActiveScene().name().c_str(),
                    engine->time().realtime, stats.graphics, stats.sprites);
        // Timing comes after the save because it runs the game further: the picture and the
        // simulated time printed with it are those from before the timed frames.
        if (o.frames > 0) TimeFrames(*engine, renderer, target, o.frames);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.what());
        return 1;
    }
    engine->Quit();
    return 0;
}

// Level names become file names: anything but letters, digits, '-' and '_' turns to '_'.
std::string SafeFileName(const std::string& name) {
    // Works byte by byte, so "Level 1/a" becomes "Level_1_a" and a character of several UTF-8
    // bytes may become several underscores. Different names can end up equal; the number ShootAll
    // puts before a level's name keeps those files apart.
    std::string out;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char c : name) out.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_');
    return out.empty() ? "_" : out;
}

// Answers nullopt when the file is missing or is not a JSON array. An empty array is a valid,
// empty order, for which ShootAll still pictures the screens.
std::optional<std::vector<std::string>> LevelOrder() {
    auto text = engine::Assets::ReadText("Resources/level_order.json");
    if (!text) return std::nullopt;
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and so
    // falls into the next test.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) return std::nullopt;
    std::vector<std::string> names;
    // Entries that are not strings are skipped and leave no gap: ["Intro", "A", 3, "B"] gives
    // three names, and B is then picture 002.
    for (auto& v : doc)
        if (v.is_string()) names.push_back(v.get<std::string>());
    return names;
}

// The status stays -1 when the pipe, the spawn or the wait fails, so a child that never ran counts
// as failed like one that ended badly.
struct ChildResult {
    int status = -1;
    std::string output;
};

// Runs this program again with `args`, its standard output read back (and echoed).
ChildResult RunSelf(const std::vector<std::string>& args) {
    ChildResult r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe. The child's error messages still reach this
    // process's stderr directly.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which must stay unchanged until the spawn has
    // returned.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // /proc/self/exe starts the running binary itself, whatever folder or name it was called by;
    // args[0] is only the name the child sees. posix_spawn returns its error number, with 0 for
    // success.
    int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading. While it is open, read would never
    // report the end of the output and the loop below would hang.
    close(fds[1]);
    if (spawned == 0) {
        char buf[4096];
        ssize_t n;
        // The output is read to its end before waitpid: a child that fills the pipe blocks until
        // someone reads, so waiting first could leave both processes stuck.
        while ((n = read(fds[0], buf, sizeof buf)) > 0) {
            r.output.append(buf, static_cast<size_t>(n));
            std::fwrite(buf, 1, static_cast<size_t>(n), stdout);
        }
        int status = 0;
        // A signal is reported as shells do it, 128 plus its number: a child killed by signal 9
        // gives 137.
        if (waitpid(pid, &status, 0) == pid) r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    close(fds[0]);
    std::fflush(stdout);
    return r;
}

// Adds the two means of the child's timing line: "timing: game=4.200 draw=6.300 ..." gives 10.5.
// Without --frames the child prints no such line and the answer is nullopt.
std::optional<double> FrameMs(const std::string& output) {
    auto at = output.find("timing: game=");
    if (at == std::string::npos) return std::nullopt;
    double game = 0, draw = 0;
    if (std::sscanf(output.c_str() + at, "timing: game=%lf draw=%lf", &game, &draw) != 2) return std::nullopt;
    return game + draw;
}

// The screens around the levels that --all pictures after them: home, the map, pets, shop,
// settings, the end screens and the mini-games.
constexpr const char* kMetaScreens[] = {"Home", "AllLevels", "Pets", "Shop", "Settings", "NextLevelWin", "NextLevelLose",
                                        "MGG_WheelScreen", "MGG_SlotMachine", "MGG_LuckyBall", "MGG_KickTheChest",
                                        "MGG_ShakeTheTree", "MGG_TrickyClown", "MGG_WizardHats"};

// One process per level, so that no level inherits another's static state.
int ShootAll(const ScreenshotOptions& o) {
    // A picture that fails does not stop the others. Its name is listed at the end and the whole
    // run then answers 1.
    auto levels = LevelOrder();
    if (!levels) {
        std::fprintf(stderr, "screenshot: cannot read the level order (assets/Resources/level_order.json)\n");
        return 1;
    }
    std::error_code ec;
    // create_directories answers false for a folder that already exists too, so success is judged
    // by whether there is a folder afterwards.
    std::filesystem::create_directories(o.allDir, ec);
    if (!std::filesystem::is_directory(o.allDir)) {
        std::fprintf(stderr, "screenshot: cannot make the folder %s\n", o.allDir.c_str());
        return 1;
    }
    std::vector<std::string> failed;
    std::string heaviest;
    // Below any real time, so the first measured picture takes the lead; still negative at the
    // end, it means that nothing was timed.
    double heaviestMs = -1;
    // Position 0 is the intro's place, not a level: the levels start at 1.
    if (!levels->empty()) levels->erase(levels->begin());
    // Taken after the intro is removed and before the screens are appended, so an index below it
    // is a level and one from it on is a screen.
    size_t levelCount = levels->size();
    for (const char* screen : kMetaScreens) levels->push_back(screen);
    for (size_t i = 0; i < levels->size(); ++i) {
        const std::string& level = (*levels)[i];
        // The first level, say "Level 1", is written to 001-Level_1.png, and the screen "Home" to
        // screen-Home.png. The padded numbers make a folder listing follow the level order.
        auto file = std::filesystem::path(o.allDir) /
                    (i < levelCount ? fmt::format("{:03}-{}.png", i + 1, SafeFileName(level))
                                    : fmt::format("screen-{}.png", SafeFileName(level)));
        // The child gets --out and no --all, so it takes the ShootOne path and starts no children
        // of its own.
        std::vector<std::string> args = {"puzzle", "screenshot", "--scene", level, "--after", fmt::format("{}", o.allAfter),
                                         "--out", file.string(), "--scale", fmt::format("{}", o.scale),
                                         "--seed", std::to_string(o.run.seed)};
        if (o.frames > 0) args.insert(args.end(), {"--frames", std::to_string(o.frames)});
        if (o.labels) args.push_back("--labels");
        if (!o.run.dataDir.empty()) args.insert(args.end(), {"--data", o.run.dataDir});
        if (!o.run.language.empty()) args.insert(args.end(), {"--lang", o.run.language});
        std::fflush(stdout);
        ChildResult r = RunSelf(args);
        if (r.status != 0) {
            failed.push_back(level);
            continue;
        }
        // Screens compete here as well as levels, and on a tie the earlier one stays.
        if (auto ms = FrameMs(r.output); ms && *ms > heaviestMs) {
            heaviestMs = *ms;
            heaviest = level;
        }
    }
    std::printf("%zu of %zu pictures (%zu levels, %zu screens) written to %s\n", levels->size() - failed.size(),
                levels->size(), levelCount, levels->size() - levelCount, o.allDir.c_str());
    if (heaviestMs >= 0) std::printf("heaviest level: %s at %.3f ms a frame (game and drawing)\n", heaviest.c_str(), heaviestMs);
    if (!failed.empty()) {
        std::string list;
        for (const auto& f : failed) list += (list.empty() ? "" : ", ") + f;
        std::printf("no picture for: %s\n", list.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int RunScreenshot(const ScreenshotOptions& given) {
    // A copy, since the preference mode below is worked out from the other options and the
    // caller's stay as given.
    ScreenshotOptions o = given;
    // Pictures leave the player's own preferences alone unless a folder is named.
    o.run.memoryPrefs = o.run.dataDir.empty();
    if (!o.allDir.empty() && !o.out.empty()) {
        std::fprintf(stderr, "screenshot: --out and --all exclude each other\n");
        return 2;
    }
    // The command line checks this range as well; here it also holds for a caller that fills in
    // the options itself.
    if (!ScaleAllowed(o.scale)) {
        std::fprintf(stderr, "screenshot: --scale must be between %g and %g\n", kMinScale, kMaxScale);
        return 2;
    }
    // Tested before the hint and the image setup, so that a run without a usable SDL ends with the
    // reason.
    if (!Sdl().usable) {
        std::fprintf(stderr, "screenshot: %s\n", Sdl().error.c_str());
        return 3;
    }
    // The software renderer needs no video subsystem; keep SDL off any display all the same.
    Sdl().SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    render::image::Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int code = o.allDir.empty() ? ShootOne(o) : ShootAll(o);
    render::image::Quit();
    return code;
}

CLI::App* AddScreenshotCommand(CLI::App& cli, ScreenshotOptions& o) {
    // The options are bound to the fields of `o` by reference and filled during parsing, so `o`
    // must outlive the parse. The defaults shown in the help are the values the fields hold at
    // this point.
    auto* c = cli.add_subcommand("screenshot", "Write a PNG of a scene after it ran (no display needed)");
    c->add_option("--scene", o.run.scene, "Scene to picture")->capture_default_str();
    c->add_option("--scene-file", o.sceneFile, "Picture a scene file outside assets/scenes")->check(ReadableFile());
    c->add_option("--after", o.after, "Simulated seconds to run first")->capture_default_str()->check(Within(0, kMaxRunSeconds));
    c->add_option("--input", o.inputScript, "Input script to play after that (see app/InputScript.h)")->check(ReadableFile());
    c->add_option("--out", o.out, "The PNG to write");
    c->add_option("--all", o.allDir,
                  "Write one picture of every level of the level order, and of the home, map, pets, shop, settings, end "
                  "and mini-game screens, into this folder");
    c->add_option("--all-after", o.allAfter, "Simulated seconds each level runs with --all")
        ->capture_default_str()
        ->check(Within(0, kMaxRunSeconds));
    c->add_option("--scale", o.scale, "Picture size as a share of the 1080 x 1920 screen")->capture_default_str()->check(Within(kMinScale, kMaxScale));
    c->add_option("--frames", o.frames, "Then time this many frames of game and drawing, and print the means")
        ->check(Within(0, 100000));
    c->add_option("--point", o.points, "Print this object's screen point (repeatable)");
    c->add_flag("--labels", o.labels, "Write each object's name on what it draws (for laying out a scene)");
    c->add_option("--seed", o.run.seed,
                  "Seed of every random draw (with --input, a scene that has walkthroughs draws from its own seed, "
                  "as the tables and the autoplay play it, unless this is given)")
        ->capture_default_str()
        ->each([&o](const std::string&) { o.seedGiven = true; });
    c->add_option("--data", o.run.dataDir, "Keep preferences in this folder (default: in memory)");
    AddBackendOption(*c, o.run);
    AddDesktopOption(*c, o.run);
    c->add_option("--lang", o.run.language, "Picture it in this language (its text-table code: en, tr, jp, ar, cnt...)");
    return c;
}

// Answers 0 for alike, 1 for different and 2 when no comparison could be made, so a caller does
// not take an unreadable picture for a changed one.
int RunCompare(const CompareOptions& o) {
    if (!Sdl().usable) {
        std::fprintf(stderr, "compare: %s\n", Sdl().error.c_str());
        return 2;
    }
    render::image::Init(IMG_INIT_PNG);
    int code = 0;
    try {
        auto diff = render::ImageDiff::CompareFiles(o.first, o.second, o.tolerance);
        // The limit itself still passes: with a largest share of 0.01, a share of 0.01 is alike. A
        // limit of 0 lets no pixel be off by the tolerance's measure.
        bool same = diff.differingShare <= o.maxShare;
        std::printf("%s: %s\n", same ? "alike" : "different", diff.Summary().c_str());
        code = same ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "compare: %s\n", e.what());
        code = 2;
    }
    render::image::Quit();
    return code;
}

CLI::App* AddCompareCommand(CLI::App& cli, CompareOptions& o) {
    auto* c = cli.add_subcommand("compare", "Tell how far two pictures of the same size differ");
    // Names without dashes are positional and filled in the order they are added, so these two
    // lines decide which file is which.
    c->add_option("first", o.first, "A picture")->required()->check(ReadableFile());
    c->add_option("second", o.second, "The other picture")->required()->check(ReadableFile());
    c->add_option("--tolerance", o.tolerance, "Channel difference that counts a pixel as off")
        ->capture_default_str()
        ->check(Within(0, 255));
    c->add_option("--max-share", o.maxShare, "Share of pixels that may be off")->capture_default_str()->check(Within(0, 1));
    return c;
}

}  // namespace app
