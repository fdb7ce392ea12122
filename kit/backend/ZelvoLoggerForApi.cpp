/*
 * Forwards each message unchanged to the engine's log: Log as Info, LogWarning as Warning,
 * LogError as Error.
 */
#include "kit/backend/ZelvoLoggerForApi.h"

#include "engine/core/Log.h"

namespace kit {

void ZelvoLoggerForApi::Log(const std::string& message) { engine::Log::Info(message); }
void ZelvoLoggerForApi::LogWarning(const std::string& message) { engine::Log::Warning(message); }
void ZelvoLoggerForApi::LogError(const std::string& message) { engine::Log::Error(message); }

}  // namespace kit
