#pragma once
// The debug panel's QA options: pairs this device with a QA account on the back end and
// exercises the QA session and log delivery. Device and advertising ids appear masked in what it
// logs or copies.
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace kit {

class QaPairingDebugOptions {
public:
    static constexpr const char* QaPairingCategory = "Zelvo / QA Pairing";

    static QaPairingDebugOptions& Instance();
    // Into the debug option registry; nothing while it is not available.
    static void Register();

    std::string PairingCode() const { return _pairingCode.value_or(""); }
    void SetPairingCode(std::string code) { _pairingCode = std::move(code); }
    const std::string& DeviceAlias() const { return _deviceAlias; }
    void SetDeviceAlias(std::string alias) { _deviceAlias = std::move(alias); }
    const std::optional<std::string>& SessionId() const { return _sessionId; }

    engine::Task<> Pair();
    engine::Task<> CheckPairingStatus();
    engine::Task<> CopyUserInfo();
    engine::Task<> LogUserInfo();
    engine::Task<> CreateTestSession();
    void LogSessionId() const;
    void ClearSessionId();
    engine::Task<> SendTestLog();

    // Four lines: the account's device and user id, the attribution vendor id and IDFV.
    static engine::Task<std::string> UserInfoText();
    static std::string PairingFailureReason(int status);

    static void ResetForTests();

private:
    QaPairingDebugOptions();
    void AdoptLiveSession();
    engine::Task<std::string> EnsureSession();

    std::optional<std::string> _pairingCode;
    std::string _deviceAlias;
    std::optional<std::string> _sessionId;
};

}  // namespace kit
