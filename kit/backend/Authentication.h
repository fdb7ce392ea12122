#pragma once
// The authentication client's facade, one per process: the stored account (read from the files on
// every call), start-up authentication with its retry, the social link, and the fresh access
// token that every back-end request carries.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "kit/backend/ApiClientFactory.h"
#include "kit/backend/AuthenticationService.h"
#include "kit/backend/FileStorage.h"
#include "kit/backend/ILogger.h"
#include "kit/backend/TokenManager.h"
#include "kit/backend/UserManager.h"

namespace kit {

class Authentication {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    Authentication(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger);

    static void Init(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger);
    static std::shared_ptr<Authentication> Instance();
    // One function for the process: the current instance's access token, read anew on each call.
    static const std::function<std::string()>& TokenProvider();
    static std::map<std::string, std::string> GetApiKeyPrefix();
    static void ResetForTests();  // no instance, as before Init

    bool HasUser() const { return _userManager->HasUser(); }
    bool Authenticated() const { return _tokenManager->IsAuthenticated(); }
    std::string AccessToken() const { return _tokenManager->AccessToken(); }
    api::authserver::model::User User() const { return _userManager->CurrentUser(); }

    // The access token for a request: an expired one is refreshed first (one refresh at a time).
    std::string FreshAccessToken();
    // After a 401 for `rejected`: refreshes unless another caller already did. A refresh the
    // back end refuses means the account is lost to it: an anonymous device registers again with
    // the request of its start-up authentication (a linked account must sign in again instead).
    void RefreshAfterRejection(const std::string& rejected);

    template <class Request>
    void EnsureAuthenticated(const Request& request, const AuthenticationService::Callback& callback,
                             const AuthenticationService::ErrorCallback& onError = nullptr) {
        KeepRegistration(request);
        _authenticationService->EnsureAuthenticated(request, callback, onError);
    }
    // Attempts with waits of initialDelayMs, doubled after each failure; argument errors, a linked
    // account that must sign in again, and a failed success callback are not retried.
    template <class Request>
    void EnsureAuthenticatedWithRetry(const Request& request, int maxRetries, int initialDelayMs,
                                      const AuthenticationService::Callback& callback,
                                      const AuthenticationService::ErrorCallback& onError = nullptr) {
        KeepRegistration(request);
        WithRetry([&] { _authenticationService->EnsureAuthenticated(request, callback, onError); }, maxRetries,
                  initialDelayMs);
    }
    template <class Request>
    void RegisterAnonymously(const Request& request) {
        _authenticationService->RegisterAnonymously(request);
    }

    void SaveUser(const api::authserver::model::User& user) { _userManager->SaveUser(user); }
    void Logout() { _authenticationService->Logout(); }
    void EnsureValidToken() { _tokenManager->EnsureValidToken(); }
    void BackupCredentials();
    void RestoreCredentials();
    bool isUserLinked(const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request);
    // Backs up, links, swaps the linked account in; the backups are removed once the link is over.
    api::authserver::model::User LinkSocialUser(const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request);
    // Puts the account from before the last LinkSocialUser back (tokens, user and linked
    // provider), for a caller that gave the link up while it ran.
    void UndoLink();

    TokenManager& Tokens() { return *_tokenManager; }
    UserManager& Users() { return *_userManager; }
    ApiClientFactory& Factory() { return *_apiClientFactory; }
    void SetSleeper(Sleeper sleeper) { _sleep = std::move(sleeper); }

private:
    template <class Request>
    void KeepRegistration(const Request& request) {
        if (!request) return;
        std::lock_guard lock(_registrationLock);
        _registerAgain = [service = _authenticationService, request] { service->RegisterAnonymously(request); };
    }
    // Refreshes the stale token; a refused refresh registers the device again where it may.
    void RefreshOrRegister(const std::string& stale);
    void WithRetry(const std::function<void()>& ensureAuthenticated, int maxRetries, int initialDelayMs);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<FileStorage> _fileStorage;
    std::shared_ptr<TokenManager> _tokenManager;
    std::shared_ptr<UserManager> _userManager;
    std::shared_ptr<ApiClientFactory> _apiClientFactory;
    std::shared_ptr<AuthenticationService> _authenticationService;
    Sleeper _sleep;
    std::mutex _registrationLock;
    std::function<void()> _registerAgain;  // the start-up registration, for an account the back end lost
    std::optional<UserManager::Provider> _providerBeforeLink;
};

}  // namespace kit
