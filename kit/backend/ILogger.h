#pragma once
// The back-end client libraries' logger.
#include <string>

namespace kit {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

}  // namespace kit
