/*
 * Builds the parts of the authentication client, holds the process's one instance, and adds the
 * rules that span those parts. Requests come in through FreshAccessToken or RefreshAfterRejection,
 * and both lead to RefreshOrRegister, which refreshes the token or, for an anonymous account the
 * back end refuses, repeats the kept registration. WithRetry drives the start-up attempts and
 * decides which errors are worth another one. The link methods save the account before it is
 * replaced, so that UndoLink can put it back.
 */
#include "kit/backend/Authentication.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "api/ApiException.h"
#include "api/TrafficGate.h"
#include "kit/backend/AuthErrors.h"
#include "kit/backend/ConsoleLogger.h"
#include "kit/backend/StartRequests.h"

namespace kit {
namespace {

std::mutex& InitLock() {
    static std::mutex m;
    return m;
}
// Guards the pointer alone, while InitLock is held for the whole of Init. Instance therefore does
// not wait while a new client is being built. Init takes InitLock first and this one second; keep
// that order.
std::mutex& SlotLock() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Authentication>& Slot() {
    static std::shared_ptr<Authentication> instance;
    return instance;
}

}  // namespace

Authentication::Authentication(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger)
    : _logger(logger ? std::move(logger) : std::make_shared<ConsoleLogger>()) {
    // all_of is true for an empty range, so "" is rejected as well as "  ". The unsigned char
    // parameter matters because isspace is undefined for negative values.
    if (std::all_of(gameId.begin(), gameId.end(), [](unsigned char c) { return std::isspace(c); }))
        throw std::invalid_argument("Game ID cannot be null or empty. (Parameter 'gameId')");
    _fileStorage = std::make_shared<FileStorage>(dataDirectory, _logger);
    _tokenManager = std::make_shared<TokenManager>(_fileStorage, _logger,
                                                   [] { return std::make_shared<api::authserver::TokenControllerApi>(); });
    _userManager = std::make_shared<UserManager>(_fileStorage, _logger);
    // A function rather than a token: the factory gets the token stored at the time it asks, not
    // the one from construction.
    _apiClientFactory = std::make_shared<ApiClientFactory>(gameId, [this] { return AccessToken(); });
    // Made last because it shares the four objects above.
    _authenticationService =
        std::make_shared<AuthenticationService>(_logger, _fileStorage, _tokenManager, _userManager, _apiClientFactory);
    // A retry's wait ends early when the program ends: it has nothing left to wait for.
    _sleep = [](std::chrono::milliseconds d) { api::TrafficGate::Wait(d); };
}

void Authentication::Init(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger) {
    std::lock_guard lock(InitLock());
    auto made = std::make_shared<Authentication>(gameId, dataDirectory, std::move(logger));
    std::lock_guard slot(SlotLock());
    Slot() = std::move(made);
}

void Authentication::ResetForTests() {
    std::lock_guard slot(SlotLock());
    Slot().reset();
}

// Returns a shared pointer copied under the lock, so a caller's instance stays alive when Init or
// ResetForTests replaces it. It is null before Init.
std::shared_ptr<Authentication> Authentication::Instance() {
    std::lock_guard slot(SlotLock());
    return Slot();
}

const std::function<std::string()>& Authentication::TokenProvider() {
    // Looks the instance up on each call, so a provider taken earlier follows a later Init.
    static const std::function<std::string()> provider = [] {
        auto instance = Instance();
        if (!instance) throw std::logic_error("The authentication client is not initialised: call ApiUtil.Init first.");
        return instance->AccessToken();
    };
    return provider;
}

std::map<std::string, std::string> Authentication::GetApiKeyPrefix() {
    auto instance = Instance();
    if (!instance) throw std::logic_error("The authentication client is not initialised: call ApiUtil.Init first.");
    return instance->_apiClientFactory->GetApiKeyPrefix();
}

std::string Authentication::FreshAccessToken() {
    const std::string token = _tokenManager->AccessToken();
    // An empty token means nothing is stored and is returned as it is, without a refresh.
    if (!token.empty() && _tokenManager->IsTokenExpired()) {
        RefreshOrRegister(token);
        return _tokenManager->AccessToken();
    }
    return token;
}

void Authentication::RefreshAfterRejection(const std::string& rejected) { RefreshOrRegister(rejected); }

namespace {

// The back end answered the refresh and said no (or an earlier refusal left no refresh token):
// unlike a network failure, trying the same tokens again cannot help.
bool Refused(const std::exception& e) {
    // The range is 400 to 499: a 401 counts as a refusal, a 503 does not and is left to the caller
    // to try again.
    if (auto* api = dynamic_cast<const api::ApiExceptionBase*>(&e)) return api->ErrorCode >= 400 && api->ErrorCode < 500;
    return dynamic_cast<const std::logic_error*>(&e) != nullptr;
}

}  // namespace

void Authentication::RefreshOrRegister(const std::string& stale) {
    try {
        _tokenManager->RefreshIfStill(stale);
        return;
    } catch (const std::exception& e) {
        // A linked account is not registered again, since that would put an anonymous account in
        // its place. The bare throw keeps the original exception type.
        if (!Refused(e) || _userManager->StoredSocialProvider()) throw;
    }
    std::lock_guard lock(_registrationLock);
    const std::string current = _tokenManager->AccessToken();
    // Two requests may both be refused with token A. The first takes the lock, registers and
    // stores B; the second then reads B, sees that it differs from A and returns without making
    // another account.
    if (!current.empty() && current != stale) return;  // another request registered meanwhile
    if (!_registerAgain) throw std::runtime_error("The back end refused the stored account and no registration is known");
    _logger->LogWarning("The back end no longer knows the stored account: registering this device again");
    // Counted with the start's requests, so that a short run waits for it to be stored and tells it.
    StartRequest registration("registration");
    _registerAgain();
    registration.Answered();
}

// maxRetries counts the first attempt too. With 5 and 1000 the waits are 1000, 2000, 4000 and 8000
// ms, and the fifth failure is rethrown without a wait; with 1 there is no wait at all.
void Authentication::WithRetry(const std::function<void()>& ensureAuthenticated, int maxRetries, int initialDelayMs) {
    if (maxRetries < 1) throw std::invalid_argument("Max retries must be greater than 0 (Parameter 'maxRetries')");
    if (initialDelayMs <= 0) throw std::invalid_argument("Initial delay must be greater than 0 (Parameter 'initialDelayMs')");
    int attempt = 0;
    int delay = initialDelayMs;
    while (true) {
        try {
            ensureAuthenticated();
            // The three handlers that follow must stay ahead of the one for std::exception, which
            // would otherwise catch these types and retry them.
            return;
        } catch (const std::invalid_argument&) {
            throw;
        } catch (const SocialLoginStateException&) {
            throw;
        } catch (const CallbackFailedError&) {
            throw;
        } catch (const std::exception& e) {
            if (++attempt >= maxRetries) {
                _logger->LogError("EnsureAuthenticated failed after " + std::to_string(maxRetries) +
                                  " attempts. Last error: " + e.what());
                throw;
            }
            _logger->LogWarning("EnsureAuthenticated attempt " + std::to_string(attempt) + " failed. Retrying in " +
                                std::to_string(delay) + "ms. Error: " + e.what());
        }
        _sleep(std::chrono::milliseconds(delay));
        delay *= 2;
    }
}

void Authentication::BackupCredentials() {
    _tokenManager->Backup();
    _userManager->Backup();
}

void Authentication::RestoreCredentials() {
    _tokenManager->Restore();
    _userManager->Restore();
}

bool Authentication::isUserLinked(const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request) {
    return _authenticationService->IsUserLinked(request);
}

api::authserver::model::User Authentication::LinkSocialUser(
    const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request) {
    // The backups keep the account from before the link, for a caller that wants it back.
    BackupCredentials();
    // Read before the link, which overwrites the provider file. An empty value records that the
    // account was not linked.
    _providerBeforeLink = _userManager->StoredSocialProvider();
    return _authenticationService->LinkSocialUser(request);
}

// The restore comes first because CurrentUser must be the old user again when it is saved with its
// provider. Without an earlier provider the file is deleted; left behind, it would still mark the
// restored anonymous account as linked, and RefreshOrRegister would no longer register it again.
void Authentication::UndoLink() {
    RestoreCredentials();
    if (_providerBeforeLink) _userManager->SaveUserWithSocialProvider(_userManager->CurrentUser(), *_providerBeforeLink);
    else _fileStorage->DeleteFile(UserManager::SocialProviderFileName);
    _apiClientFactory->ResetConfiguration();
}

}  // namespace kit
