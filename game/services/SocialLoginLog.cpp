/*
 * Forwards sign-in log lines to the engine's log without changing them.
 */
#include "game/services/SocialLoginLog.h"

namespace game {

void SocialLoginLog::Write(engine::LogType level, std::string_view message) { engine::Log::Write(level, message); }

}  // namespace game
