/*
 * Stamps a message with a new id and the wall-clock time at construction, not at delivery.
 */
#include "kit/qa/LogMessage.h"

#include <utility>

#include "kit/qa/Ulid.h"

namespace kit {

LogMessage::LogMessage(std::string logType, LogData data)
    : Id(Ulid::NewId()), LogType(std::move(logType)), Data(std::move(data)), LogTime(std::chrono::system_clock::now()) {}

}  // namespace kit
