/*
 * Runs the device's start-up authentication as a coroutine and tells waiting handlers once an
 * account is stored. AuthenticateAsync collects the ids from the fetcher, builds a registration
 * request with or without advertising ids, and hands the retrying attempts to a worker because
 * they block. When it resumes, the stored tokens decide whether OnAuthenticated raises the event.
 * Two flags carry the state between calls: running_ keeps Retry from starting a second run, and
 * isAuthenticated_ lets late handlers run at once.
 */
#include "kit/backend/AuthService.h"

#include <optional>
#include <stdexcept>

#include "api/authserver/model/UserRegistrationRequest.h"
#include "api/authserver/model/UserRegistrationWithoutAdIdsRequest.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthErrors.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {

using api::authserver::model::UserRegistrationRequest;
using api::authserver::model::UserRegistrationWithoutAdIdsRequest;

std::optional<KitEvent<>::Id> AuthService::AddAuthenticated(std::function<void()> handler) {
    if (isAuthenticated_) {
        handler();
        return std::nullopt;
    }
    return authenticated_.Add(std::move(handler));
}

// The flag is set before the handlers run, so a handler that adds another one has it called at
// once. Set afterwards, the new one would join the list and could be dropped by Clear without
// running.
void AuthService::OnAuthenticated() {
    engine::Log::Info("AuthService → Raising Authenticated event...");
    isAuthenticated_ = true;
    authenticated_.InvokeEach("Authenticated");
    authenticated_.Clear();
}

// The fetcher is used again after the first wait, so it must outlive the task.
engine::Task<> AuthService::AuthenticateAsync(IAttributionFetcher& fetcher) {
    running_ = true;
    // Clears running_ on every way out, exceptions included; otherwise one throw would block Retry
    // from then on.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    auto auth = ApiUtil::Authentication();
    // Counted from the start, the wait for the attribution id included: a run that ends before
    // the registration's answer is stored leaves an account that the next session cannot find.
    std::optional<StartRequest> registration;
    if (!auth->HasUser()) registration.emplace("registration");
    const std::string deviceId = co_await fetcher.GetAdjustIdAsync();
    const bool userExists = auth->HasUser();
    if (userExists) ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=registration skipped reason=user_exists");
    const std::string model = engine::SystemInfo::deviceModel(), os = engine::SystemInfo::operatingSystem();
    // Copied into locals so that the worker does not read this object's fields.
    const int retries = MaxRetries, delay = InitialDelayMs;
    std::function<void()> attempts;
    if (fetcher.AreAdIdsAllowed()) {
        const std::optional<std::string> vendorAdId = co_await fetcher.GetVendorIdAsync();
        const std::optional<std::string> idfv = co_await fetcher.GetAdjustIdfvAsync();
        auto request = std::make_shared<UserRegistrationRequest>(model, model, os, deviceId, vendorAdId,
                                                                 UserRegistrationRequest::PlatformEnum::ANDROID, idfv);
        if (!userExists) ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=registration adIds=included");
        attempts = [auth, request, retries, delay] { auth->EnsureAuthenticatedWithRetry(request, retries, delay, nullptr); };
    } else {
        auto request = std::make_shared<UserRegistrationWithoutAdIdsRequest>(
            model, model, os, deviceId, UserRegistrationWithoutAdIdsRequest::PlatformEnum::ANDROID);
        if (!userExists) ZelvoLogger::Log("[ZelvoSdkCheck] Backend request: name=registration adIds=excluded");
        attempts = [auth, request, retries, delay] { auth->EnsureAuthenticatedWithRetry(request, retries, delay, nullptr); };
    }
    std::exception_ptr failure;
    try {
        auto pending = OffMainThread(attempts);
        co_await pending;
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const SocialLoginStateException&) {
        throw;
    } catch (const std::exception& e) {
        // The back end did not answer in time: the run goes on and Retry tries again later.
        engine::Log::Warning(std::string("Authentication did not succeed yet and is tried again later: ") + e.what());
        if (registration) registration->Failed(e.what());
    }
    if (registration) {
        // EnsureAuthenticated does not pass on a failed registration, and no error callback is
        // given here, so the attempts can return normally with nothing stored. The tokens are
        // therefore asked, not the absence of an exception.
        if (auth->Authenticated()) registration->Answered();
        else registration->Failed("no account was stored");
    }
    if (auth->Authenticated()) OnAuthenticated();
    engine::Log::Info(std::string("Authenticated : ") + (auth->Authenticated() ? "True" : "False"));
}

void AuthService::Retry(IAttributionFetcher& fetcher) {
    if (isAuthenticated_ || running_) return;
    engine::Forget(AuthenticateAsync(fetcher), "authentication");
}

}  // namespace kit
