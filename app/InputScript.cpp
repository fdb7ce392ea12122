/*
 * Turns the text of an input script into a list of commands and plays them on the running engine.
 * Parsing splits each line into words, which a reader hands out in order, and checks the command
 * against the fingers held and the offscreen setting that the lines above it leave behind. Playing
 * walks the list in order, finds objects named by path only when their command runs, and sends the
 * input through the engine's driver. Mistakes become an InputScriptError with the line number, to
 * which loading adds the file's path and playing its name.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <thread>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/ScriptExpectations.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/SocialLoginService.h"

namespace app {
namespace {

using Kind = InputCommand::Kind;

// Upper limits for what a script may ask for, checked while parsing, so that an absurd number
// stops the script before anything is played.
constexpr double kMaxWaitSeconds = 3600;
constexpr int kMaxFrames = 1000000;
// A finger and a second one held beside it, as a hand holds one thing while moving another.
constexpr int kFingers = 2;
using FingersDown = std::array<bool, kFingers>;
constexpr int kMaxGestureFrames = 10000;
// Bounds each axis of a tilt in both directions, and the strength of a shake.
constexpr float kMaxAcceleration = 16;
constexpr double kMaxPinchDistance = 4000;
constexpr double kMaxExpectDistance = 10000;

// All four edges belong to the screen: with a width of 100, x = 100 passes and x = 100.5 does not.
bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for the bytes of non-ASCII text.
std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Words of a line; a word in double quotes may hold spaces. '#' outside quotes ends the line.
std::vector<std::string> Words(std::string_view line, int lineNo) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There are no escapes: the word runs to the next double quote, so tap "A B" gives the
            // two words tap and A B. An empty pair of quotes still gives a word, an empty one.
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) throw InputScriptError(fmt::format("line {}: a quote is not closed", lineNo));
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // Inside an unquoted word a double quote is a plain character, while # ends the word:
            // Btn#1 gives Btn, and the rest of the line is dropped as a comment. Such a name has
            // to be put in quotes.
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '#') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// Hands out a line's words from left to right and reports a mistake with the line's number. The
// list must not be empty: its first word is the verb, which the messages quote and reading skips,
// hence next_ starting at 1.
class LineReader {
public:
    LineReader(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

    // Being noreturn, it can stand at the end of a function that returns a value, as in KeyNamed.
    [[noreturn]] void Fail(const std::string& why) const { throw InputScriptError(fmt::format("line {}: {}", line_, why)); }
    bool more() const { return next_ < words_.size(); }
    const std::string& Word(const char* what) {
        if (!more()) Fail(fmt::format("{} expects {}", words_.front(), what));
        return words_[next_++];
    }
    bool NextIsNumber() const { return more() && IsNumber(words_[next_]); }
    // Looks at the next word without taking it. The word passed in must be lower case, since only
    // the script's word is lowered.
    bool NextIsWord(const char* w) const { return more() && Lower(words_[next_]) == w; }

    double Number(const char* what) {
        const std::string& w = Word(what);
        double v = 0;
        // The comparison with the word's end refuses trailing characters: for 12px the conversion
        // stops after 12 and the word fails. std::from_chars also reads inf and nan, which
        // std::isfinite then turns away.
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(v))
            Fail(fmt::format("\"{}\" is not a number ({} expected)", w, what));
        return v;
    }
    double Ranged(const char* what, double lo, double hi) {
        double v = Number(what);
        // Both ends are allowed. A NaN would slip through these two comparisons, but Number has
        // already refused it.
        if (v < lo || v > hi) Fail(fmt::format("{} must be between {} and {}", what, lo, hi));
        return v;
    }
    int Count(const char* what, int hi) {
        // Reading through a double makes 10.0 and 1e3 valid counts, while 0 and 2.5 are refused.
        // The range check comes first and keeps the cast to int within its range.
        double v = Ranged(what, 1, hi);
        if (v != std::floor(v)) Fail(fmt::format("{} must be a whole number", what));
        return static_cast<int>(v);
    }
    // Takes one word for an object's path or two for coordinates. Only coordinates can be checked
    // against the screen here; where an object stands is known when its command runs, so Resolve
    // checks that.
    ScriptPoint Point(bool offscreen) {
        ScriptPoint p;
        if (!more()) Fail(fmt::format("{} expects a point (X Y, or an object's path)", words_.front()));
        if (!IsNumber(words_[next_])) {
            p.path = words_[next_++];
            return p;
        }
        float x = static_cast<float>(Number("x"));
        float y = static_cast<float>(Number("y"));
        p.at = {x, y};
        if (!offscreen && !OnScreen(p.at))
            Fail(fmt::format("{} {} is off the {} x {} screen (allow it with \"offscreen on\")", x, y,
                             engine::Screen::width(), engine::Screen::height()));
        return p;
    }
    void End() const {
        // A surplus word is an error rather than being ignored: tap 10 20 30 fails on the 30.
        if (more()) Fail(fmt::format("unexpected \"{}\" after {}", words_[next_], words_.front()));
    }

private:
    // Only the first character decides, so a mistyped 12o is reported as a bad number instead of
    // being looked up as an object. Quotes are gone by now and change nothing: a path that starts
    // with a digit is read as a number too.
    static bool IsNumber(const std::string& w) {
        if (w.empty()) return false;
        char c = w[0];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    std::vector<std::string> words_;
    size_t next_ = 1;
    int line_;
};

engine::KeyCode KeyNamed(const std::string& name, const LineReader& r) {
    using engine::KeyCode;
    std::string n = Lower(name);
    // Letters and digits are offsets from A and Alpha0, so these runs of KeyCode have to be
    // without gaps, as have the function keys below: c is A + 2.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
        int f = std::atoi(n.c_str() + 1);
        // Comparing with the number's own text refuses spellings that atoi lets through: f05 and
        // f5x both give 5, but neither 05 nor 5x equals "5".
        if (f >= 1 && f <= 12 && n.substr(1) == std::to_string(f))
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    static const std::pair<const char*, KeyCode> named[] = {
        {"escape", KeyCode::Escape},       {"space", KeyCode::Space},         {"return", KeyCode::Return},
        {"enter", KeyCode::Return},        {"tab", KeyCode::Tab},             {"backspace", KeyCode::Backspace},
        {"delete", KeyCode::Delete},       {"uparrow", KeyCode::UpArrow},     {"downarrow", KeyCode::DownArrow},
        {"leftarrow", KeyCode::LeftArrow}, {"rightarrow", KeyCode::RightArrow}, {"back", KeyCode::Escape},
    };
    for (auto& [k, code] : named)
        if (n == k) return code;
    r.Fail(fmt::format("unknown key \"{}\"", name));
}

engine::DeviceOrientation OrientationNamed(const std::string& name, const LineReader& r) {
    using engine::DeviceOrientation;
    static const std::pair<const char*, DeviceOrientation> named[] = {
        {"portrait", DeviceOrientation::Portrait},
        {"portraitupsidedown", DeviceOrientation::PortraitUpsideDown},
        {"landscapeleft", DeviceOrientation::LandscapeLeft},
        {"landscaperight", DeviceOrientation::LandscapeRight},
        {"faceup", DeviceOrientation::FaceUp},
        {"facedown", DeviceOrientation::FaceDown},
    };
    std::string n = Lower(name);
    for (auto& [k, o] : named)
        if (n == k) return o;
    r.Fail(fmt::format("unknown orientation \"{}\"", name));
}

// "finger 2" after a press, move or release: the second finger, held beside the first.
int FingerOf(LineReader& r) {
    // Scripts count fingers from 1 and the arrays from 0: finger 2 gives 1, and leaving it out
    // gives 0, the same as finger 1. Count refuses anything above kFingers, so the result is a
    // valid index.
    if (!r.NextIsWord("finger")) return 0;
    r.Word("finger");
    return r.Count("finger", kFingers) - 1;
}

// expect WHAT ...: what a player sees or hears now (app/InputScript.h lists the forms).
Expectation ParseExpectation(LineReader& r) {
    using What = Expectation::What;
    static const std::pair<const char*, What> named[] = {
        {"shown", What::Shown},     {"hidden", What::Hidden},   {"sprite", What::Sprite}, {"state", What::State},
        {"text", What::Text},       {"sound", What::Sound},     {"nosound", What::NoSound}, {"at", What::At},
        {"away", What::Away},       {"scene", What::Scene},     {"playing", What::Playing}, {"lost", What::Lost},
        {"won", What::Won},
    };
    const std::string word = Lower(r.Word("what to expect (shown, hidden, sprite, state, text, sound, nosound, at, away, scene, playing, lost or won)"));
    Expectation e;
    auto it = std::find_if(std::begin(named), std::end(named), [&](const auto& n) { return word == n.first; });
    if (it == std::end(named)) r.Fail(fmt::format("unknown expectation \"{}\"", word));
    e.what = it->second;
    switch (e.what) {
        case What::Shown: case What::Hidden: e.path = r.Word("an object's path"); break;
        case What::Sprite: e.path = r.Word("an object's path"); e.name = r.Word("a sprite name"); break;
        case What::State: e.path = r.Word("an object's path"); e.name = r.Word("an animator state"); break;
        case What::Text: e.path = r.Word("an object's path"); e.name = r.Word("a text"); break;
        case What::Sound: case What::NoSound:
            e.name = r.Word("a clip name");
            if (r.NextIsWord("since")) {
                r.Word("since");
                // A since without load gets its own message here; otherwise End would only call
                // the word unexpected.
                if (!r.NextIsWord("load")) r.Fail("expect sound CLIP since expects load");
                r.Word("load");
                e.sinceLoad = true;
            }
            break;
        case What::Scene: e.name = r.Word("a scene name"); break;
        case What::Playing: case What::Lost: case What::Won: break;
        case What::At: case What::Away: {
            e.path = r.Word("an object's path");
            // This has to be tested before Point, which would take the word start for an object's
            // path.
            if (r.NextIsWord("start")) {
                r.Word("start");
                e.point.start = true;
            } else {
                // The position compared with may lie off the screen whatever the offscreen setting
                // says, as no finger is put there.
                e.point = r.Point(true);
            }
            const char* bound = e.what == What::At ? "within" : "beyond";
            // The word has to fit the kind: within goes with at, beyond with away. The wrong one
            // is left unread and End then refuses it; with neither, the distance keeps its
            // default.
            if (r.NextIsWord(bound)) {
                r.Word(bound);
                e.distance = static_cast<float>(r.Ranged("the distance", 0, kMaxExpectDistance));
            }
            break;
        }
    }
    return e;
}

// Reads one command's arguments; the verb comes in lower case. The finger states and the offscreen
// setting belong to the caller and carry over from line to line, so the lines have to be parsed
// once each, in the script's order.
InputCommand ParseCommand(LineReader& r, const std::string& verb, FingersDown& fingersDown, bool& offscreen) {
    InputCommand c;
    // Each command keeps its own copy of the setting, because Resolve needs it at play time, when
    // the running value is gone.
    c.offscreen = offscreen;
    // Only checks the state; press and release update it themselves afterwards. A second press of
    // the first finger with no release in between fails with "press needs no finger down (release
    // first)".
    auto needFinger = [&](bool want, int finger = 0) {
        if (fingersDown[finger] == want) return;
        const std::string which = finger == 0 ? "a finger" : "finger " + std::to_string(finger + 1);
        r.Fail(want ? verb + " needs " + which + " down (press first)" : verb + " needs " + (finger == 0 ? "no finger" : which + " not") + " down (release first)");
    };
    if (verb == "wait") {
        c.kind = Kind::Wait;
        c.seconds = r.Ranged("seconds", 0, kMaxWaitSeconds);
    } else if (verb == "frames") {
        c.kind = Kind::Frames;
        c.frames = r.Count("frames", kMaxFrames);
    } else if (verb == "press") {
        c.kind = Kind::Press;
        c.from = r.Point(offscreen);
        c.finger = FingerOf(r);
        needFinger(false, c.finger);
        fingersDown[c.finger] = true;
    } else if (verb == "move") {
        c.kind = Kind::Move;
        c.from = r.Point(offscreen);
        c.finger = FingerOf(r);
        needFinger(true, c.finger);
    } else if (verb == "release") {
        c.kind = Kind::Release;
        c.finger = FingerOf(r);
        needFinger(true, c.finger);
        fingersDown[c.finger] = false;
    } else if (verb == "drag") {
        // Only the first finger has to be up, here as for tap, hold and pinch, so these are
        // accepted while the second finger is held.
        needFinger(false);
        c.kind = Kind::Drag;
        c.from = r.Point(offscreen);
        // An offset is read as two plain numbers without a screen check, since its end is known
        // only once the start has been resolved; Play checks it then. The word has to be tested
        // before Point, which would read it as a path.
        if (r.NextIsWord("by")) {
            r.Word("by");
            c.by = true;
            c.to.at = {static_cast<float>(r.Number("dx")), static_cast<float>(r.Number("dy"))};
        } else {
            c.to = r.Point(offscreen);
        }
        c.frames = r.more() ? r.Count("frames", kMaxGestureFrames) : 10;
    } else if (verb == "tap") {
        needFinger(false);
        c.kind = Kind::Tap;
        c.from = r.Point(offscreen);
    } else if (verb == "key" || verb == "back") {
        c.kind = Kind::Key;
        c.key = verb == "back" ? engine::KeyCode::Escape : KeyNamed(r.Word("a key name"), r);
    } else if (verb == "tilt") {
        c.kind = Kind::Tilt;
        float x = static_cast<float>(r.Ranged("x", -kMaxAcceleration, kMaxAcceleration));
        float y = static_cast<float>(r.Ranged("y", -kMaxAcceleration, kMaxAcceleration));
        float z = static_cast<float>(r.Ranged("z", -kMaxAcceleration, kMaxAcceleration));
        c.acceleration = {x, y, z};
    } else if (verb == "hold") {
        needFinger(false);
        c.kind = Kind::Hold;
        c.from = r.Point(offscreen);
        c.seconds = r.Ranged("seconds", 0, kMaxWaitSeconds);
    } else if (verb == "pinch") {
        needFinger(false);
        c.kind = Kind::Pinch;
        c.from = r.Point(offscreen);
        c.fromDistance = static_cast<float>(r.Ranged("the distance from", 0, kMaxPinchDistance));
        c.toDistance = static_cast<float>(r.Ranged("the distance to", 0, kMaxPinchDistance));
        c.frames = r.more() ? r.Count("frames", kMaxGestureFrames) : 10;
        // Optional values are told apart by their order alone, so the angle needs the frame count
        // before it: after the two distances, 20 45 means 20 frames at 45 degrees, while 45 alone
        // means 45 frames.
        if (r.more()) c.angle = static_cast<float>(r.Ranged("degrees", -360, 360));
    } else if (verb == "shake") {
        c.kind = Kind::Shake;
        c.frames = r.more() ? r.Count("frames", kMaxGestureFrames) : 10;
        if (r.more()) c.strength = static_cast<float>(r.Ranged("g", 0, kMaxAcceleration));
    } else if (verb == "until") {
        c.kind = Kind::Until;
        c.scene = r.Word("a scene name");
        c.seconds = r.more() ? r.Ranged("seconds", 0, kMaxWaitSeconds) : 60;
    } else if (verb == "restart") {
        c.kind = Kind::Restart;
        c.seconds = r.more() ? r.Ranged("seconds", 0, kMaxWaitSeconds) : 60;
    } else if (verb == "turn") {
        c.kind = Kind::Turn;
        c.orientation = OrientationNamed(r.Word("an orientation"), r);
    } else if (verb == "settle") {
        c.kind = Kind::Settle;
        c.seconds = r.more() ? r.Ranged("seconds", 0, kMaxWaitSeconds) : 30;
    } else if (verb == "expect") {
        c.kind = Kind::Expect;
        c.expect = ParseExpectation(r);
    } else if (verb == "offscreen") {
        c.kind = Kind::Offscreen;
        std::string v = Lower(r.Word("on or off"));
        if (v != "on" && v != "off") r.Fail(fmt::format("offscreen expects on or off, not \"{}\"", v));
        // Sets the value for the lines below as well as this command's own copy. Playing the
        // command does nothing, as the setting has by then reached each command it concerns.
        offscreen = c.offscreen = v == "on";
    } else {
        r.Fail(fmt::format("unknown command \"{}\"", verb));
    }
    r.End();
    return c;
}

// Nothing the game waits for runs in the background; a conflict waiting for the player's choice
// counts as settled.
bool Settled() {
    if (game::SocialLoginService::IsBusy()) return false;
    const game::ProgressSyncService* sync = game::ProgressSyncService::Instance();
    // The waiting choice is tested before the activity flags below, so it counts as settled even
    // while one of them is set. Without a sync service there is nothing more to wait for.
    if (!sync || sync->choicePending()) return true;
    if (sync->syncInProgress() || sync->uploading() || sync->restorePending()) return false;
    // For a linked player being idle is not enough: the cloud check must have happened and nothing
    // may be dirty, or the moment before that work begins would pass as settled.
    return !game::ProgressSyncService::IsLinked() || (sync->cloudChecked() && !sync->dirty());
}

// The limit is wall time, unlike in Until and Restart, because background work takes real time
// however fast the frames run; the short sleep between frames leaves it room. The state is tested
// before the clock, so a game already settled passes even with 0 seconds.
void Settle(engine::Engine& engine, const InputCommand& c) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(c.seconds);
    while (!Settled()) {
        if (std::chrono::steady_clock::now() > until)
            throw InputScriptError(fmt::format("line {}: the game did not settle within {} s", c.line, c.seconds));
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Counts in the engine's own time, which a headless run simulates, so the limit does not depend on
// how fast the machine is. When the scene is already active it returns without running a frame.
void Until(engine::Engine& engine, const InputCommand& c) {
    const double until = engine::Time::realtimeSinceStartupAsDouble() + c.seconds;
    while (engine::SceneManager::GetActiveScene().name() != c.scene) {
        if (engine::Time::realtimeSinceStartupAsDouble() > until)
            throw InputScriptError(fmt::format("line {}: \"{}\" did not come within {} s (the scene is \"{}\")", c.line,
                                               c.scene, c.seconds, engine::SceneManager::GetActiveScene().name()));
        engine.Frame();
    }
}

// The scene active when the command starts must load anew; a load beside it (an overlay) is
// not a restart.
void Restart(engine::Engine& engine, const InputCommand& c) {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    bool loaded = false;
    struct Listening {  // gone however the frames end: it refers to this call's locals
        int id;
        ~Listening() { engine::SceneManager::sceneLoaded().RemoveListener(id); }
    } listening{engine::SceneManager::sceneLoaded().AddListener([&](engine::Scene s, engine::LoadSceneMode mode) {
        // Keeps a hit once it is found: a later load of another scene must not set the flag back
        // to false.
        loaded = loaded || (mode == engine::LoadSceneMode::Single && s.name() == scene);
    })};
    const double until = engine::Time::realtimeSinceStartupAsDouble() + c.seconds;
    while (!loaded && engine::Time::realtimeSinceStartupAsDouble() <= until) engine.Frame();
    // Tests the flag and not the clock, so a load that comes in the very frame that passes the
    // limit still counts.
    if (!loaded)
        throw InputScriptError(fmt::format("line {}: \"{}\" did not start again within {} s (the scene is \"{}\")", c.line,
                                           scene, c.seconds, engine::SceneManager::GetActiveScene().name()));
}

// A command that is input of its own, as against a wait or a setting.
bool IsStep(Kind k) {
    switch (k) {
        case Kind::Press: case Kind::Drag: case Kind::Tap: case Kind::Hold: case Kind::Pinch: case Kind::Key:
        case Kind::Tilt: case Kind::Shake: case Kind::Turn: return true;
        default: return false;
    }
}

// Coordinates come back unchanged, as Point checked them while parsing. A path is looked up anew
// for each command, so the point is where the object stands at that moment.
engine::Vector2 Resolve(const ScriptPoint& p, const InputCommand& c) {
    if (p.path.empty()) return p.at;
    engine::GameObject* go = engine::GameObject::Find(p.path);
    if (!go) throw InputScriptError(fmt::format("line {}: no active object \"{}\"", c.line, p.path));
    engine::Vector2 at = engine::InputDriver::ScreenPointOf(go);
    if (!c.offscreen && !OnScreen(at))
        throw InputScriptError(fmt::format("line {}: \"{}\" is off the screen, at {} {} (allow it with \"offscreen on\")",
                                           c.line, p.path, at.x, at.y));
    return at;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    FingersDown fingersDown{};
    bool offscreen = false;
    int lineNo = 0;
    size_t pos = 0;
    // The loop ends because pos moves one past the end of the text: for "tap 1 2", 7 characters
    // without a newline, end is 7 and pos becomes 8. Text that ends in a newline gives one more,
    // empty line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        auto words = Words(line, lineNo);
        // Blank and comment lines are skipped only after being counted, which keeps the reported
        // numbers equal to the file's. The carriage return of a Windows line end counts as space
        // in Words and does no harm.
        if (words.empty()) continue;
        // The verb is copied out before the words are moved into the reader; afterwards they can
        // no longer be read here.
        std::string verb = Lower(words.front());
        LineReader reader(std::move(words), lineNo);
        InputCommand c = ParseCommand(reader, verb, fingersDown, offscreen);
        c.line = lineNo;
        script.commands_.push_back(std::move(c));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError("cannot read the input script " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    try {
        InputScript script = Parse(s.str());
        // Set only once parsing has succeeded: a parse error gets the full path from the handler
        // below, while an error during play gets this short name from Run.
        script.source_ = file.filename().string();
        return script;
    } catch (const InputScriptError& e) {
        throw InputScriptError(file.string() + ", " + e.what());
    }
}

bool InputScript::ExpectsLoss() const {
    return std::any_of(commands_.begin(), commands_.end(), [](const InputCommand& c) {
        return c.kind == Kind::Expect && c.expect.what == Expectation::What::Lost;
    });
}

InputScript InputScript::BeforeLastStep() const {
    InputScript cut;
    cut.source_ = source_;
    auto last = std::find_if(commands_.rbegin(), commands_.rend(), [](const InputCommand& c) { return IsStep(c.kind); });
    // A reverse iterator's base() points one past the element it stands for, so std::prev gives
    // the step itself and the copy ends just before it. From wait, tap, wait only the first wait
    // remains; a script without a step gives an empty one.
    cut.commands_.assign(commands_.begin(), last == commands_.rend() ? commands_.begin() : std::prev(last.base()));
    return cut;
}

void InputScript::Run() const {
    Run([] { return false; });
}

// Takes the sound log's number at the moment of this call. A caller whose scene loaded earlier
// passes the number it noted then to the overload below.
int InputScript::Run(const std::function<bool()>& stop) const { return Run(stop, engine::AudioLog::LastNumber()); }

int InputScript::Run(const std::function<bool()>& stop, uint64_t soundsAtLoad) const {
    try {
        return Play(stop, soundsAtLoad);
    } catch (const InputScriptError& e) {
        // A script parsed from text has no source name, so its error goes on unchanged.
        if (source_.empty()) throw;
        throw InputScriptError(source_ + " " + e.what());
    }
}

// Answers the line of the last command it began, or 0 when there was none. The stop function is
// asked between commands and not during one, so a long wait runs to its end first.
int InputScript::Play(const std::function<bool()>& stop, uint64_t soundsAtLoad) const {
    engine::Engine& engine = engine::Engine::Get();
    ScriptExpectations expectations(commands_, soundsAtLoad);
    engine::InputDriver driver(engine::PointerKind::Touch);
    // The handles outlive a single command, since press, move and release are separate lines.
    // Parsing has made sure that a move or release follows a press of the same finger.
    std::array<engine::PointerHandle, kFingers> fingers;
    int reached = 0;
    for (const InputCommand& c : commands_) {
        if (stop()) break;
        reached = c.line;
        // Expectations that follow each other directly share a group; any other command, even
        // offscreen, closes it before it runs.
        if (c.kind != Kind::Expect) expectations.EndGroup();
        switch (c.kind) {
            case Kind::Wait: engine.RunSeconds(c.seconds); break;
            case Kind::Frames: engine.RunFrames(c.frames); break;
            case Kind::Press:
                fingers[c.finger] = driver.Press(Resolve(c.from, c));
                // The script stops here because the moves and the release that follow would have
                // no held finger to act on.
                if (!fingers[c.finger].held) throw InputScriptError(fmt::format("line {}: the finger was refused", c.line));
                engine.Frame();
                break;
            case Kind::Move:
                engine::InputDriver::Move(fingers[c.finger], Resolve(c.from, c));
                engine.Frame();
                break;
            case Kind::Release:
                engine::InputDriver::Release(fingers[c.finger]);
                engine.Frame();
                break;
            case Kind::Drag: {
                const engine::Vector2 from = Resolve(c.from, c);
                // Both ends are found before the finger goes down, so a missing target fails
                // before any input is sent, and a target that moves during the drag is not
                // followed.
                const engine::Vector2 to = c.by ? from + c.to.at : Resolve(c.to, c);
                // Ends given as a point or a path have been checked already; only the sum is new.
                // A drag from 100 200 by 30 0 ends at 130 200.
                if (c.by && !c.offscreen && !OnScreen(to))
                    throw InputScriptError(fmt::format("line {}: the drag ends off the screen, at {} {}", c.line, to.x, to.y));
                driver.Drag(from, to, c.frames);
                break;
            }
            case Kind::Tap: driver.Tap(Resolve(c.from, c)); break;
            case Kind::Hold: driver.Hold(Resolve(c.from, c), static_cast<float>(c.seconds)); break;
            case Kind::Pinch:
                engine::InputDriver::Pinch(Resolve(c.from, c), c.fromDistance, c.toDistance, c.frames, c.angle);
                break;
            case Kind::Key:
                // Down and up are both sent before the next frame, so a script can strike a key
                // but not hold it.
                engine::InputDriver::KeyDown(c.key);
                engine::InputDriver::KeyUp(c.key);
                engine.RunFrames(2);
                break;
            case Kind::Tilt:
                engine::InputDriver::SetAcceleration(c.acceleration);
                engine.Frame();
                break;
            case Kind::Shake: engine::InputDriver::Shake(c.frames, c.strength); break;
            case Kind::Turn:
                engine::InputDriver::SetOrientation(c.orientation);
                engine.Frame();
                break;
            case Kind::Offscreen: break;
            case Kind::Until: Until(engine, c); break;
            case Kind::Restart: Restart(engine, c); break;
            case Kind::Settle: Settle(engine, c); break;
            case Kind::Expect: expectations.Check(c); break;
        }
    }
    return reached;
}

}  // namespace app
