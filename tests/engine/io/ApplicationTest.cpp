/*
 * Checks the process-wide state behind Application, Screen and SystemInfo: its defaults, its
 * setters, the refusal of bad resolutions and the choice of the data folder. That state is static
 * and outlives a test, so the fixture resets it before and after each one and works in a temporary
 * folder of its own. The data path case also changes environment variables, which a scoped helper
 * puts back at the end of each round.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the scope of a test.
class ScopedEnv {
public:
    // The old value is copied before the variable changes, because setenv or unsetenv may
    // invalidate the pointer from getenv. nullopt removes the variable, while an empty string
    // leaves it set but empty.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    // Only the pointer is kept and the destructor reads it again, so the name must outlive this
    // object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set before; the destructor then unsets it rather than
    // leaving an empty value.
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        // The process id keeps test runs at the same time apart; remove_all clears what an earlier
        // process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("puzzle-app-" + std::to_string(getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        Application::ResetForTests();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ApplicationTest, DefaultsDescribeAPhoneAndResetRestoresThem) {
    // Runs twice, on the fresh state and after the final reset, so both must show the same
    // defaults.
    auto check = [] {
        EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
        EXPECT_TRUE(Application::isMobilePlatform());
        EXPECT_FALSE(Application::isEditor());
        EXPECT_EQ(Application::version(), "1.0.0");
        EXPECT_EQ(Application::identifier(), "com.zelvo.puzzle");
        EXPECT_EQ(Application::targetFrameRate(), -1);
        EXPECT_FALSE(Application::quitRequested());
        EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
        EXPECT_EQ(Screen::width(), 1080);
        EXPECT_EQ(Screen::height(), 1920);
        EXPECT_EQ(Screen::dpi(), 420.0f);
        EXPECT_EQ(Screen::refreshRate(), 60);
        EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
        EXPECT_FALSE(SystemInfo::deviceModel().empty());
        EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    };
    check();
    // The default id is not compared with a fixed text, only required to be non-empty and to come
    // back unchanged after the reset.
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());

    Application::setPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::setVersion("2.3.4");
    Application::setIdentifier("x.y");
    Application::setTargetFrameRate(30);
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::setInternetReachability(NetworkReachability::NotReachable);
    Application::setSystemLanguage(SystemLanguage::Turkish);
    // The size differs from the default on both sides, 1920 by 1080 against 1080 by 1920, so a
    // reset that missed either would fail the second check().
    Screen::SetResolution(1920, 1080);
    Screen::setDpi(96);
    Screen::setRefreshRate(120);
    SystemInfo::setSystemMemorySize(1024);
    SystemInfo::setDeviceModel("m");
    SystemInfo::setOperatingSystem("o");
    SystemInfo::setDeviceUniqueIdentifier("u");
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "u");

    Application::ResetForTests();
    check();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, RefusedResolutionKeepsTheScreen) {
    LogCapture log;
    // One bad side refuses the whole call: the valid 500 is not taken over in either case, and
    // each call logs one error, which makes two.
    Screen::SetResolution(0, 500);
    Screen::SetResolution(500, -1);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(ApplicationTest, DataPathFollowsTheEnvironmentAndIsCreated) {
    // nullptr: unset; "": set but empty, which counts as unset.
    struct Case { const char* dataDir; const char* xdg; fs::path expected; };
    // PUZZLE_DATA_DIR wins and is used as it stands; XDG_DATA_HOME and HOME get the "puzzle"
    // folder added below them.
    const Case cases[] = {
        {"explicit", "xdg", "explicit"},
        {nullptr, "xdg", fs::path("xdg") / "puzzle"},
        {"", "", fs::path("home") / ".local" / "share" / "puzzle"},
        {nullptr, nullptr, fs::path("home") / ".local" / "share" / "puzzle"},
    };
    // Turns a table entry into a variable's value: "xdg" becomes dir_/xdg. The empty string is
    // passed on as it is, since joining it to dir_ would give a real path and lose the
    // set-but-empty case.
    auto under = [&](const char* v) -> std::optional<std::string> {
        if (!v) return std::nullopt;
        return *v ? (dir_ / v).string() : std::string();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        ScopedEnv dataDir("PUZZLE_DATA_DIR", under(c.dataDir));
        ScopedEnv xdg("XDG_DATA_HOME", under(c.xdg));
        ScopedEnv home("HOME", under("home"));
        // Comes after the variables are in place, so the path is worked out from this round's
        // environment and not kept from the round before.
        Application::ResetForTests();
        fs::path path = Application::persistentDataPath();
        EXPECT_EQ(path, dir_ / c.expected);
        EXPECT_TRUE(fs::is_directory(path));
    }
    // A path set by hand is created too, with its missing parent folder.
    Application::setPersistentDataPath(dir_ / "set" / "here");
    EXPECT_EQ(Application::persistentDataPath(), dir_ / "set" / "here");
    EXPECT_TRUE(fs::is_directory(dir_ / "set" / "here"));
}

TEST_F(ApplicationTest, LanguageNames) {
    EXPECT_EQ(ToString(SystemLanguage::English), "English");
    EXPECT_EQ(ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(ToString(SystemLanguage::Vietnamese), "Vietnamese");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace engine
