#pragma once
// `puzzle window`: the game in a desktop window on the steady clock at 60 frames a second.
// The 1080 x 1920 screen is drawn scaled into the window (540 x 960 to start, resizable; the
// game's screen size stays the same) and the mouse is mapped back onto it.
//
// It runs as a desktop-class device (the mouse control mode: on-screen controls stand in for
// the phone's motion and for two-finger gestures); the left mouse button is the primary
// pointer; Escape is the back key; the arrows, S and O are shortcuts onto the simulated motion
// (left, right, down: turn that way; up: upright; S: shake; O: a quarter turn further), played
// through the scene's controls menu. With --phone it runs as a phone, and the arrows tilt the
// device while held, S shakes it and O turns it through portrait, landscape left, upside down
// and landscape right. F12 (or SIGUSR1) writes the
// window's picture and the headless drawing of the same frame to the capture folder and
// prints how far they differ.
#include <string>
#include <vector>

#include "app/HeadlessRun.h"

namespace CLI {
class App;
}

namespace app {

struct WindowOptions {
    RunOptions run;
    std::string sceneFile;         // a scene file outside assets/scenes, loaded instead of run.scene
    float scale = 0.5f;            // window size: the screen times this
    int frames = 0;                // > 0: close after this many frames and print the mean frame time
    bool software = false;         // SDL's software renderer for the window too
    bool labels = false;           // object names on what they draw
    std::string captureDir = ".";  // where F12 writes window-N.png and headless-N.png
    // Objects whose screen points each capture prints ("point PATH X Y", or "point PATH none").
    std::vector<std::string> points;
};

// Answers the process exit code.
int RunWindow(const WindowOptions& options);
// The `window` subcommand, filling `options`.
CLI::App* AddWindowCommand(CLI::App& cli, WindowOptions& options);

}  // namespace app
