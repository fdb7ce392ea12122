/*
 * Keeps settable facts about the application, screen and device in process-wide statics, with one
 * mutex for their writes. Getters copy a value out through Read and setters store through Write;
 * the screen's width and height are atomics, so reading them takes no lock. Two getters do more
 * work: the data path is resolved and its folder made on first use, and reachability may ask an
 * installed source. Logging and the source call stay outside the lock, because the mutex is not
 * recursive and a callee that came back here for a fact would deadlock.
 */
#include "engine/io/Application.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.zelvo.puzzle";
    std::optional<std::filesystem::path> dataPath;  // resolved or set; empty until first use
    int targetFrameRate = -1;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<NetworkReachability()> reachabilitySource;
    // When the source was last asked; empty makes the next read ask it at once.
    std::optional<std::chrono::steady_clock::time_point> reachabilityAsked;
    SystemLanguage language = SystemLanguage::English;
};

struct ScreenState {
    float dpi = 420;
    int refreshRate = 60;
};

// Read by every canvas every frame: atomics rather than the shared lock.
struct ScreenSize {
    // Named because ResetForTests() stores the same defaults again.
    static constexpr int kWidth = 1080, kHeight = 1920;
    std::atomic<int> width{kWidth};
    std::atomic<int> height{kHeight};
};

struct DeviceState {
    int memoryMb = 4096;
    std::string model = "Puzzle Reference Phone";
    std::string system = "Android OS 13 / API-33";
    std::string uniqueId = "5f3c9a1e7b2d4c60a8e1f09b3d6c2a47";
    std::string type = "Handheld";
    std::string processor = "ARM64 FP ASIMD AES";
    int processors = 8;
    std::string graphics = "Puzzle Reference GPU";
    int graphicsMemoryMb = 2048;
};

// The statics in these accessors are built on first call, which C++ makes thread-safe, so they
// work even from another file's static initialiser.
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
AppState& app() {
    static AppState s;
    return s;
}
ScreenState& screen() {
    static ScreenState s;
    return s;
}
ScreenSize& screenSize() {
    static ScreenSize s;
    return s;
}
DeviceState& device() {
    static DeviceState s;
    return s;
}

// T is named by the caller and returned by value, so the copy is finished before the lock is
// released. f must not call Read, Write or a getter that locks: the mutex is already held.
template <class T, class F>
T Read(F f) {
    std::lock_guard lock(mutex());
    return f();
}

template <class F>
void Write(F f) {
    std::lock_guard lock(mutex());
    f();
}

// An empty variable counts as unset, so the caller falls through to its next choice.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The first variable that is set decides. With only HOME=/home/ana the answer is
// /home/ana/.local/share/puzzle; with PUZZLE_DATA_DIR=/tmp/p it is /tmp/p itself, with no "puzzle"
// added.
std::filesystem::path DefaultDataPath() {
    if (const char* dir = Env("PUZZLE_DATA_DIR")) return dir;
    if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "puzzle";
    if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local" / "share" / "puzzle";
    // Relative, so it depends on the working directory.
    return std::filesystem::path("puzzle-data");
}

// A folder made here holds the player's data and is the player's alone (0700); one that exists
// already keeps the mode its owner gave it.
std::error_code CreateDataFolder(const std::filesystem::path& path) {
    std::error_code ec;
    // create_directories answers true only when it made a folder. For one that exists it answers
    // false with ec clear, which skips the mode change and still reports success. The mode is set
    // on the last folder of the path, not on parents made along the way.
    if (std::filesystem::create_directories(path, ec))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    return ec;
}

// Logged outside the lock: a log listener may read these facts.
void ReportFolderError(const std::filesystem::path& path, std::error_code ec) {
    if (ec) Log::ErrorF("Application: cannot create the data folder '{}': {}", path.string(), ec.message());
}

// Indexed by the enumerator's value, so the order must match SystemLanguage: English is 12 in
// both. Unknown must stay the last enumerator, since the size is taken from it: 42 + 1 = 43 names.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> languageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "ChineseSimplified",
    "ChineseTraditional", "Czech", "Danish", "Dutch", "English", "Estonian", "Finnish", "French", "German",
    "Greek", "Hebrew", "Hindi", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
    "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "Unknown"};

}  // namespace

std::string_view ToString(SystemLanguage language) {
    // A negative value turns into a huge size_t, so the one bound check below covers both ends.
    auto i = static_cast<size_t>(language);
    return i < languageNames.size() ? languageNames[i] : "Unknown";
}

RuntimePlatform Application::platform() { return Read<RuntimePlatform>([] { return app().platform; }); }
void Application::setPlatform(RuntimePlatform p) { Write([&] { app().platform = p; }); }
bool Application::isMobilePlatform() {
    // Read once, so both comparisons look at the same value even if another thread sets the
    // platform between them.
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isEditor() { return platform() == RuntimePlatform::LinuxEditor; }

std::string Application::version() { return Read<std::string>([] { return app().version; }); }
void Application::setVersion(std::string v) { Write([&] { app().version = std::move(v); }); }
std::string Application::identifier() { return Read<std::string>([] { return app().identifier; }); }
void Application::setIdentifier(std::string id) { Write([&] { app().identifier = std::move(id); }); }

// Created under the lock, so two threads asking first both see a folder that exists.
std::filesystem::path Application::persistentDataPath() {
    std::filesystem::path path;
    std::error_code ec;
    {
        std::lock_guard lock(mutex());
        auto& s = app();
        if (!s.dataPath) {
            // Stored before the folder is made and kept if that fails: later calls return the same
            // path without trying again, and only the call that resolved it has an error to
            // report.
            s.dataPath = DefaultDataPath();
            ec = CreateDataFolder(*s.dataPath);
        }
        path = *s.dataPath;
    }
    ReportFolderError(path, ec);
    return path;
}

// The path is stored whether or not its folder could be made; a failure is only logged. It is
// copied rather than moved into the state because the report below still needs it.
void Application::setPersistentDataPath(std::filesystem::path path) {
    std::error_code ec;
    {
        std::lock_guard lock(mutex());
        ec = CreateDataFolder(path);
        app().dataPath = path;
    }
    ReportFolderError(path, ec);
}

int Application::targetFrameRate() { return Read<int>([] { return app().targetFrameRate; }); }
void Application::setTargetFrameRate(int f) { Write([&] { app().targetFrameRate = f; }); }

void Application::Quit() { Write([] { app().quitRequested = true; }); }
bool Application::quitRequested() { return Read<bool>([] { return app().quitRequested; }); }

// Works in up to three steps: decide under the lock whether the source is due, ask it without the
// lock, then store its answer under the lock. When nothing is due, the stored answer is returned.
NetworkReachability Application::internetReachability() {
    using namespace std::chrono;
    std::function<NetworkReachability()> source;
    Write([&] {
        AppState& a = app();
        const steady_clock::time_point now = steady_clock::now();
        // This return leaves only the lambda, with source still empty. Asked at 10.0 s, a read at
        // 10.4 s takes the stored answer; one at 11.0 s asks again, as a full second is no longer
        // less than one.
        if (!a.reachabilitySource || (a.reachabilityAsked && now - *a.reachabilityAsked < seconds(1))) return;
        // Stamped before the source is asked, so threads reading during a slow call get the stored
        // answer instead of asking too.
        a.reachabilityAsked = now;
        // A copy, so the call below stays valid if another thread replaces or clears the source
        // meanwhile.
        source = a.reachabilitySource;
    });
    // Asked outside the lock: a source may read a file.
    if (source) {
        const NetworkReachability now = source();
        // A fixed answer set meanwhile stands.
        Write([&] {
            if (app().reachabilitySource) app().reachability = now;
        });
        return now;
    }
    return Read<NetworkReachability>([] { return app().reachability; });
}
// Clearing the source in the same locked step is what makes the answer fixed: a call to the old
// source that is still running finds none installed and stores nothing.
void Application::setInternetReachability(NetworkReachability r) {
    Write([&] {
        app().reachability = r;
        app().reachabilitySource = nullptr;
    });
}
void Application::setInternetReachabilitySource(std::function<NetworkReachability()> source) {
    Write([&] {
        app().reachabilitySource = std::move(source);
        // Forgets the old source's time, so the new one is asked at the next read rather than
        // after the rest of the second.
        app().reachabilityAsked.reset();
    });
}

SystemLanguage Application::systemLanguage() { return Read<SystemLanguage>([] { return app().language; }); }
void Application::setSystemLanguage(SystemLanguage l) { Write([&] { app().language = l; }); }

// The three resets run one after another because each takes the lock itself; nesting them would
// deadlock. The data path becomes empty again, so its next read looks at the environment anew.
void Application::ResetForTests() {
    Write([] { app() = AppState{}; });
    Screen::ResetForTests();
    SystemInfo::ResetForTests();
}

// Relaxed order is enough, as no other data is published through these numbers.
int Screen::width() { return screenSize().width.load(std::memory_order_relaxed); }
int Screen::height() { return screenSize().height.load(std::memory_order_relaxed); }
void Screen::SetResolution(int w, int h) {
    // Checked before anything is stored, so a refused call such as 0 x 1920 leaves the old size
    // whole.
    if (w < 1 || h < 1) {
        Log::ErrorF("Screen: refused resolution {} x {}", w, h);
        return;
    }
    // Under the lock, so that two writers never leave one's width beside the other's height.
    Write([&] {
        screenSize().width.store(w, std::memory_order_relaxed);
        screenSize().height.store(h, std::memory_order_relaxed);
    });
}
float Screen::dpi() { return Read<float>([] { return screen().dpi; }); }
void Screen::setDpi(float d) { Write([&] { screen().dpi = d; }); }
int Screen::refreshRate() { return Read<int>([] { return screen().refreshRate; }); }
void Screen::setRefreshRate(int hz) { Write([&] { screen().refreshRate = hz; }); }
void Screen::ResetForTests() {
    Write([] {
        screen() = ScreenState{};
        // Stored one by one, since a struct of atomics cannot be assigned like the plain one
        // above.
        screenSize().width.store(ScreenSize::kWidth, std::memory_order_relaxed);
        screenSize().height.store(ScreenSize::kHeight, std::memory_order_relaxed);
    });
}

// These getters and setters each lock for one field. Strings are returned as copies, so a caller's
// text stays valid when another thread sets a new one.
int SystemInfo::systemMemorySize() { return Read<int>([] { return device().memoryMb; }); }
void SystemInfo::setSystemMemorySize(int mb) { Write([&] { device().memoryMb = mb; }); }
std::string SystemInfo::deviceModel() { return Read<std::string>([] { return device().model; }); }
void SystemInfo::setDeviceModel(std::string m) { Write([&] { device().model = std::move(m); }); }
std::string SystemInfo::operatingSystem() { return Read<std::string>([] { return device().system; }); }
void SystemInfo::setOperatingSystem(std::string s) { Write([&] { device().system = std::move(s); }); }
std::string SystemInfo::deviceUniqueIdentifier() { return Read<std::string>([] { return device().uniqueId; }); }
void SystemInfo::setDeviceUniqueIdentifier(std::string id) { Write([&] { device().uniqueId = std::move(id); }); }
std::string SystemInfo::deviceType() { return Read<std::string>([] { return device().type; }); }
void SystemInfo::setDeviceType(std::string t) { Write([&] { device().type = std::move(t); }); }
std::string SystemInfo::processorType() { return Read<std::string>([] { return device().processor; }); }
void SystemInfo::setProcessorType(std::string t) { Write([&] { device().processor = std::move(t); }); }
int SystemInfo::processorCount() { return Read<int>([] { return device().processors; }); }
void SystemInfo::setProcessorCount(int n) { Write([&] { device().processors = n; }); }
std::string SystemInfo::graphicsDeviceName() { return Read<std::string>([] { return device().graphics; }); }
void SystemInfo::setGraphicsDeviceName(std::string n) { Write([&] { device().graphics = std::move(n); }); }
int SystemInfo::graphicsMemorySize() { return Read<int>([] { return device().graphicsMemoryMb; }); }
void SystemInfo::setGraphicsMemorySize(int mb) { Write([&] { device().graphicsMemoryMb = mb; }); }
void SystemInfo::ResetForTests() { Write([] { device() = DeviceState{}; }); }

}  // namespace engine
