/*
 * Builds the single configuration on first use, lets a provider overwrite its values, and picks
 * the log level by asking a list of resolvers in turn. Construction and Apply both walk that list
 * and store the answer, so a resolver or development flag set later has no effect until the next
 * Apply.
 */
#include "kit/core/ZelvoConfig.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kit {
namespace {

std::atomic<bool> developmentBuild{false};

std::unique_ptr<ZelvoConfig>& Slot() {
    static std::unique_ptr<ZelvoConfig> slot;
    return slot;
}

}  // namespace

std::vector<ZelvoConfig::LogLevelResolver>& ZelvoConfig::Resolvers() {
    static std::vector<LogLevelResolver> resolvers{&ZelvoConfig::ResolveDevelopmentBuildLogLevel};
    return resolvers;
}

ZelvoConfig& ZelvoConfig::Instance() {
    // The resolver list exists before the configuration that resolves through it.
    static std::once_flag once;
    std::call_once(once, [] {
        Resolvers();
        Slot().reset(new ZelvoConfig());
    });
    return *Slot();
}

ZelvoConfig::ZelvoConfig() {
    ZelvoLoggerLogLevel = ResolveLogLevelFromPolicy();
    IsInitialized = true;
}

// The level does not come from the provider: it is resolved afresh, which also overwrites a level
// assigned directly to the field.
void ZelvoConfig::Apply(const IZelvoConfig* provider) {
    if (!provider) throw std::invalid_argument("Value cannot be null. (Parameter 'provider')");
    gameId = provider->GameId();
    adjustAppToken = provider->AdjustAppToken();
    adjustEnvironment = provider->AdjustEnvironment();
    ZelvoLoggerLogLevel = ResolveLogLevelFromPolicy();
    IsInitialized = true;
}

void ZelvoConfig::RegisterLogLevelResolver(LogLevelResolver resolver, bool prepend) {
    if (!resolver) return;
    auto& list = Resolvers();
    // Position is precedence. An appended resolver is reached only when those before it give
    // nullopt, so in a development build the built-in Debug answer hides it; prepending gets past
    // that.
    if (prepend) list.insert(list.begin(), std::move(resolver));
    else list.push_back(std::move(resolver));
}

ZelvoLogger::LogLevel ZelvoConfig::ResolveLogLevelFromPolicy() {
    for (const auto& resolver : Resolvers())
        if (std::optional<ZelvoLogger::LogLevel> level = resolver()) return *level;
    return ZelvoLogger::LogLevel::Error;
}

std::optional<ZelvoLogger::LogLevel> ZelvoConfig::ResolveDevelopmentBuildLogLevel() {
    if (IsDevelopmentBuild()) return ZelvoLogger::LogLevel::Debug;
    return std::nullopt;
}

bool ZelvoConfig::IsDevelopmentBuild() { return developmentBuild.load(std::memory_order_relaxed); }
void ZelvoConfig::SetDevelopmentBuild(bool development) { developmentBuild.store(development, std::memory_order_relaxed); }

void ZelvoConfig::ResetForTests() {
    // Uses up the call_once first; otherwise a later first Instance() would replace the
    // configuration made below. The list and flag are restored before the constructor resolves its
    // level from them.
    Instance();
    Resolvers() = {&ZelvoConfig::ResolveDevelopmentBuildLogLevel};
    developmentBuild = false;
    Slot().reset(new ZelvoConfig());
}

}  // namespace kit
