#pragma once
// Facts about the application, the screen and the device. Defaults describe the phone the
// game runs as; tests set any of them. Safe to read from any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, LinuxEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified, ChineseTraditional,
    Czech, Danish, Dutch, English, Estonian, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian,
    Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
    Vietnamese, Unknown
};

// The enumerator's name ("ChineseSimplified").
std::string_view ToString(SystemLanguage language);

class Application {
public:
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();  // Android or iPhone
    static bool isEditor();

    static std::string version();
    static void setVersion(std::string version);
    static std::string identifier();
    static void setIdentifier(std::string identifier);

    // PUZZLE_DATA_DIR, else $XDG_DATA_HOME/puzzle, else ~/.local/share/puzzle; created on
    // first use. A path set here is used as it is (and created as well).
    static std::filesystem::path persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path path);

    static int targetFrameRate();  // -1: the platform's default
    static void setTargetFrameRate(int frameRate);

    // Asks the engine to end the run; the frame loop reads quitRequested().
    static void Quit();
    static bool quitRequested();

    static NetworkReachability internetReachability();
    // A fixed answer (tests); it replaces a source.
    static void setInternetReachability(NetworkReachability reachability);
    // Where the answer comes from on a real device: asked at most once a second of wall time,
    // from whichever thread reads first after that.
    static void setInternetReachabilitySource(std::function<NetworkReachability()> source);

    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);

    // Restores every default of Application, Screen and SystemInfo.
    static void ResetForTests();
};

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are refused with an error.
    static void SetResolution(int width, int height);
    static float dpi();
    static void setDpi(float dpi);
    static int refreshRate();
    static void setRefreshRate(int hertz);

    static void ResetForTests();
};

class SystemInfo {
public:
    static int systemMemorySize();  // MB
    static void setSystemMemorySize(int megabytes);
    static std::string deviceModel();
    static void setDeviceModel(std::string model);
    static std::string operatingSystem();
    static void setOperatingSystem(std::string system);
    static std::string deviceUniqueIdentifier();
    static void setDeviceUniqueIdentifier(std::string id);
    static std::string deviceType();  // "Handheld", "Desktop", ...
    static void setDeviceType(std::string type);
    static std::string processorType();
    static void setProcessorType(std::string type);
    static int processorCount();
    static void setProcessorCount(int count);
    static std::string graphicsDeviceName();
    static void setGraphicsDeviceName(std::string name);
    static int graphicsMemorySize();  // MB
    static void setGraphicsMemorySize(int megabytes);

    static void ResetForTests();
};

}  // namespace engine
