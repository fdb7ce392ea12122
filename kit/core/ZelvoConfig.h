#pragma once
// The kit's process-wide configuration: the game id for the back end, the attribution SDK's
// token and environment, and the logger's level, resolved by an ordered list of policies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/IZelvoConfig.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {

class ZelvoConfig : public IZelvoConfig {
public:
    using LogLevelResolver = std::function<std::optional<ZelvoLogger::LogLevel>()>;

    // Made on first use, with the development-build resolver registered first.
    static ZelvoConfig& Instance();

    bool IsInitialized = true;
    std::string gameId;
    std::string adjustAppToken;
    kit::AdjustEnvironment adjustEnvironment = kit::AdjustEnvironment::Production;
    ZelvoLogger::LogLevel ZelvoLoggerLogLevel = ZelvoLogger::LogLevel::Error;

    std::string GameId() const override { return gameId; }
    std::string AdjustAppToken() const override { return adjustAppToken; }
    kit::AdjustEnvironment AdjustEnvironment() const override { return adjustEnvironment; }

    // Copies the provider's values and resolves the level again. A null provider throws
    // std::invalid_argument naming "provider" and changes nothing.
    void Apply(const IZelvoConfig* provider);

    // Ignored when empty; takes effect at the next construction or Apply.
    static void RegisterLogLevelResolver(LogLevelResolver resolver, bool prepend = false);
    // The first resolver's answer, else Error.
    static ZelvoLogger::LogLevel ResolveLogLevelFromPolicy();
    // Debug in a development build, nothing otherwise.
    static std::optional<ZelvoLogger::LogLevel> ResolveDevelopmentBuildLogLevel();

    // Whether this is a development build; false (a release build) unless the program says so.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // A fresh configuration and resolver list, as at the start of the process.
    static void ResetForTests();

private:
    ZelvoConfig();
    static std::vector<LogLevelResolver>& Resolvers();
};

}  // namespace kit
