/*
 * Keeps the two value sets in their own fields, so the inherited Data stays empty and severity
 * stays "INFO". LogBuffer and LogDeliveryService recognise the type by dynamic cast.
 */
#pragma once
// The remote-configuration values before and after one fetch.
#include <string>

#include "kit/qa/LogMessage.h"

namespace kit {

class RemoteConfigSnapshotMessage : public LogMessage {
public:
    RemoteConfigSnapshotMessage(std::string id, LogData before, LogData after)
        : LogMessage("REMOTE_CONFIG_SNAPSHOT"), fetchId(std::move(id)), beforeFetch(std::move(before)), afterFetch(std::move(after)) {}

    const std::string fetchId;
    const LogData beforeFetch;
    const LogData afterFetch;

    std::string Description() const override { return "REMOTE_CONFIG_SNAPSHOT"; }
};

}  // namespace kit
