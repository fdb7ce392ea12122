#pragma once
// The back-end side of QA logging: the QA session and the device's pairing with a tester. (Turning
// the QA collector's messages into log batches comes with the kit's QA log delivery.)
#include <memory>
#include <optional>
#include <string>

#include "api/Guid.h"
#include "api/gameapi/model/PairDeviceResponse.h"
#include "api/gameapi/model/PairingStatusResponse.h"
#include "engine/tasks/Task.h"

namespace kit {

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

    const api::Guid& SessionId() const { return _sessionId; }
    const std::optional<std::string>& DeviceAlias() const { return _deviceAlias; }
    static std::string Brand();
    // The stored account's device id; none without an account (the placeholder id included).
    static std::optional<std::string> PairingDeviceId();

private:
    bool _initialised = false;
    api::Guid _sessionId;
    std::optional<std::string> _deviceAlias;
};

}  // namespace kit
