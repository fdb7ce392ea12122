/*
 * Runs the game in an SDL window, from checking the options to the exit code. RunWindow settles
 * display, data folder and SDL first, then builds fonts, engine, sound and a Window, whose loop
 * repeats one order: poll events, advance the game, draw, capture if asked, present, sleep. Input
 * reaches the game through InputDriver and TextInput, or on the desktop through the controls menu
 * or motion simulator. F12 and SIGUSR1 only raise flags, which the loop reads after drawing. The
 * Window borrows options, fonts and sound, so they must outlive it.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "app/AppLifecycle.h"
#include "app/SdlLibrary.h"
#include "app/audio/SoundDevice.h"
#include "app/DataFolderSession.h"
#include "app/FontLanguage.h"
#include "app/GameStart.h"
#include "app/OptionChecks.h"
#include "app/ProgramBackend.h"
#include "app/render/FontLibrary.h"
#include "app/render/ImageLibrary.h"
#include "app/render/ImageDiff.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/input/TextInput.h"
#include "engine/input/WindowPointer.h"
#include "engine/io/Application.h"
#include "game/pc/PcControlsMenu.h"
#include "game/pc/PcMotionSimulator.h"

namespace app {
namespace {

using WindowClock = std::chrono::steady_clock;
using engine::DeviceOrientation;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;

// A signal handler may do very little, so it only stores into this flag; Run reads it once a frame
// and Capture clears it.
volatile std::sig_atomic_t captureSignal = 0;
void OnCaptureSignal(int) { captureSignal = 1; }

double WindowMs(WindowClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The phone's motion as the keyboard plays it: arrows tilt while held, O turns the device.
class DeviceKeys {
public:
    // Answers true when the acceleration changed.
    bool Arrow(SDL_Keycode key, bool down) {
        // Left and right share one axis, up and down the other, and the last key pressed wins.
        // Pressing right while left is held gives 1, and releasing left then changes nothing
        // because the axis no longer holds -1. Key repeats store the same value again and so
        // answer false.
        int* axis = key == SDLK_LEFT || key == SDLK_RIGHT ? &h_ : &v_;
        int dir = key == SDLK_RIGHT || key == SDLK_UP ? 1 : -1;
        int before = *axis;
        if (down) *axis = dir;
        else if (*axis == dir) *axis = 0;
        return *axis != before;
    }
    DeviceOrientation Turn() {
        // Four turns come back to portrait: 3 + 1 wraps to 0. The value also indexes the tables in
        // orientation() and Acceleration(), so it must stay within 0 to 3 and all three tables
        // must keep the same order.
        turn_ = (turn_ + 1) % 4;
        return orientation();
    }
    DeviceOrientation orientation() const {
        static const DeviceOrientation order[4] = {DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
                                                   DeviceOrientation::PortraitUpsideDown,
                                                   DeviceOrientation::LandscapeRight};
        return order[turn_];
    }
    // Gravity in the device's axes: tilted by the arrows in the viewer's frame (left makes x
    // negative when upright), then turned with the device.
    Vector3 Acceleration() const {
        // The vector keeps length 1, with y taking what the tilt leaves. Left alone gives x = -0.7
        // and y = -0.714; left and up together give y = -sqrt(0.02), about -0.14. The max keeps a
        // rounding error from putting a negative number under the root.
        float x = 0.7f * static_cast<float>(h_), z = -0.7f * static_cast<float>(v_);
        float y = -std::sqrt(std::max(0.0f, 1 - x * x - z * z));
        // The device's x and y axes as seen by the viewer, per orientation.
        static const Vector2 dx[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        static const Vector2 dy[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        const Vector2 &ax = dx[turn_], &ay = dy[turn_];
        // Projects the viewer's vector onto the device's axes. With no arrow held it is (0, -1,
        // 0); in landscape left the axes are (0, 1) and (-1, 0), so the device feels (-1, 0, 0).
        return {x * ax.x + y * ax.y, x * ay.x + y * ay.y, z};
    }

private:
    int h_ = 0, v_ = 0, turn_ = 0;
};

// Milliseconds summed over the frames drawn; Run divides them by the frame count at the end.
struct FrameTimes {
    double game = 0, draw = 0, present = 0;
    int frames = 0;
};

class Window {
public:
    Window(const WindowOptions& o, render::FontLibrary& fonts, audio::SoundDevice& sound)
        : o_(o), fonts_(fonts), sound_(sound) {}
    // Tears down in reverse of Open: renderer_ draws through sdl_, and sdl_ belongs to window_.
    // The null checks cover an Open that failed half way, which leaves the cleanup to this
    // destructor.
    ~Window() {
        renderer_.reset();
        if (sdl_) Sdl().DestroyRenderer(sdl_);
        if (window_) Sdl().DestroyWindow(window_);
    }

    bool Open() {
        // Rounded to the nearest pixel and kept at 1 or more, so a tiny scale still asks for a
        // window with an area.
        int w = std::max(1, static_cast<int>(std::lround(engine::Screen::width() * o_.scale)));
        int h = std::max(1, static_cast<int>(std::lround(engine::Screen::height() * o_.scale)));
        window_ = Sdl().CreateWindow("puzzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail("cannot open a window");
        if (!o_.software) sdl_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // Reached with a null sdl_ both when software drawing was asked for and when no
        // accelerated renderer could be made.
        if (!sdl_) sdl_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_) return Fail("cannot draw into the window");
        SDL_RendererInfo info;
        Sdl().GetRendererInfo(sdl_, &info);
        std::printf("window: %d x %d, drawing with SDL's %s renderer\n", w, h, info.name);
        std::fflush(stdout);
        // Asks SDL what it really created, since the fallback above can end in software without
        // the option. Only then is the window's pixel format passed on; otherwise the renderer
        // gets 0.
        const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        renderer_ = std::make_unique<render::Renderer>(sdl_, fonts_, software ? Sdl().GetWindowPixelFormat(window_) : 0);
        renderer_->options().labelPlaceholders = o_.labels;
        return true;
    }

    int Run(engine::Engine& engine) {
        // One sixtieth of a second, about 16.67 ms, converted to the clock's own ticks so that it
        // can be added to its time points.
        const auto frameLength = std::chrono::duration_cast<WindowClock::duration>(std::chrono::duration<double>(1.0 / 60.0));
        auto next = WindowClock::now();
        FrameTimes times;
        while (running_) {
            // Events go first so that this frame of the game sees them, and a quit among them ends
            // the loop before another frame is played.
            PollEvents(engine);
            if (!running_ || engine::Application::quitRequested()) break;
            if (paused_) {
                // With a null event SDL leaves what arrives in the queue, so the next PollEvents
                // handles it. The wait keeps a minimised window from spinning, and resetting the
                // schedule keeps the pause from counting as lateness.
                Sdl().WaitEventTimeout(nullptr, 100);
                next = WindowClock::now();
                continue;
            }
            auto t0 = WindowClock::now();
            engine.Frame();
            auto t1 = WindowClock::now();
            // Measured anew each frame, so a resized window needs no event of its own.
            UpdateViewport();
            MatchFontsToLanguage(fonts_);
            renderer_->Draw(viewport_);
            // Must come before the present: the pixels are read back from the renderer, and its
            // back buffer is not dependable once presented. The time a capture takes counts as
            // drawing.
            if (captureSignal || captureKey_) Capture();
            engine::FrameEvents::FrameDrawn();
            auto t2 = WindowClock::now();
            Sdl().RenderPresent(sdl_);
            auto t3 = WindowClock::now();
            times.game += WindowMs(t1 - t0);
            times.draw += WindowMs(t2 - t1);
            times.present += WindowMs(t3 - t2);
            // The count is at least 1 here, so a limit of 0 never matches and the window runs
            // until it is closed.
            if (++times.frames == o_.frames) break;
            // Each deadline follows from the last one, not from now, so small delays even out.
            // After a 20 ms frame the next starts at once and is due at 33.3 ms, not at 36.7. Only
            // a lag of more than 250 ms, about 15 frames, starts the schedule afresh.
            next += frameLength;
            auto now = WindowClock::now();
            if (next < now - std::chrono::milliseconds(250)) next = now;  // fell far behind: no catching up
            std::this_thread::sleep_until(next);
        }
        // Every way out of the loop passes here, so the engine is told to quit exactly once.
        engine.Quit();
        // The check on the counted frames also guards the divisions, as a window closed before its
        // first frame has none.
        if (times.frames > 0 && o_.frames > 0)
            std::printf("window: %d frames, mean %.3f ms a frame of work (game %.3f, drawing %.3f, present %.3f)\n",
                        times.frames, (times.game + times.draw + times.present) / times.frames, times.game / times.frames,
                        times.draw / times.frames, times.present / times.frames);
        return 0;
    }

private:
    bool Fail(const char* what) {
        std::fprintf(stderr, "window: %s: %s\n", what, Sdl().GetError());
        return false;
    }

    void UpdateViewport() {
        int ow = 0, oh = 0;
        Sdl().GetRendererOutputSize(sdl_, &ow, &oh);
        int ww = 0, wh = 0;
        Sdl().GetWindowSize(window_, &ww, &wh);
        // SDL reports the mouse in window units but draws in pixels, and on a high-density display
        // these differ. A 540 wide window with 1080 pixels of output gives 2, so a mouse x of 100
        // becomes pixel 200.
        pointScale_ = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
        // The size is kept at 1 or more, so Fit is never given an empty output.
        viewport_ = render::Viewport::Fit(std::max(ow, 1), std::max(oh, 1));
    }

    Vector2 ScreenPoint(int x, int y) const {
        return viewport_.ToScreen(static_cast<float>(x) * pointScale_, static_cast<float>(y) * pointScale_);
    }

    void PollEvents(engine::Engine& engine) {
        // The first poll comes before the first draw, and a mouse event cannot be mapped without a
        // viewport.
        if (viewport_.outputWidth == 0) UpdateViewport();
        SDL_Event e;
        while (Sdl().PollEvent(&e)) {
            switch (e.type) {
                // Only lowers the flag: the events still queued are handled, then Run leaves.
                case SDL_QUIT: running_ = false; break;
                case SDL_MOUSEMOTION: pointer_.Moved(ScreenPoint(e.motion.x, e.motion.y)); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) pointer_.LeftDown(ScreenPoint(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) pointer_.LeftUp(ScreenPoint(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEWHEEL:
                    InputDriver::MouseScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: Key(e.key, e.type == SDL_KEYDOWN); break;
                case SDL_TEXTINPUT:
                    if (engine::TextInput::Wanted()) engine::TextInput::Type(e.text.text);
                    break;
                case SDL_WINDOWEVENT: WindowEvent(engine, e.window.event); break;
                default: break;
            }
        }
    }

    void Key(const SDL_KeyboardEvent& k, bool down) {
        SDL_Keycode key = k.keysym.sym;
        // Handled ahead of the text field check, so these keys work while typing. Repeats are
        // passed on too, so a held Backspace sends KeyDown again each time. The keypad's Enter
        // counts as Return.
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            const engine::KeyCode code = key == SDLK_BACKSPACE ? engine::KeyCode::Backspace : engine::KeyCode::Return;
            if (down) InputDriver::KeyDown(code);
            else InputDriver::KeyUp(code);
            return;
        }
        // While a text field takes the typing, letters are text, not shortcuts.
        if (engine::TextInput::Wanted() && key >= SDLK_SPACE && key <= SDLK_z) return;
        // The check above covers key codes 32 to 122, so Escape (27), the arrows and F12 still
        // arrive here while a text field is typing.
        switch (key) {
            case SDLK_ESCAPE:
                if (k.repeat) break;
                if (down) InputDriver::KeyDown(engine::KeyCode::Escape);
                else InputDriver::KeyUp(engine::KeyCode::Escape);
                break;
            case SDLK_LEFT:
            case SDLK_RIGHT:
            case SDLK_UP:
            case SDLK_DOWN:
                // On the desktop an arrow is a single action on the press. As a phone it is a held
                // tilt, so the release matters as well, and the acceleration is sent only when it
                // changed.
                if (desktop_) {
                    if (down && !k.repeat) DesktopShortcut(ArrowTurn(key));
                } else if (device_.Arrow(key, down)) {
                    InputDriver::SetAcceleration(device_.Acceleration());
                }
                break;
            case SDLK_s:
                if (down && !k.repeat) {
                    if (desktop_) DesktopShortcut(std::nullopt);
                    else shake_ = InputDriver::StartShake();
                }
                break;
            case SDLK_o:
                if (down && !k.repeat) {
                    DeviceOrientation next = device_.Turn();
                    if (desktop_) {
                        DesktopShortcut(next);
                    } else {
                        InputDriver::SetOrientation(next);
                        // Gravity's direction in device axes depends on the orientation, so a turn
                        // needs a new acceleration even if no arrow moved.
                        InputDriver::SetAcceleration(device_.Acceleration());
                    }
                }
                break;
            case SDLK_F12:
                // Events are polled before the frame is drawn, so the capture waits until Run has
                // a finished picture.
                if (down && !k.repeat) captureKey_ = true;
                break;
            default: break;
        }
    }

    static DeviceOrientation ArrowTurn(SDL_Keycode key) {
        switch (key) {
            case SDLK_LEFT: return DeviceOrientation::LandscapeLeft;
            case SDLK_RIGHT: return DeviceOrientation::LandscapeRight;
            case SDLK_DOWN: return DeviceOrientation::PortraitUpsideDown;
            default: return DeviceOrientation::Portrait;
        }
    }

    // On the desktop the keys are shortcuts onto the motion simulator: played through the
    // scene's controls menu (the level turns on screen first) where there is one.
    static void DesktopShortcut(std::optional<DeviceOrientation> turn) {
        // The simulator is driven directly when the scene has no menu or the menu's level is
        // taken. A shortcut without an orientation means a shake on both paths.
        if (game::PcControlsMenu* menu = game::PcControlsMenu::Current(); menu && !menu->LevelTaken()) {
            menu->PlayShortcut(turn);
            return;
        }
        if (turn) game::PcMotionSimulator::Turn(*turn);
        else game::PcMotionSimulator::Shake();
    }

    void WindowEvent(engine::Engine& engine, Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                pointer_.Lost();
                engine.SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // The paused_ checks pair LeaveApp with ReturnToApp. SDL also reports a restore
                // when a maximised window returns to its size, and the game must not be told it
                // came back when it never left.
                if (!paused_) LeaveApp(engine);
                paused_ = true;
                // Run plays no frames while paused, so nothing updates the sound; it has to be
                // held here or it would play on.
                sound_.Hold(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (paused_) ReturnToApp(engine);
                paused_ = false;
                sound_.Hold(false);
                break;
            default: break;
        }
    }

    // The window's pixels of this frame and the headless drawing of the same frame, side by side
    // on disk, with how far they differ.
    void Capture() {
        // Cleared before the work, so a signal that arrives during a capture asks for another on a
        // later frame.
        captureSignal = 0;
        captureKey_ = false;
        // Counted before anything can fail: the files start at 1, and a failed capture uses up its
        // number.
        ++captures_;
        try {
            int w = viewport_.outputWidth, h = viewport_.outputHeight;
            SDL_Surface* shot = Sdl().CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!shot) throw std::runtime_error(Sdl().GetError());
            // Frees the surface on every way out, including the throws below.
            std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> own(shot, Sdl().FreeSurface);
            if (Sdl().RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
                throw std::runtime_error(Sdl().GetError());
            render::SoftwareTarget headless(w, h);
            render::Renderer drawer(headless.renderer(), fonts_);
            // The second picture uses the same options, fonts and output size as the window, so
            // the comparison is about how each was drawn. No game frame runs in between.
            drawer.options() = renderer_->options();
            drawer.Draw(render::Viewport::Fit(w, h));
            headless.Present();
            std::filesystem::create_directories(o_.captureDir);
            auto windowFile = (std::filesystem::path(o_.captureDir) / ("window-" + std::to_string(captures_) + ".png")).string();
            auto headlessFile =
                (std::filesystem::path(o_.captureDir) / ("headless-" + std::to_string(captures_) + ".png")).string();
            render::SavePng(shot, windowFile);
            headless.Save(headlessFile);
            auto diff = render::ImageDiff::Compare(shot, headless.surface());
            std::printf("capture %d: %s and %s: %s\n", captures_, windowFile.c_str(), headlessFile.c_str(),
                        diff.Summary().c_str());
            std::printf("scene %s\n", engine::SceneManager::GetActiveScene().name().c_str());
            for (const std::string& path : o_.points) {
                engine::GameObject* go = engine::GameObject::Find(path);
                if (!go) {
                    std::printf("point %s none\n", path.c_str());
                    continue;
                }
                Vector2 p = InputDriver::ScreenPointOf(go);
                std::printf("point %s %.1f %.1f\n", path.c_str(), p.x, p.y);
            }
        } catch (const std::exception& e) {
            // A capture that fails, for example on a folder that cannot be written, is reported
            // and the game goes on.
            std::fprintf(stderr, "capture %d failed: %s\n", captures_, e.what());
        }
        // Pushes the lines out at once, so a program reading them through a pipe need not wait for
        // the buffer to fill.
        std::fflush(stdout);
    }

    // Borrowed from RunWindow, as are the fonts and the sound.
    const WindowOptions& o_;
    render::FontLibrary& fonts_;
    audio::SoundDevice& sound_;
    // Window and SDL renderer are owned here as plain pointers and released in the destructor.
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<render::Renderer> renderer_;
    render::Viewport viewport_;
    float pointScale_ = 1;
    DeviceKeys device_;
    engine::Task<> shake_;
    engine::WindowPointer pointer_;
    bool running_ = true, paused_ = false, captureKey_ = false;
    // Initialised from o_, which must therefore stay declared above it.
    bool desktop_ = o_.run.desktop;
    int captures_ = 0;
};

}  // namespace

int RunWindow(const WindowOptions& o) {
    // The command line checks the range as well, but this function can be called with options that
    // never passed through it.
    if (!ScaleAllowed(o.scale)) {
        std::fprintf(stderr, "window: --scale must be between %g and %g\n", kMinScale, kMaxScale);
        return 2;
    }
    // Without a display SDL would fall back to its offscreen driver and run unseen: say so
    // instead (an explicit SDL_VIDEODRIVER is the caller's choice and is kept).
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    // An empty variable counts as unset, so an empty DISPLAY does not pass for a display.
    const bool chosenDriver = set("SDL_VIDEODRIVER");
    if (!chosenDriver && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "window: no display (DISPLAY and WAYLAND_DISPLAY are unset); without one use `puzzle screenshot`\n");
        return 3;
    }
    if (!Sdl().usable) {
        std::fprintf(stderr, "window: %s\n", Sdl().error.c_str());
        return 3;
    }
    // A folder another game plays on is refused before any window opens.
    if (!o.run.memoryPrefs) {
        // The path has to be set before the folder is taken, since the next line reads it back.
        // With preferences in memory no folder is claimed at all.
        if (!o.run.dataDir.empty()) engine::Application::setPersistentDataPath(o.run.dataDir);
        if (!DataFolderSession::TakeForStart(engine::Application::persistentDataPath())) return kFolderInUseExit;
    }
    if (Sdl().Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start SDL's video (%s); without a display use `puzzle screenshot`\n",
                     Sdl().GetError());
        return 3;
    }
    // DISPLAY can be set and still lead nowhere, so the driver SDL settled on is checked too,
    // unless the caller chose one.
    if (const char* driver = Sdl().GetCurrentVideoDriver();
        !chosenDriver && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "window: no display could be opened (SDL fell back to its %s driver); without one use `puzzle screenshot`\n", driver);
        Sdl().Quit();
        return 3;
    }
    render::image::Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::signal(SIGUSR1, OnCaptureSignal);
    // Stays 1 when StartGame answers no engine; 3 stands for a missing display, window or font.
    int code = 1;
    try {
        // Declared before the engine and the window, so the fonts are destroyed after both.
        render::FontLibrary fonts;
        auto engine = StartGame(o.run, std::make_unique<engine::SteadyClock>(), o.sceneFile);
        if (engine) {
            audio::SoundDevice sound;
            auto* system = engine->System<engine::AudioSystem>();
            // Without an open device the system gets no output and the game runs on silently.
            if (sound.open() && system) system->setOutput(&sound);
            Window window(o, fonts, sound);
            code = window.Open() ? window.Run(*engine) : 3;
            // The sound device is destroyed at the end of this block, before the engine, so the
            // audio system must let go of it first.
            if (system) system->setOutput(nullptr);
        }
    } catch (const render::FontError& e) {
        std::fprintf(stderr, "window: %s\n", e.what());
        code = 3;
    }
    // Everything built on SDL lived inside the try block and is gone by now, so the libraries can
    // be shut down.
    std::signal(SIGUSR1, SIG_DFL);
    render::image::Quit();
    Sdl().Quit();
    return code;
}

// The options are bound by reference, so `o` must live until the command line has been parsed, and
// the defaults shown in the help are the values it holds now.
CLI::App* AddWindowCommand(CLI::App& cli, WindowOptions& o) {
    auto* c = cli.add_subcommand(
        "window", "Play the game in a desktop window, as a desktop-class device: the mouse control mode's on-screen "
                  "controls stand in for the phone's motion and for two-finger gestures (mouse: the pointer; Escape: "
                  "back; F12: capture; keys as shortcuts onto the simulated motion: left, right and down arrows turn "
                  "the phone that way, up turns it upright, S shakes it, O turns it a quarter further; with --phone "
                  "the arrows tilt the device while held, S shakes it and O turns it)");
    c->add_option("--scene", o.run.scene, "Scene to start from")->capture_default_str();
    c->add_option("--scene-file", o.sceneFile, "Start from a scene file outside assets/scenes")->check(ReadableFile());
    c->add_option("--scale", o.scale, "Window size as a share of the 1080 x 1920 screen")->capture_default_str()->check(Within(kMinScale, kMaxScale));
    c->add_option("--frames", o.frames, "Close after this many frames and print the mean frame time")
        ->check(Within(0, 10000000));
    c->add_flag("--software", o.software, "Draw the window with SDL's software renderer");
    c->add_flag("--labels", o.labels, "Write each object's name on what it draws (for laying out a scene)");
    c->add_option("--capture-dir", o.captureDir, "Folder for the pictures F12 or SIGUSR1 writes")->capture_default_str();
    c->add_option("--point", o.points, "Print this object's screen point at each capture (repeatable)");
    c->add_option("--seed", o.run.seed, "Seed of every random draw")->capture_default_str();
    c->add_option("--data", o.run.dataDir, "Folder for the preferences (default: the application's data folder)");
    c->add_option("--lang", o.run.language, "Start in this language (its text-table code: en, tr, jp, ar, cnt...)");
    c->add_flag("--memory", o.run.memoryPrefs, "Keep preferences in memory only");
    AddBackendOption(*c, o.run);
    // The leading "!" makes --phone a negated flag that stores false when given; without it the
    // value set here stands.
    o.run.desktop = true;
    c->add_flag("!--phone", o.run.desktop,
                "Run as on a phone: no mouse control mode (the arrows, S and O then move the device itself)");
    return c;
}

}  // namespace app
