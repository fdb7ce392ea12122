#pragma once
// The game's own QA messages (category "game"); nothing is recorded while QA logging is off.
#include <string_view>

#include "kit/qa/LogMessage.h"

namespace kit {

class ZelvoQaLog {
public:
    static constexpr std::string_view Category = "game";
    static void Log(std::string_view eventName, std::string_view message, const LogData* data = nullptr);
    static void Warning(std::string_view eventName, std::string_view message, const LogData* data = nullptr);
    static void Error(std::string_view eventName, std::string_view message, const LogData* data = nullptr);
    static void Send(std::string_view eventName, std::string_view severity, std::string_view message, const LogData* data);
};

}  // namespace kit
