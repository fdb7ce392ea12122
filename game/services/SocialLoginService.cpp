/*
 * Runs one social sign-in attempt at a time, from the provider's token to the link of the back-end
 * account and the stored result. SignIn takes the next attempt number, starts the time-out and
 * asks the provider for a token, which LinkAsync then uses. The time-out, the provider callbacks
 * and the link all carry that number and test it with IsStale, because any of them may come back
 * after the attempt was settled. The shared state is a set of static flags with no lock, so only
 * the blocking server calls are moved off the main thread.
 */
#include "game/services/SocialLoginService.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "api/authserver/model/SocialLoginRequest.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/FacebookSignInService.h"
#include "game/services/FirebaseEventController.h"
#include "game/services/GoogleSignInService.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/SocialLoginLog.h"
#include "game/services/SocialTokenEmailParser.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/TokenData.h"
#include "kit/backend/ZelvoApi.h"

namespace game {
namespace {

using Request = api::authserver::model::SocialLoginRequest;

// The length in bytes of the first `n` UTF-8 characters of `text` (all of it when shorter).
size_t Utf8Prefix(std::string_view text, size_t n) {
    // Counts lead bytes and steps over continuation bytes (10xxxxxx), so a character is never cut
    // in half. For "éab" and n = 2 the answer is 3, as "é" takes two bytes.
    size_t i = 0;
    for (size_t chars = 0; i < text.size() && chars < n; ++chars) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// std::exception is polymorphic, so typeid on the reference names the thrown type and not the
// base. The demangled buffer comes from malloc, hence std::free as the deleter; when demangling
// fails the raw name is returned.
std::string TypeName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(e).name();
}

std::string Describe(const std::exception& e) { return TypeName(e) + ": " + e.what(); }

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 are where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A plain cast, so both enums must keep the same number for the same provider.
Request::ProviderEnum ToApi(SocialLoginService::Provider provider) { return static_cast<Request::ProviderEnum>(provider); }

void Info(const std::string& message) { SocialLoginLog::Log(message); }
void Warn(const std::string& message) { SocialLoginLog::Warning(message); }
void Fail(const std::string& message) { SocialLoginLog::Error(message); }

// No auth client, no user and a throwing read all give nullopt. LinkAsync then cannot compare
// identities and treats the account as unchanged.
std::optional<std::string> CurrentUserId() {
    try {
        auto auth = kit::ApiUtil::Authentication();
        if (!auth || !auth->HasUser()) return std::nullopt;
        return auth->User().Id.ToString();
    } catch (const std::exception& e) {
        Warn("[SocialLogin] Could not read current user before link: " + Describe(e));
        return std::nullopt;
    }
}

// The cloud progress around the link: no upload of the old identity in flight while it changes,
// then the cloud check of the new one.
engine::Task<> CloudUploadIdle() {
    // Without a sync service there is nothing to wait for and the task ends at once; the link does
    // not depend on that service being there.
    if (ProgressSyncService* sync = ProgressSyncService::Instance()) (void)co_await sync->WaitForUploadIdleAsync();
}
engine::Task<> CloudSyncAfterSignIn(bool wasLinked, bool sameUser) {
    if (ProgressSyncService* sync = ProgressSyncService::Instance()) co_await sync->SyncAfterSignInAsync(wasLinked, sameUser);
}

}  // namespace

void SocialLoginService::SignIn(Provider provider, DoneCallback onDone) {
    // A refused call leaves the running attempt's number and flags untouched, and only the new
    // caller's callback is answered.
    if (isBusy_) {
        if (onDone) onDone(false, "Social login already in progress.");
        return;
    }
    // The flags and the number must be set before the time-out and the provider start: IsStale is
    // true while isBusy_ is false, so an answer given during the call itself would otherwise be
    // dropped.
    isBusy_ = true;
    linkRunning_ = false;
    timedOut_ = false;
    const int attempt = ++attemptId_;
    (void)TimeoutAsync(attempt, provider, onDone);
    // Providers may answer before this function returns, as the APPLE case does, so onDone can run
    // inside SignIn. A throw on the way ends the attempt through Finish, which does nothing if it
    // has already been settled.
    try {
        SetAppOpenSafeExit();
        SendSocialLoginEvent(InitiatedEvent, provider);
        GetProviderToken(
            provider,
            [attempt, provider, onDone](const std::string& token) {
                if (IsStale(attempt)) {
                    Warn("[SocialLogin] Ignoring stale/duplicate provider success callback.");
                    return;
                }
                (void)LinkAsync(attempt, provider, token, onDone);
            },
            [attempt, provider, onDone](const std::string& error) { Finish(attempt, provider, onDone, false, error, false); });
    } catch (const std::exception& e) {
        Fail("[SocialLogin] Sign-in could not start: " + Describe(e));
        Finish(attempt, provider, onDone, false, e.what(), false);
    }
}

// Two outcomes after 180 s (180000 ms). With no link running, the attempt is finished and a new
// one may start. With a link running, the failure is reported but isBusy_ stays set.
engine::Task<> SocialLoginService::TimeoutAsync(int attempt, Provider provider, DoneCallback onDone) {
    co_await engine::Delay(static_cast<int>(SignInTimeoutSeconds * 1000));
    // The timer is not cancelled when an attempt ends. If attempt 5 has finished and 6 is running,
    // the timer of 5 wakes here, finds 5 != 6 and leaves 6 alone.
    if (IsStale(attempt)) co_return;
    Warn("[SocialLogin] Sign-in timed out waiting for provider/link.");
    if (!linkRunning_) {
        Finish(attempt, provider, onDone, false, std::string(TimedOutText), false);
        co_return;
    }
    // The player hears of the failure now; the attempt stays busy until its link has ended, so
    // that no second sign-in starts beside it and the late link stores nothing.
    timedOut_ = true;
    SendSocialLoginEvent(FailedEvent, provider);
    if (onDone) onDone(false, std::string(TimedOutText));
}

// Errors of the ad adapter are only logged, so that they cannot stop the sign-in that follows.
void SocialLoginService::SetAppOpenSafeExit() {
    try {
        if (kit::AppOpenAdAdapter::IsInitialized()) kit::AppOpenAdAdapter::SetSafeExit(180);
    } catch (const std::exception& e) {
        Warn("[SocialLogin] App open safe exit skipped: " + Describe(e));
    }
}

void SocialLoginService::SendSocialLoginEvent(std::string_view eventName, Provider provider) {
    // The event carries the provider in lower case: "GOOGLE" is sent as "google".
    const std::vector<kit::SdkParameter> parameters{{std::string(ProviderParameter), Lower(ProviderName(provider))}};
    FirebaseEventController::SendFirebaseEvent(eventName, parameters);
}

// Reports in two ways: a missing service instance throws, which SignIn catches, while a provider
// that cannot be used here calls failure directly. Both end in Finish.
void SocialLoginService::GetProviderToken(Provider provider, std::function<void(const std::string&)> success,
                                          std::function<void(const std::string&)> failure) {
    switch (provider) {
        case Provider::GOOGLE: {
            GoogleSignInService* google = GoogleSignInService::Instance();
            if (!google) throw std::runtime_error("GoogleSignInService has no instance.");
            google->SignIn(std::move(success), std::move(failure));
            return;
        }
        case Provider::FACEBOOK: {
            FacebookSignInService* facebook = FacebookSignInService::Instance();
            if (!facebook) throw std::runtime_error("FacebookSignInService has no instance.");
            facebook->SignIn(std::move(success), std::move(failure));
            return;
        }
        case Provider::APPLE: failure("Apple Sign-In only works on iOS."); return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    failure(fmt::format("Unsupported provider: {}", static_cast<int>(provider)));
}

engine::Task<bool> SocialLoginService::WaitForAuthAsync(float seconds) {
    // The order matters: the authentication service is asked for only once the services have been
    // created.
    auto authenticated = [] { return kit::ZelvoApi::IsServicesCreated() && kit::ZelvoApi::AuthenticationService().IsAuthenticated(); };
    if (authenticated()) co_return true;
    Info("[SocialLogin] Waiting for Zelvo auth to complete before linking\u2026");
    // Polls every 250 ms and adds up the nominal delays instead of reading a clock. The 30 s
    // passed by LinkAsync give at most 120 polls, and frame delays can stretch the real wait a
    // little.
    for (float waited = 0; waited < seconds; waited += 0.25f) {
        co_await engine::Delay(250);
        if (authenticated()) {
            Info(fmt::format("[SocialLogin] Auth became ready after {:.2f}s.", waited + 0.25f));
            co_return true;
        }
    }
    co_return false;
}

// Waits for the device's own authentication, lets a running upload end, asks whether the identity
// is already linked, links it, then stores the state and syncs the progress. The time-out can
// strike during any await, so IsStale is tested again after the waits and server calls before the
// next step is taken.
engine::Task<> SocialLoginService::LinkAsync(int attempt, Provider provider, std::string token, DoneCallback onDone) {
    linkRunning_ = true;
    bool linked = false;
    try {
        const bool authenticated = co_await WaitForAuthAsync(AuthWaitSeconds);
        if (IsStale(attempt)) {
            EndTimedOutLink(attempt);
            co_return;
        }
        if (!authenticated) {
            Warn("[SocialLogin] Zelvo auth did not complete in time; aborting link.");
            Finish(attempt, provider, onDone, false, "Not authenticated yet.", false);
            co_return;
        }
        // Shared ownership lets both worker lambdas hold the request while this coroutine is
        // suspended.
        auto request = std::make_shared<Request>(ToApi(provider), token);
        // Must be read before the link, because it is later compared with the id that the link
        // returns to tell whether the account changed.
        const std::optional<std::string> previousId = CurrentUserId();
        Info(fmt::format("[SocialLogin] Link starting. provider={} prevUserId={}", ProviderName(provider),
                         previousId.value_or("none")));
        co_await CloudUploadIdle();
        if (IsStale(attempt)) {
            EndTimedOutLink(attempt);
            co_return;
        }
        RefreshLinkApiAccessToken();
        auto auth = kit::ApiUtil::Authentication();
        auto isLinked = kit::OffMainThread([auth, request] { return auth->isUserLinked(request); });
        const bool wasLinked = co_await std::move(isLinked);
        Info(fmt::format("[SocialLogin] provider={} isUserLinked={}", ProviderName(provider), wasLinked ? "True" : "False"));
        if (IsStale(attempt)) {
            EndTimedOutLink(attempt);
            co_return;
        }
        auto link = kit::OffMainThread([auth, request] { return auth->LinkSocialUser(request); });
        const api::authserver::model::User user = co_await std::move(link);
        // Set as soon as the server call has returned, so that the handler below knows whether
        // there is a link to undo.
        linked = true;
        if (IsStale(attempt)) {
            // Given up by its time-out: the account from before the link stays the device's.
            auth->UndoLink();
            EndTimedOutLink(attempt);
            co_return;
        }
        if (user.Id.IsEmpty()) {
            Finish(attempt, provider, onDone, false, "LinkSocialUser returned no user.", false);
            co_return;
        }
        const std::string userId = user.Id.ToString();
        Info("[SocialLogin] LinkSocialUser done. userId=" + userId);
        LogAuthTokenState("post-link");
        // Stays true when the earlier id is unknown, so an account switch is reported only when
        // two known ids differ.
        bool sameUser = true;
        if (!previousId || previousId->empty()) Warn("[SocialLogin] prevUserId unavailable; assuming same user (fail-safe).");
        else sameUser = userId == *previousId;
        const std::optional<std::string> email = SocialTokenEmailParser::ParseEmail(token);
        // Stored before the cloud sync, so LinkedProvider and SavedEmail already give the new link
        // while the sync runs.
        StoreLinkState(provider, email.value_or(""));
        Info(fmt::format("[SocialLogin] Linked. provider={} wasLinked={} sameUser={} email={}", ProviderName(provider),
                         wasLinked ? "True" : "False", sameUser ? "True" : "False", MaskEmail(email.value_or(""))));
        if (!sameUser) SendSocialLoginEvent(AccountSwitchedEvent, provider);
        co_await CloudSyncAfterSignIn(wasLinked, sameUser);
        Finish(attempt, provider, onDone, true, email.value_or(""), wasLinked);
    } catch (const std::exception& e) {
        Fail("[SocialLogin] Link failed: " + Describe(e));
        if (IsStale(attempt)) {
            // Only a link that went through is undone; a failure before that point left none to
            // take back.
            if (linked) kit::ApiUtil::Authentication()->UndoLink();
            EndTimedOutLink(attempt);
        } else {
            Finish(attempt, provider, onDone, false, e.what(), false);
        }
    }
}

// True once the attempt has been replaced, finished or reported as timed out. Such an attempt must
// not call back or store again.
bool SocialLoginService::IsStale(int attempt) { return attempt != attemptId_ || !isBusy_ || timedOut_; }

// The common end of an attempt. The first call settles it and later ones return at the stale test,
// so a provider error that follows a time-out is not reported twice.
void SocialLoginService::Finish(int attempt, Provider provider, const DoneCallback& onDone, bool success,
                                const std::string& payload, bool wasLinked) {
    if (IsStale(attempt)) return;
    // Cleared before the callback, so that onDone may start a new sign-in at once.
    isBusy_ = false;
    linkRunning_ = false;
    SendSocialLoginEvent(success ? SuccessEvent : FailedEvent, provider);
    // Sent only when the identity was not linked before, so signing in again with a linked one
    // does not count here.
    if (success && !wasLinked) FirebaseEventController::SendFirebaseEvent("c_social_login");
    if (onDone) onDone(success, payload);
}

void SocialLoginService::EndTimedOutLink(int attempt) {
    // IsStale cannot serve as the test, since timedOut_ makes it true for the very attempt that is
    // to be released. No event or callback follows, because TimeoutAsync has already given both.
    if (attempt != attemptId_ || !isBusy_) return;
    Warn("[SocialLogin] The link ended after its sign-in had timed out; nothing of it was kept.");
    isBusy_ = false;
    linkRunning_ = false;
    timedOut_ = false;
}

// A failure is logged and the link goes on with the configuration it has.
void SocialLoginService::RefreshLinkApiAccessToken() {
    try {
        kit::ApiUtil::Authentication()->Factory().ResetConfiguration();
    } catch (const std::exception& e) {
        Warn(std::string("[SocialLogin] Could not refresh link API access token: ") + e.what());
    }
}

std::string SocialLoginService::LinkedProvider() { return engine::PlayerPrefs::GetString(ProviderPrefsKey, ""); }

std::string SocialLoginService::SavedEmail() { return engine::PlayerPrefs::GetString(EmailPrefsKey, ""); }

void SocialLoginService::ClearLinkState() {
    engine::PlayerPrefs::DeleteKey(EmailPrefsKey);
    engine::PlayerPrefs::DeleteKey(ProviderPrefsKey);
    // Saved before the listeners run, so that what they read back is already the empty state.
    engine::PlayerPrefs::Save();
    linkStateChanged_.Invoke();
}

std::string SocialLoginService::MaskEmail(std::string_view email) {
    if (email.empty()) return "none";
    size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0) return "***";
    std::string_view local = email.substr(0, at);
    // The prefix counts characters, not bytes. A local part of one character stays whole: "a@host"
    // becomes "a***@host", and "anna@host" becomes "an***@host".
    return std::string(local.substr(0, Utf8Prefix(local, 2))) + "***" + std::string(email.substr(at));
}

std::string_view SocialLoginService::ProviderName(Provider provider) {
    switch (provider) {
        case Provider::GOOGLE: return "GOOGLE";
        case Provider::FACEBOOK: return "FACEBOOK";
        case Provider::APPLE: return "APPLE";
    }
    return "";
}

void SocialLoginService::StoreLinkState(Provider provider, std::string_view email) {
    // An empty e-mail is stored as empty and not as MaskEmail's "none", so SavedEmail stays empty
    // when the token held no address.
    engine::PlayerPrefs::SetString(EmailPrefsKey, email.empty() ? std::string() : MaskEmail(email));
    engine::PlayerPrefs::SetString(ProviderPrefsKey, std::string(ProviderName(provider)));
    engine::PlayerPrefs::Save();
    linkStateChanged_.Invoke();
}

std::string SocialLoginService::DescribeJwt(std::string_view token) {
    if (token.empty()) return "EMPTY";
    const size_t first = token.find('.');
    if (first == std::string_view::npos) return fmt::format("NOT-JWT len={}", token.size());
    // A missing second dot is accepted and the payload then runs to the end. In "aa.bbbb.c" the
    // dots are at 2 and 7, which gives the 4 characters "bbbb".
    const size_t second = token.find('.', first + 1);
    std::int64_t exp = 0;
    try {
        const auto payload = nlohmann::json::parse(SocialTokenEmailParser::FromBase64Url(
            token.substr(first + 1, second == std::string_view::npos ? second : second - first - 1)));
        if (!payload.is_object()) return "JWT parse-failed";
        if (!payload.contains("exp")) return "JWT no-exp";
        // An "exp" that is not a number throws here and is described as "JWT parse-failed".
        exp = payload["exp"].get<std::int64_t>();
    } catch (const std::exception&) {
        return "JWT parse-failed";
    }
    const auto now = std::chrono::system_clock::now();
    // Negative once the token has expired: an "exp" 5400 s ahead gives 1.5, one 1800 s past gives
    // -0.5.
    const double hours = (exp - std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count()) / 3600.0;
    const bool clientSeesExpired = now >= std::chrono::system_clock::time_point(std::chrono::seconds(exp));
    const bool isExpired = kit::TokenData::IsExpired(now, std::string(token));
    return fmt::format("JWT expIn={:.1f}h dllSeesExpired={} dllIsExpired={} dllDecodeError={}", hours,
                       clientSeesExpired ? "True" : "False", isExpired ? "True" : "False", "none");
}

// Catches its own errors, because LinkAsync calls it between the link and the storing of its
// state, where a throw would turn a finished link into a reported failure.
void SocialLoginService::LogAuthTokenState(std::string_view context) {
    try {
        auto auth = kit::ApiUtil::Authentication();
        if (!auth) throw std::runtime_error("the auth client is not set up");
        std::string userId = "none";
        // A user that cannot be read leaves "none", so the provider and the tokens are still
        // logged.
        try {
            if (auth->HasUser()) userId = auth->User().Id.ToString();
        } catch (const std::exception&) {
        }
        const auto provider = auth->Users().GetSocialProvider();
        const kit::TokenData tokens = auth->Tokens().Tokens();
        Info(fmt::format("[AuthDiag:{}] userId={} socialProvider={} access=({}) refresh=({})", context, userId,
                         provider ? WireString(*provider) : std::string("none"), DescribeJwt(tokens.AccessToken),
                         DescribeJwt(tokens.RefreshToken)));
    } catch (const std::exception& e) {
        Warn(fmt::format("[AuthDiag:{}] failed: {}", context, Describe(e)));
    }
}

void SocialLoginService::ResetForTests() {
    attemptId_ = 0;
    isBusy_ = false;
    linkRunning_ = false;
    timedOut_ = false;
    reopenPanelAfterRestore_ = false;
    linkStateChanged_.RemoveAllListeners();
}

}  // namespace game
