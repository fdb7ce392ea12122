#pragma once
// The default client logger: lines to standard output, errors to standard error.
#include "kit/backend/ILogger.h"

namespace kit {

class ConsoleLogger : public ILogger {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

}  // namespace kit
