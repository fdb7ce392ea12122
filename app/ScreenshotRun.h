#pragma once
// `puzzle screenshot`: one picture of a scene after it has run for a while on the simulated
// clock (and after scripted input), drawn with SDL's software renderer; no display needed.
#include <string>
#include <vector>

#include "app/HeadlessRun.h"

namespace CLI {
class App;
}

namespace app {

struct ScreenshotOptions {
    RunOptions run;              // seed, scene, data folder; preferences in memory by default
    bool seedGiven = false;      // --seed: also a walkthrough's scene draws from run.seed
    std::string sceneFile;       // a scene file outside assets/scenes, loaded instead of run.scene
    double after = 0;            // simulated seconds to run before the input and the picture
    std::string inputScript;     // app/InputScript.h
    std::string out;             // the PNG to write
    std::string allDir;          // --all: one picture per level of the level order, here
    double allAfter = 3;         // how long each level runs before its picture
    float scale = 1;             // picture size: the 1080 x 1920 screen times this
    int frames = 0;              // also time this many frames (game and drawing), and print the means
    bool labels = false;         // object names on what they draw
    // Objects whose screen points to print ("point PATH X Y") when the picture is taken.
    std::vector<std::string> points;
};

// Answers the process exit code: 0 when every picture was written.
int RunScreenshot(const ScreenshotOptions& options);
// The `screenshot` subcommand, filling `options`.
CLI::App* AddScreenshotCommand(CLI::App& cli, ScreenshotOptions& options);

// `puzzle compare A.png B.png`: how far two pictures differ; fails past the allowed share.
struct CompareOptions {
    std::string first, second;
    int tolerance = 48;        // per channel, 0..255
    double maxShare = 0.02;    // of pixels past the tolerance
};
int RunCompare(const CompareOptions& options);
CLI::App* AddCompareCommand(CLI::App& cli, CompareOptions& options);

}  // namespace app
