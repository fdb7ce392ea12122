/*
 * Uploads recorded profiling sessions and saves or reads the player's tag. Each request runs on a
 * back-end worker through AuthorizedCall, which hands in the token that the API client is then
 * configured with. The upload reports its outcome through a bool and a callback, SetUserTag starts
 * its request and returns, and GetUserTag lets failures reach whoever awaits it.
 */
#include "kit/backend/LoggerService.h"

#include "api/configapi/ProfilerLogRestControllerApi.h"
#include "api/gameapi/UserTagRestControllerApi.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"

namespace kit {
namespace {

std::shared_ptr<api::gameapi::UserTagRestControllerApi> LoggerTagApi(const std::string& token) {
    auto api = ApiUtil::UserTagApi();
    // Set inside the authorized call, so the request carries the token given for that very
    // attempt.
    api->GetConfiguration()->AccessToken = token;
    return api;
}

std::shared_ptr<api::configapi::ProfilerLogRestControllerApi> ProfilerApi(const std::string& token) {
    auto api = ApiUtil::ProfilerApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

using api::configapi::model::ProfilerLog;

std::shared_ptr<ProfilerLog> ToProfilerLog(const PerformanceLogFile& file) {
    // The platform comes from the running application, not from the file's Platform field;
    // everything other than Android is reported as IOS.
    const auto platform = engine::Application::platform() == engine::RuntimePlatform::Android
                              ? ProfilerLog::PlatformEnum::ANDROID
                              : ProfilerLog::PlatformEnum::IOS;
    return std::make_shared<ProfilerLog>(file.VersionName, file.VersionCode, platform, file.DeviceModel,
                                         static_cast<double>(file.DeviceRAM), file.Created_At, file.ProfilerDatas,
                                         file.EventDatas);
}

}  // namespace

engine::Task<> LoggerService::SendProfilerRecorderDataToServerAsync(std::vector<std::shared_ptr<PerformanceLogFile>> logfiles,
                                                                    std::function<void(bool)> onComplete) {
    // Stays false when no account is signed in, so the callback still hears about an upload that
    // was not started.
    bool sent = false;
    if (!ZelvoApi::AuthenticationService().IsAuthenticated())
        engine::Log::Warning("Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.");
    else
        sent = co_await UploadProfilerLogs(std::move(logfiles));
    // Outside the upload's error handling: a failing callback is not answered a second time.
    if (onComplete) onComplete(sent);
}

engine::Task<bool> LoggerService::UploadProfilerLogs(std::vector<std::shared_ptr<PerformanceLogFile>> logfiles) {
    // Covers the whole loop: the first failure ends it, and the files after it are not tried. An
    // empty list sends nothing and counts as success.
    try {
        auto auth = ApiUtil::Authentication();
        for (const auto& file : logfiles) {
            // A null entry stops the upload at its position: with files A, null, B, A is sent and
            // B is not.
            if (!file) {
                engine::Log::Error("Profiler Recorder log returned null or empty!");
                co_return false;
            }
            auto log = ToProfilerLog(*file);
            // Captures shared pointers by value, because the lambda runs on another thread and
            // must keep the record and the authentication alive itself.
            auto upload = [auth, log] {
                AuthorizedCall(*auth, [&](const std::string& token) { return ProfilerApi(token)->Save(log); });
            };
            auto pending = OffMainThread(upload);
            // Awaited inside the loop, so one upload finishes before the next begins.
            co_await pending;
        }
        engine::Log::Info("Profiler log data has been sent successfully!");
        co_return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SendProfilerRecorderDataToServerAsync --> ") + e.what());
        co_return false;
    }
}

void LoggerService::SetUserTag(const std::string& tag, const std::string& company) {
    if (!ZelvoApi::AuthenticationService().IsAuthenticated()) {
        engine::Log::Warning("Cannot run SetUserTag. Authentication is not completed.");
        return;
    }
    auto auth = ApiUtil::Authentication();
    // The tag and company are copied into the lambda, since the caller's strings may be gone by
    // the time the worker runs. The inner lambda may use references because it is called within
    // the outer one.
    engine::Forget(OffMainThread([auth, tag, company] {
                       AuthorizedCall(*auth, [&](const std::string& token) { return LoggerTagApi(token)->Save(tag, company); });
                   }),
                   "SetUserTag");
    engine::Log::Info("User Tag Saved : " + tag);
}

engine::Task<std::shared_ptr<api::gameapi::model::UserTag>> LoggerService::GetUserTag() {
    auto auth = ApiUtil::Authentication();
    // Nothing is caught here, unlike in UploadProfilerLogs, so the awaiting caller must handle a
    // failed read. A null tag is returned as it is, without a log line.
    auto read = [auth] { return AuthorizedCall(*auth, [](const std::string& token) { return LoggerTagApi(token)->Get(); }); };
    auto pending = OffMainThread(read);
    auto tag = co_await pending;
    if (tag) engine::Log::Info("User Tag is : " + tag->ToString());
    co_return tag;
}

}  // namespace kit
