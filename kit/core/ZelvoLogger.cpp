/*
 * Checks each message against the configured level and passes the formatted line to the engine's
 * log. The line is built only after the level allows it, so a suppressed message costs no
 * formatting.
 */
#include "kit/core/ZelvoLogger.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "kit/core/ZelvoConfig.h"

namespace kit {
namespace {

// Higher numbers are more verbose, so a message passes when the configured number is at least its
// own: Warning (3) lets Error (2) through and stops Info (4), while None (1) stops all of them.
bool Allows(ZelvoLogger::LogLevel needed) {
    return static_cast<int>(ZelvoLogger::CurrentLevel()) >= static_cast<int>(needed);
}

std::string Line(std::string_view message, const std::source_location& where) {
    return ZelvoLogger::Format(message, ZelvoLogger::MemberName(where.function_name()), where.file_name());
}

}  // namespace

ZelvoLogger::LogLevel ZelvoLogger::CurrentLevel() {
    LogLevel level = ZelvoConfig::Instance().ZelvoLoggerLogLevel;
    // Left at 0, an unset level would compare below Error and silence errors too.
    return level == LogLevel::NotImplemented ? LogLevel::Error : level;
}

void ZelvoLogger::Log(std::string_view message, std::source_location where) {
    if (Allows(LogLevel::Info)) engine::Log::Info(Line(message, where));
}

void ZelvoLogger::LogDebug(std::string_view message, std::source_location where) {
    if (Allows(LogLevel::Debug)) engine::Log::Info(Line(message, where));
}

void ZelvoLogger::LogWarning(std::string_view message, std::source_location where) {
    if (Allows(LogLevel::Warning)) engine::Log::Warning(Line(message, where));
}

void ZelvoLogger::LogError(std::string_view message, std::source_location where) {
    if (Allows(LogLevel::Error)) engine::Log::Error(Line(message, where));
}

std::string ZelvoLogger::Format(std::string_view message, std::string_view caller, std::string_view file) {
    // The stem drops the directories and the last extension: "kit/core/ZelvoUtil.cpp" becomes
    // "ZelvoUtil".
    std::string name = file.empty() ? std::string() : std::filesystem::path(file).stem().string();
    engine::DateTime now = engine::WallClock::Now();
    return fmt::format("[{:02}:{:02}:{:02}] [{}] ({}.{}) :: {}", now.Hour(), now.Minute(), now.Second(), PrefixLog,
                       name, caller, message);
}

std::string ZelvoLogger::MemberName(std::string_view signature) {
    // Cut the parameter list, then everything up to the last scope or blank.
    size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    // Finds the last colon or blank, whichever comes later: "void kit::A::Init" is cut to "Init"
    // and "int main" to "main". A head with neither is returned whole.
    size_t cut = head.find_last_of(": ");
    return std::string(cut == std::string_view::npos ? head : head.substr(cut + 1));
}

}  // namespace kit
