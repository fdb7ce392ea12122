#pragma once
// What the QA log's delivery needs of the back end. The back end stands above the QA log (its
// services log into it), so it registers itself here; with none registered the back end is
// never ready and nothing is sent.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/gameapi/model/PairingStatusResponse.h"
#include "engine/tasks/Task.h"
#include "kit/qa/LogMessage.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"

namespace kit {

class QaLogBackend {
public:
    virtual ~QaLogBackend() = default;

    // Whether the back end has started; false where asking it throws.
    virtual bool IsReady() const = 0;
    // Told each time the back end's start ends; any thread.
    virtual int AddReadyListener(std::function<void()> listener) = 0;
    virtual void RemoveReadyListener(int id) = 0;
    // Told when the back end refuses a batch of logs.
    virtual void SetLogsRejectedListener(std::function<void()> listener) = 0;

    virtual std::optional<std::string> PairingDeviceId() const = 0;
    virtual engine::Task<std::string> CreateSessionAsync() = 0;
    virtual engine::Task<std::shared_ptr<api::gameapi::model::PairingStatusResponse>> GetPairingStatusAsync() = 0;
    virtual void SendLogs(const std::vector<std::shared_ptr<const LogMessage>>& messages) = 0;
    virtual void SendRemoteConfigSnapshot(const std::shared_ptr<const RemoteConfigSnapshotMessage>& snapshot) = 0;

    static void Register(std::unique_ptr<QaLogBackend> backend);
    // The registered back end, or null.
    static QaLogBackend* Current();
};

}  // namespace kit
