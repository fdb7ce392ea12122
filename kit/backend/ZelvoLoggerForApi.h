#pragma once
// The client libraries' lines in the engine's log, at their own severity.
#include "kit/backend/ILogger.h"

namespace kit {

class ZelvoLoggerForApi : public ILogger {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

}  // namespace kit
