// The back-end facade's test service as the QA log's back end.
#include "kit/backend/TestService.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/qa/QaLogBackend.h"

namespace kit {
namespace {

// Keeps no state: each call looks the facade's test service up afresh, so an instance can be made
// long before the facade exists. PairingDeviceId is static on TestService and does not go through
// the facade.
class FacadeQaLogBackend final : public QaLogBackend {
public:
    // The facade's getters throw before it exists.
    bool IsReady() const override {
        try {
            return ZelvoApi::IsInitialized();
        } catch (const std::exception&) {
            return false;
        }
    }
    int AddReadyListener(std::function<void()> listener) override { return ZelvoApi::OnInitialized.Add(std::move(listener)); }
    void RemoveReadyListener(int id) override { ZelvoApi::OnInitialized.Remove(id); }
    // A plain assignment, so there is one such listener at a time and a new one replaces the last,
    // unlike the ready listeners, which are added and removed by id.
    void SetLogsRejectedListener(std::function<void()> listener) override {
        ZelvoApi::TestService().OnLogsRejected = std::move(listener);
    }

    std::optional<std::string> PairingDeviceId() const override { return TestService::PairingDeviceId(); }
    engine::Task<std::string> CreateSessionAsync() override { return ZelvoApi::TestService().CreateSessionAsync(); }
    engine::Task<std::shared_ptr<api::gameapi::model::PairingStatusResponse>> GetPairingStatusAsync() override {
        return ZelvoApi::TestService().GetPairingStatusAsync();
    }
    void SendLogs(const std::vector<std::shared_ptr<const LogMessage>>& messages) override {
        ZelvoApi::TestService().SendLogs(messages);
    }
    void SendRemoteConfigSnapshot(const std::shared_ptr<const RemoteConfigSnapshotMessage>& snapshot) override {
        ZelvoApi::TestService().SendRemoteConfigSnapshot(snapshot);
    }
};

// The lambda runs while this file's static objects are initialised, which registers the back end
// without any caller naming this class; the bool exists just to give it a place to run.
[[maybe_unused]] const bool facadeQaLogBackendRegistered = [] {
    QaLogBackend::Register(std::make_unique<FacadeQaLogBackend>());
    return true;
}();

}  // namespace
}  // namespace kit
