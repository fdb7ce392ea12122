/*
 * Puts the QA pairing fields and buttons into the debug panel and carries out what they do. One
 * lazily built instance keeps the typed code, the alias and the session id; the registered
 * callbacks look it up when they fire. The async options run as unawaited tasks that catch
 * std::exception themselves and log it. Session options go through EnsureSession, which prefers a
 * session that is live in ZelvoApi::TestService() over the kept one, and the kept one over
 * creating another.
 */
#include "kit/debug/QaPairingDebugOptions.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "api/ApiException.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/LogMask.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "kit/debug/DebugSettingsDump.h"
#include "kit/qa/LogDeliveryService.h"
#include "platform/Clipboard.h"

namespace kit {
namespace {

const std::string Tag = "[DebugPanel] ";
const std::string NotAvailable = "N/A";

void Info(const std::string& text) { ZelvoLogger::Log(Tag + text); }
void Error(const std::string& text) { engine::Log::Error(Tag + text); }
void Fail(const char* option, const std::exception& e) { Error(std::string(option) + " failed: " + e.what()); }

// The cast to unsigned char matters because std::isspace is undefined for negative char values,
// which UTF-8 bytes can be.
std::string TrimRight(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Trims both ends and leaves inner blanks: " 12 34\n" becomes "12 34", while a text of blanks
// alone becomes empty, which Pair then rejects.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return TrimRight(text.substr(first));
}

// Holds the instance behind a function-local static, so that ResetForTests can destroy it and the
// next Instance() builds a fresh one.
std::unique_ptr<QaPairingDebugOptions>& Slot() {
    static std::unique_ptr<QaPairingDebugOptions> instance;
    return instance;
}

// Turns a coroutine member into a button callback. The instance is looked up at each press, so a
// button registered before ResetForTests still reaches the current object. Just the pointer to the
// name is captured, so pass a string literal.
template <class Member>
std::function<void()> Start(Member member, const char* what) {
    return [member, what] { engine::Forget((QaPairingDebugOptions::Instance().*member)(), what); };
}

}  // namespace

QaPairingDebugOptions::QaPairingDebugOptions() : _deviceAlias(engine::SystemInfo::deviceModel()) {}

QaPairingDebugOptions& QaPairingDebugOptions::Instance() {
    if (!Slot()) Slot().reset(new QaPairingDebugOptions());
    return *Slot();
}

void QaPairingDebugOptions::Register() {
    if (!DebugOptionRegistry::Available()) return;
    const std::string c = QaPairingCategory;
    DebugOptionRegistry::AddField(c, {"Pairing Code", [] { return Instance().PairingCode(); },
                                      [](const std::string& v) { Instance().SetPairingCode(v); }});
    DebugOptionRegistry::AddField(c, {"Device Alias", [] { return Instance().DeviceAlias(); },
                                      [](const std::string& v) { Instance().SetDeviceAlias(v); }});
    DebugOptionRegistry::AddButton(c, {"Pair", Start(&QaPairingDebugOptions::Pair, "Pair")});
    DebugOptionRegistry::AddButton(c, {"Check Pairing Status", Start(&QaPairingDebugOptions::CheckPairingStatus, "CheckPairingStatus")});
    DebugOptionRegistry::AddButton(c, {"Copy User Info", Start(&QaPairingDebugOptions::CopyUserInfo, "CopyUserInfo")});
    DebugOptionRegistry::AddButton(c, {"Log User Info", Start(&QaPairingDebugOptions::LogUserInfo, "LogUserInfo")});
    DebugOptionRegistry::AddButton(c, {"Create Test Session", Start(&QaPairingDebugOptions::CreateTestSession, "CreateTestSession")});
    DebugOptionRegistry::AddButton(c, {"Log Session Id", [] { Instance().LogSessionId(); }});
    DebugOptionRegistry::AddButton(c, {"Clear Session Id", [] { Instance().ClearSessionId(); }});
    DebugOptionRegistry::AddButton(c, {"Send Test Log", Start(&QaPairingDebugOptions::SendTestLog, "SendTestLog")});
}

// Turns the error code of a failed pairing into words for the log; a code outside the list, such
// as 500, reads "unexpected error".
std::string QaPairingDebugOptions::PairingFailureReason(int status) {
    switch (status) {
        case 404: return "unknown code";
        case 409: return "code already used";
        case 410: return "code expired or revoked";
        case 422: return "device not registered for this account";
        case 429: return "too many failed attempts";
        default: return "unexpected error";
    }
}

// Errors take two ways: an API exception is explained through its code by the inner catch, while
// other std::exceptions, the empty answer below included, reach the outer one and are logged as
// "Pair failed: ...".
engine::Task<> QaPairingDebugOptions::Pair() {
    try {
        if (!ZelvoApi::IsInitialized()) co_return Error("Pair: ZelvoApi is not initialized yet.");
        if (!TestService::PairingDeviceId()) co_return Error("Pair: no device id yet.");
        const std::string code = Trim(PairingCode());
        if (code.empty()) co_return Error("Pair: pairing code is empty.");
        try {
            auto answer = co_await ZelvoApi::TestService().PairAsync(code, _deviceAlias);
            if (!answer) throw std::runtime_error("the pairing was answered without data");
            ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Paired: outcome={} owner={} alias={} loggingEnabled={}",
                                         answer->Outcome.value_or(""), answer->OwnerName.value_or(""),
                                         answer->DeviceAlias.value_or(""), DebugSettingsDump::Bool(answer->LoggingEnabled)));
            // The answer decides at once whether this device delivers logs, without a separate
            // status check.
            LogDeliveryService::Instance().SetLoggingEnabled(answer->LoggingEnabled);
        } catch (const api::ApiExceptionBase& e) {
            ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] Pairing failed ({}): {}", e.ErrorCode, PairingFailureReason(e.ErrorCode)));
        }
    } catch (const std::exception& e) {
        Fail("Pair", e);
    }
}

engine::Task<> QaPairingDebugOptions::CheckPairingStatus() {
    try {
        co_await LogDeliveryService::Instance().CheckPairingAsync();
        Info("QA logging enabled: " + DebugSettingsDump::Bool(LogDeliveryService::LogDeliveryServiceEnabled()));
    } catch (const std::exception& e) {
        Error(std::string("CheckPairingStatus failed: ") + e.what());
    }
}

engine::Task<std::string> QaPairingDebugOptions::UserInfoText() {
    auto authentication = ApiUtil::Authentication();
    const bool hasUser = authentication && authentication->HasUser();
    // The user is copied before the first co_await, so the text describes one account even if the
    // sign-in changes while the ids are fetched.
    const auto user = hasUser ? std::make_optional(authentication->User()) : std::nullopt;
    std::string vendorId = NotAvailable, idfv = NotAvailable;
    if (IAttributionFetcher* fetcher = ZelvoApi::AttributionFetcher()) {
        vendorId = LogMask::Id(co_await fetcher->GetVendorIdAsync());
        idfv = LogMask::Id(co_await fetcher->GetAdjustIdfvAsync());
    }
    // A missing user, a missing id and an empty id each read N/A. The user id on the next line is
    // written out in full, unlike the three others.
    const std::string deviceId = user && user->DeviceId && !user->DeviceId->empty() ? LogMask::Id(user->DeviceId) : NotAvailable;
    const std::string userId = user && !user->Id.IsEmpty() ? user->Id.ToString() : NotAvailable;
    co_return TrimRight("Device ID: " + deviceId + "\nUser ID: " + userId + "\nVendor ID: " + vendorId + "\nIDFV: " + idfv);
}

engine::Task<> QaPairingDebugOptions::CopyUserInfo() {
    try {
        const std::string text = co_await UserInfoText();
        platform::Clipboard::SetText(text);
        Info("User info copied to clipboard:\n" + text);
    } catch (const std::exception& e) {
        Fail("CopyUserInfo", e);
    }
}

engine::Task<> QaPairingDebugOptions::LogUserInfo() {
    try {
        const std::string text = co_await UserInfoText();
        Info("User info:\n" + text);
    } catch (const std::exception& e) {
        Fail("LogUserInfo", e);
    }
}

// A live session replaces the kept id; an empty live id leaves the kept one as it is.
void QaPairingDebugOptions::AdoptLiveSession() {
    const api::Guid live = ZelvoApi::TestService().SessionId();
    if (!live.IsEmpty()) _sessionId = live.ToString();
}

// The kept session, else a new one; answers its id.
engine::Task<std::string> QaPairingDebugOptions::EnsureSession() {
    AdoptLiveSession();
    if (_sessionId) co_return *_sessionId;
    co_await ZelvoApi::TestService().CreateSessionAsync();
    // CreateSessionAsync is awaited for its effect; the new id is then read back from the service.
    _sessionId = ZelvoApi::TestService().SessionId().ToString();
    co_return *_sessionId;
}

engine::Task<> QaPairingDebugOptions::CreateTestSession() {
    try {
        // Adopted here as well, before the check: otherwise a session that is live in the service
        // but not yet kept would be reported as created.
        AdoptLiveSession();
        const bool existed = _sessionId.has_value();
        const std::string id = co_await EnsureSession();
        Info((existed ? "Test session already exists: " : "Test session created: ") + id);
    } catch (const std::exception& e) {
        Fail("CreateTestSession", e);
    }
}

void QaPairingDebugOptions::LogSessionId() const { Info("SessionId: " + _sessionId.value_or(NotAvailable)); }

void QaPairingDebugOptions::ClearSessionId() {
    // Forgets this object's copy only. A session still live in the service is adopted again by the
    // next EnsureSession.
    _sessionId.reset();
    Info("SessionId cleared.");
}

engine::Task<> QaPairingDebugOptions::SendTestLog() {
    try {
        // Makes sure a session exists before the log is handed over. The line after SendLogs is
        // written when that call returns and is no receipt from the back end.
        const std::string id = co_await EnsureSession();
        auto message = std::make_shared<LogMessage>("TEST_LOG", LogData{{"key", RemoteValue(int64_t{1})}});
        ZelvoApi::TestService().SendLogs({message});
        Info("Test log sent. SessionId: " + id);
    } catch (const std::exception& e) {
        Fail("SendTestLog", e);
    }
}

void QaPairingDebugOptions::ResetForTests() { Slot().reset(); }

}  // namespace kit
