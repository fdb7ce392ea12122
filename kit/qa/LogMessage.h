#pragma once
// One QA message: an id, an event name, data and the time it was made; its kinds say their
// category, severity and description.
#include <chrono>
#include <map>
#include <string>

#include "kit/core/RemoteValue.h"

namespace kit {

using LogData = std::map<std::string, RemoteValue>;

class LogMessage {
public:
    explicit LogMessage(std::string logType, LogData data = {});
    virtual ~LogMessage() = default;

    std::string Id;
    std::string LogType;
    LogData Data;
    std::chrono::system_clock::time_point LogTime;

    virtual std::string Category() const { return "SDK"; }
    virtual std::string Severity() const { return "INFO"; }
    virtual std::string Description() const { return LogType; }
};

}  // namespace kit
