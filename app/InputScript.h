#pragma once
// Scripted input for screenshots and checks: one command a line, '#' starts a comment.
//
//   wait SECONDS              run the game for that many simulated seconds
//   frames N                  run N frames
//   press POINT               put a finger down (one frame)
//   move POINT                move the finger that is down (one frame)
//   release                   lift it (one frame)
//   drag POINT POINT [N]      press, move over N frames (default 10), release
//   tap POINT                 press and release
//   key NAME | back           a key down and up (Escape, Space, Return, A..Z, 0..9, F1..F12,
//                             arrows as UpArrow ...); back is the Escape key, the phone's back key
//   tilt X Y Z                the device's acceleration in g (upright: 0 -1 0)
//   shake [N]                 a shake over N frames (default 10)
//   turn ORIENTATION          Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
//                             FaceUp or FaceDown
//   offscreen on | off        whether the commands after it may use points off the screen
//                             (off at the start: a finger cannot touch beyond the screen)
//   settle [SECONDS]          run until what the game does in the background has ended: no
//                             sign-in running, no cloud comparison, upload or restore under way
//                             and nothing of a signed-in player's left to upload (at most SECONDS
//                             on the wall clock, default 30; the back end answers in real time)
//
// A POINT is either two numbers, screen pixels of the 1080 x 1920 screen with the origin at
// the bottom-left as the engine counts them, or an object's path ("Canvas/rock", in double
// quotes when it holds spaces), meaning that object's screen point at the time the command
// runs. The pointer is a finger, as on the phone.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace app {

// A script that cannot be read or a command that cannot run; the message names the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptPoint {
    std::string path;           // empty: `at`
    engine::Vector2 at;
    bool operator==(const ScriptPoint&) const = default;
};

struct InputCommand {
    enum class Kind { Wait, Frames, Press, Move, Release, Drag, Tap, Key, Tilt, Shake, Turn, Offscreen, Settle };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    int frames = 0;
    ScriptPoint from, to;
    engine::KeyCode key = engine::KeyCode::None;
    engine::Vector3 acceleration;
    engine::DeviceOrientation orientation = engine::DeviceOrientation::Portrait;
    bool offscreen = false;  // its points may lie off the screen
};

class InputScript {
public:
    // Reads a script; throws InputScriptError ("line 3: ...") for anything it cannot read, so
    // that nothing of a broken script runs.
    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<InputCommand>& commands() const { return commands_; }

    // Plays the commands on the running engine, outside a frame. Throws InputScriptError when
    // an object named by a path is not there when its command runs.
    void Run() const;

private:
    std::vector<InputCommand> commands_;
};

}  // namespace app
