/*
 * Pins down how ZelvoLogger filters and formats lines and how ZelvoConfig supplies the level it
 * filters by. Tests write through the logger's static calls and then read the fixture's captured
 * log, where each entry keeps its text and log type. The level is either set directly on the
 * config instance or worked out by Apply, which asks the registered resolvers. Level and log are
 * shared state, so the order of setting, clearing and logging matters within a test.
 */
#include <gtest/gtest.h>

#include "engine/time/WallClock.h"
#include "kit/core/ZelvoConfigAsset.h"
#include "kit/KitTest.h"

namespace {

using kit::ZelvoConfig;
using kit::ZelvoLogger;
using Level = ZelvoLogger::LogLevel;

class ZelvoLoggerTest : public test::KitTest {};

TEST_F(ZelvoLoggerTest, EachLevelLetsThroughItsKindsOfLine) {
    struct Case {
        Level level;
        bool info, warning, error;
    };
    const Case cases[] = {
        {Level::NotImplemented, false, false, true}, {Level::None, false, false, false},
        {Level::Error, false, false, true},          {Level::Warning, false, true, true},
        {Level::Info, true, true, true},             {Level::Debug, true, true, true},
    };
    for (const Case& c : cases) {
        ZelvoConfig::Instance().ZelvoLoggerLogLevel = c.level;
        // Contains searches the whole captured log, so a line let through by an earlier case would
        // otherwise satisfy a later one.
        logs().Clear();
        ZelvoLogger::Log("plain");
        ZelvoLogger::LogWarning("careful");
        ZelvoLogger::LogError("broken");
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(logs().Contains("plain", engine::LogType::Log), c.info);
        EXPECT_EQ(logs().Contains("careful", engine::LogType::Warning), c.warning);
        EXPECT_EQ(logs().Contains("broken", engine::LogType::Error), c.error);
    }
}

TEST_F(ZelvoLoggerTest, ReleaseBuildLogsErrorsOnlyAndDevelopmentBuildEverything) {
    EXPECT_EQ(ZelvoConfig::Instance().ZelvoLoggerLogLevel, Level::Error);
    ZelvoConfig::SetDevelopmentBuild(true);
    kit::ZelvoConfigAsset asset;
    ZelvoConfig::Instance().Apply(&asset);
    EXPECT_EQ(ZelvoLogger::CurrentLevel(), Level::Debug);

    // A prepended resolver wins at the next Apply, not before.
    ZelvoConfig::RegisterLogLevelResolver([] { return std::optional(Level::Warning); }, true);
    EXPECT_EQ(ZelvoLogger::CurrentLevel(), Level::Debug);
    ZelvoConfig::Instance().Apply(&asset);
    EXPECT_EQ(ZelvoLogger::CurrentLevel(), Level::Warning);
}

TEST_F(ZelvoLoggerTest, LineNamesTimeTagBareFileAndCaller) {
    engine::WallClock::Set(engine::DateTime::FromParts(2026, 3, 4, 7, 8, 9, engine::DateTimeKind::Utc));
    engine::WallClock::SetLocalOffset(engine::TimeSpan::FromHours(2));
    // 07:08:09 UTC plus the two-hour local offset gives 09:08:09, and the path is cut down to its
    // file name without folder or extension.
    EXPECT_EQ(ZelvoLogger::Format("hello", "InitAsync", "/src/kit/backend/ZelvoApi.cpp"),
              "[09:08:09] [ZelvoSdk] (ZelvoApi.InitAsync) :: hello");
    EXPECT_EQ(ZelvoLogger::Format("x", "", ""), "[09:08:09] [ZelvoSdk] (.) :: x");
    engine::WallClock::UseSystem();
    engine::WallClock::UseSystemLocalOffset();

    ZelvoConfig::Instance().ZelvoLoggerLogLevel = Level::Info;
    ZelvoLogger::Log("from a test");
    const std::string line = logs().Entries().back().message;
    // The real clock is back, so only the shape of the time is checked: '[' at 0, colons at 3 and
    // 6, and the closing bracket at 9, where the fixed text begins.
    ASSERT_GT(line.size(), 9u);
    EXPECT_EQ(line[0], '[');
    EXPECT_EQ(line.substr(3, 1) + line.substr(6, 1), "::");
    // TestBody is the method GoogleTest generates for the body of a TEST_F, so it is the caller's
    // name here.
    EXPECT_EQ(line.substr(9), "] [ZelvoSdk] (ZelvoLoggerTest.TestBody) :: from a test");
}

TEST_F(ZelvoLoggerTest, ApplyCopiesTheProviderAndRefusesNone) {
    EXPECT_THROW(ZelvoConfig::Instance().Apply(nullptr), std::invalid_argument);
    auto asset = kit::ZelvoConfigAsset::FromJson(R"({"adjustAppToken": "tok", "adjustEnvironment": "Sandbox"})");
    ASSERT_TRUE(asset);
    ZelvoConfig::Instance().Apply(&*asset);
    EXPECT_EQ(ZelvoConfig::Instance().GameId(), "");
    EXPECT_EQ(ZelvoConfig::Instance().AdjustAppToken(), "tok");
    EXPECT_EQ(ZelvoConfig::Instance().AdjustEnvironment(), kit::AdjustEnvironment::Sandbox);
    EXPECT_TRUE(ZelvoConfig::Instance().IsInitialized);

    // An unknown environment name makes the whole read fail with a logged error; it does not fall
    // back to a default.
    EXPECT_FALSE(kit::ZelvoConfigAsset::FromJson(R"({"adjustEnvironment": "Staging"})"));
    EXPECT_TRUE(logs().Contains("ZelvoConfigAsset could not be read", engine::LogType::Error));
    EXPECT_TRUE(kit::ZelvoConfigAsset::Load()) << "the build's asset reads";
}

}  // namespace
