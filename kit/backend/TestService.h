#pragma once
// The back-end side of QA logging: the QA session, the device's pairing with a tester, and the
// collected QA messages sent as log records in batches of at most 100.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "api/Guid.h"
#include "api/gameapi/model/AdLogRequest.h"
#include "api/gameapi/model/PairDeviceResponse.h"
#include "api/gameapi/model/PairingStatusResponse.h"
#include "api/gameapi/model/RemoteConfigSnapshotRequest.h"
#include "api/gameapi/model/TestLogRequest.h"
#include "kit/qa/LogMessage.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"
#include "engine/tasks/Task.h"

namespace kit {

class AdLogMessage;

class TestService {
public:
    static constexpr int MaxLogsPerRequest = 100;
    static constexpr const char* Platform = "ANDROID";

    void Init() { _initialised = true; }
    bool IsInitialised() const { return _initialised; }

    // A new session for the stored account; fails before sending when there is no account.
    engine::Task<std::string> CreateSessionAsync();
    engine::Task<std::shared_ptr<api::gameapi::model::PairDeviceResponse>> PairAsync(std::string code, std::string deviceAlias);
    engine::Task<std::shared_ptr<api::gameapi::model::PairingStatusResponse>> GetPairingStatusAsync();

    // From any thread: converted at once, each batch sent without waiting; failures are logged.
    void SendLogs(const std::vector<std::shared_ptr<const LogMessage>>& messages);
    void SendRemoteConfigSnapshot(const std::shared_ptr<const RemoteConfigSnapshotMessage>& snapshot);
    std::shared_ptr<api::gameapi::model::TestLogRequest> ToRequest(const LogMessage& message,
                                                                   const std::optional<std::string>& country,
                                                                   const std::optional<std::string>& acquisitionNetwork) const;
    static std::shared_ptr<api::JsonObject> ToPrimitiveValues(const LogData& values);
    // Told when the back end refuses a batch (403, 404): the device is not, or no longer, paired.
    std::function<void()> OnLogsRejected;

    api::Guid SessionId() const;
    std::optional<std::string> DeviceAlias() const;
    static std::string Brand();
    // The stored account's device id; none without an account (the placeholder id included).
    static std::optional<std::string> PairingDeviceId();

private:
    static std::shared_ptr<api::gameapi::model::AdLogRequest> ToAdRequest(const AdLogMessage& message,
                                                                          api::JsonObject& metadata);
    void SendLogsAsync(std::vector<std::shared_ptr<api::gameapi::model::TestLogRequest>> batch);

    mutable std::mutex _lock;  // the session and alias, read by flushes on other threads
    std::atomic<bool> _initialised{false};
    api::Guid _sessionId;
    std::optional<std::string> _deviceAlias;
};

}  // namespace kit
