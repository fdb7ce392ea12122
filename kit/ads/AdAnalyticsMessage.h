#pragma once
// One ad event as a flat record: its type, its values in the order they are posted, and the UTC
// time at which it was made.
#include <optional>
#include <string>

#include "api/DateTime.h"
#include "api/Json.h"

namespace kit {

class AdAnalyticsMessage {
public:
    using Text = std::optional<std::string>;

    virtual ~AdAnalyticsMessage() = default;
    const std::string& LogType() const { return logType_; }
    const api::JsonObject& LogData() const { return logData_; }
    const api::DateTime& LogTime() const { return logTime_; }

protected:
    explicit AdAnalyticsMessage(std::string logType);
    void Put(const std::string& key, api::Json value) { logData_.Append(key, std::move(value)); }
    // A text value, null when unknown.
    void PutText(const std::string& key, const Text& value);
    // The two values every event opens with.
    void PutMediationAndAdType(const Text& mediation, const Text& adType);
    // The request ids that close the ad's own values in every event.
    void PutRequestIds(const Text& requestId, const Text& sdkRequestId);

private:
    std::string logType_;
    api::JsonObject logData_;
    api::DateTime logTime_;
};

}  // namespace kit
