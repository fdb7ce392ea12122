#pragma once
// The kit's leveled logger. Every line carries the time, the kit's tag and the calling file and
// member; whether it is written depends on the configured level, read anew on every call.
#include <source_location>
#include <string>
#include <string_view>

namespace kit {

class ZelvoLogger {
public:
    enum class LogLevel { NotImplemented = 0, None = 1, Error = 2, Warning = 3, Info = 4, Debug = 5 };

    static constexpr std::string_view PrefixLog = "ZelvoSdk";

    // The configured level; NotImplemented (not set) reads as Error.
    static LogLevel CurrentLevel();

    // `caller` and `file` are filled in at the call site when left out.
    static void Log(std::string_view message, std::source_location where = std::source_location::current());
    // Only at the Debug level: for raw SDK answers that release logs must not keep.
    static void LogDebug(std::string_view message, std::source_location where = std::source_location::current());
    static void LogWarning(std::string_view message, std::source_location where = std::source_location::current());
    static void LogError(std::string_view message, std::source_location where = std::source_location::current());

    // "[HH:mm:ss] [ZelvoSdk] (File.caller) :: message", local time; `file` is reduced to its bare name.
    static std::string Format(std::string_view message, std::string_view caller, std::string_view file);
    // The bare member name of a compiler's function signature ("ns::Type::Init(int)" gives "Init").
    static std::string MemberName(std::string_view signature);
};

}  // namespace kit
