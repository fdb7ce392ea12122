#pragma once
// Scripted input for screenshots and checks: one command a line, '#' starts a comment.
//
//   wait SECONDS              run the game for that many simulated seconds
//   frames N                  run N frames
//   press POINT [finger 2]    put a finger down (one frame); finger 2 is a second finger, held
//                             beside the first one (a hand holding one thing while the other moves)
//   move POINT [finger 2]     move the finger that is down (one frame)
//   release [finger 2]        lift it (one frame)
//   drag POINT POINT [N]      press, move over N frames (default 10), release
//   drag POINT by DX DY [N]   the same, to DX DY pixels away from the first point
//   tap POINT                 press and release
//   key NAME | back           a key down and up (Escape, Space, Return, A..Z, 0..9, F1..F12,
//                             arrows as UpArrow ...); back is the Escape key, the phone's back key
//   tilt X Y Z                the device's acceleration in g (upright: 0 -1 0)
//   hold POINT SECONDS        a finger held still on POINT for that many simulated seconds
//   pinch POINT FROM TO [N [DEGREES]]
//                             two fingers on either side of POINT, FROM pixels apart, moved
//                             to TO pixels apart over N frames (default 10): a pinch when TO
//                             is the smaller, a spread when it is the larger, two fingers
//                             held still when they are equal; the fingers' line lies DEGREES
//                             counter-clockwise from the horizontal (default 0)
//   shake [N] [G]             a shake over N frames (default 10) of G g (default 4)
//   turn ORIENTATION          Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
//                             FaceUp or FaceDown
//   offscreen on | off        whether the commands after it may use points off the screen
//                             (off at the start: a finger cannot touch beyond the screen)
//   until SCENE [SECONDS]     run until SCENE is the active scene (at most SECONDS simulated,
//                             default 60; the script fails when it is not)
//   restart [SECONDS]         run until the active scene is loaded again, as a level that
//                             restarts itself after a loss (at most SECONDS simulated, default
//                             60; the script fails when it is not)
//   settle [SECONDS]          run until what the game does in the background has ended: no
//                             sign-in running, no cloud comparison, upload or restore under way
//                             and nothing of a signed-in player's left to upload (at most SECONDS
//                             on the wall clock, default 30; the back end answers in real time)
//
//
// Expectations check what a player sees or hears at that moment; one that is not met fails
// the script ("Level12.walk line 7: expected Canvas/bg/leaf1 hidden, but it is shown"):
//   expect shown PATH         the object is there, active, and draws: its Image, RawImage, Text
//                             or SpriteRenderer (where it has one) enabled, with a sprite, not
//                             fully transparent (its own colour and the canvas groups above
//                             it), and not scaled to nothing
//   expect hidden PATH        the object is not there, is inactive, or draws nothing
//   expect sprite PATH NAME   its Image or SpriteRenderer shows the sprite NAME (its whole name,
//                             or the last part of its path without the extension)
//   expect state PATH STATE   its Animator is in the state STATE, or fading or just sent there
//   expect text PATH "TEXT"   the text its Text shows contains TEXT
//   expect sound CLIP         the clip CLIP was started (Play or PlayOneShot) since the previous
//                             group of expectations (consecutive expect lines are one group and
//                             look at the same span; the first one looks back to the start);
//                             with `since load` after the clip: since the level's load, where
//                             the tables or the autoplay play it (its opening sounds), else
//                             since the script's start
//   expect nosound CLIP       it was not started in that span
//   expect at PATH POINT [within D]    its screen point is within D pixels of POINT (default 40)
//   expect away PATH POINT [beyond D]  its screen point is more than D pixels from POINT (default 40)
//   expect scene NAME         NAME is the active scene
//   expect playing            no win and no loss has come since the script began
//   expect lost               a loss has come since the script began (the wrong-answer mark,
//                             the lose screen, or the level starting again after a loss)
//   expect won                a win has come since the script began (the right-answer mark or
//                             the win screen): a win's time held without waiting for the end
//                             screen, before which an interstitial ad may come on the road
//
// A POINT is either two numbers, screen pixels of the 1080 x 1920 screen with the origin at
// the bottom-left as the engine counts them, or an object's path ("Canvas/rock", in double
// quotes when it holds spaces), meaning that object's screen point at the time the command
// runs. In at and away it may also be `start`: where the PATH object stood when the script
// began (an object made later has none, which fails the line). The pointer is a finger, as
// on the phone.
#include <cstdint>
#include <filesystem>
#include <functional>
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
    bool start = false;         // expect at / away: where the expectation's object began
    bool operator==(const ScriptPoint&) const = default;
};

struct Expectation {
    enum class What { Shown, Hidden, Sprite, State, Text, Sound, NoSound, At, Away, Scene, Playing, Lost, Won };
    What what = What::Shown;
    std::string path;     // the object looked at
    std::string name;     // sprite, state, text, clip or scene
    ScriptPoint point;    // at, away
    float distance = 40;  // at: within, away: beyond
    bool sinceLoad = false;  // sound, nosound: since the level's load, not the previous group
    bool operator==(const Expectation&) const = default;
};

struct InputCommand {
    enum class Kind { Wait, Frames, Press, Move, Release, Drag, Tap, Hold, Pinch, Key, Tilt, Shake, Turn, Offscreen, Until, Restart, Settle, Expect };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    int frames = 0;
    ScriptPoint from, to;
    float fromDistance = 0, toDistance = 0;  // pinch
    float angle = 0;                         // pinch: degrees of the fingers' line
    float strength = 4;                      // shake
    std::string scene;                       // until
    engine::KeyCode key = engine::KeyCode::None;
    engine::Vector3 acceleration;
    engine::DeviceOrientation orientation = engine::DeviceOrientation::Portrait;
    bool offscreen = false;  // its points may lie off the screen
    bool by = false;         // drag: `to` is an offset from `from`
    int finger = 0;          // press, move, release: 0 the first finger, 1 the second
    Expectation expect;
};

class InputScript {
public:
    // Reads a script; throws InputScriptError ("line 3: ...") for anything it cannot read, so
    // that nothing of a broken script runs.
    static InputScript Parse(std::string_view text);
    // A loaded script's errors while it runs begin with the file's name.
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<InputCommand>& commands() const { return commands_; }
    // Whether the script says that a loss is to come (`expect lost`).
    bool ExpectsLoss() const;

    // The commands up to (not including) the last step of input: the last tap, drag, hold,
    // pinch, key, tilt, shake or turn, or the press that began the last press ... release.
    // What follows that step goes with it.
    InputScript BeforeLastStep() const;

    // Plays the commands on the running engine, outside a frame. Throws InputScriptError when
    // an object named by a path is not there when its command runs, an until is not met or
    // an expectation fails.
    void Run() const;
    // The same, checking `stop` before each command: once it answers true the rest is not
    // played. Answers the line of the last command played (0: none). `expect sound CLIP since
    // load` hears the clips started after the AudioLog entry `soundsAtLoad`: a level's
    // walkthrough passes the mark from before the level's load, so that the sounds of its
    // opening are heard (by default the script's start).
    int Run(const std::function<bool()>& stop) const;
    int Run(const std::function<bool()>& stop, uint64_t soundsAtLoad) const;

private:
    int Play(const std::function<bool()>& stop, uint64_t soundsAtLoad) const;

    std::vector<InputCommand> commands_;
    std::string source_;  // the file's name, for the messages of a loaded script
};

}  // namespace app
