#pragma once
// The log of the sign-in and cloud-sync classes. Lines go straight to the engine's log at their
// level, whatever the loader did to the ordinary output; their tags ("[SocialLogin]",
// "[ProgressSync]") are part of the message itself.
#include <string_view>

#include "engine/core/Log.h"

namespace game {

class SocialLoginLog {
public:
    static void Log(std::string_view message) { Write(engine::LogType::Log, message); }
    static void Warning(std::string_view message) { Write(engine::LogType::Warning, message); }
    static void Error(std::string_view message) { Write(engine::LogType::Error, message); }

private:
    static void Write(engine::LogType level, std::string_view message);
};

}  // namespace game
