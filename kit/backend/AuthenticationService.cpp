/*
 * Turns a registration or a social login into stored tokens and a stored user. EnsureAuthenticated
 * first tries the account already on disk, refreshing it if needed, and registers the device only
 * when no valid token results; SaveRegistration checks the answer and stores it. LinkSocialUser
 * asks the back end for the linked account and lets SwapInLinkedAccount exchange the files as one
 * step, with the backups as the way back. The token manager, user manager and file storage are
 * shared with the Authentication facade, so both work on the same stored account.
 */
#include "kit/backend/AuthenticationService.h"

#include <stdexcept>

#include "kit/backend/AuthErrors.h"
#include "kit/backend/FolderLock.h"
#include "kit/backend/LogMask.h"
#include "kit/backend/Unanswered.h"

namespace kit {

using namespace api::authserver::model;

namespace {

// Used both for a missing answer and for an answer without a user.
constexpr const char* kNoUser =
    "UserApi.CreateAsync() rest call returned HttpStatus.OK, but returned user data is null or it could not be deserialized.";
constexpr const char* kNoToken = "UserApi.CreateAsync() rest call returned a user without access and refresh tokens.";

// Appended to a live file's name to get the name of its staged copy.
const std::string kStaged = ".new";

}  // namespace

AuthenticationService::AuthenticationService(std::shared_ptr<ILogger> logger, std::shared_ptr<FileStorage> fileStorage,
                                             std::shared_ptr<TokenManager> tokenManager,
                                             std::shared_ptr<UserManager> userManager,
                                             std::shared_ptr<ApiClientFactory> apiClientFactory)
    : _logger(std::move(logger)),
      _fileStorage(std::move(fileStorage)),
      _tokenManager(std::move(tokenManager)),
      _userManager(std::move(userManager)),
      _apiClientFactory(std::move(apiClientFactory)) {}

void AuthenticationService::EnsureAuthenticated(const RegistrationRequest& request, const Callback& callback,
                                                const ErrorCallback& onError) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'request')");
    // The device id only goes, masked, into a log line here, so a missing one may become an empty
    // string. The registration itself sends the request as it was given.
    EnsureAuthenticated(request->DeviceId.value_or(""), [this, request] { RegisterAnonymously(request); }, callback, onError);
}

void AuthenticationService::EnsureAuthenticated(const RegistrationWithoutAdIdsRequest& request, const Callback& callback,
                                                const ErrorCallback& onError) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'request')");
    EnsureAuthenticated(request->DeviceId.value_or(""), [this, request] { RegisterAnonymously(request); }, callback, onError);
}

// Shared by both request types, which differ only in the registration function they pass in.
void AuthenticationService::EnsureAuthenticated(const std::string& deviceId, const std::function<void()>& registerAnonymously,
                                                const Callback& callback, const ErrorCallback& onError) {
    // Wraps the callback's exception so that WithRetry can tell it from a failed authentication.
    // On the path with a valid token it leaves this method and ends the retries. An empty callback
    // is skipped.
    auto runCallback = [&] {
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& e) {
            throw CallbackFailedError(e.what());
        }
    };
    // Sessions of one data folder keep one account: one started meanwhile waits here, then finds
    // the tokens the first stored (or refreshed) instead of registering or refreshing again.
    FolderLock sessions(_fileStorage->Directory(), SessionLockFileName);
    // Checked before the refresh: a linked account that can no longer refresh must not fall
    // through to the anonymous registration below. An anonymous account has no stored provider and
    // goes on.
    if (auto provider = _userManager->StoredSocialProvider(); provider && _tokenManager->IsRefreshTokenExpired())
        throw SocialLoginStateException(*provider, "RefreshToken expired, please login again");
    // An exception from here is not caught in this method, so a refresh that fails this way
    // reaches the caller's retry, unlike a failed registration.
    _tokenManager->EnsureValidToken();
    if (_tokenManager->IsAuthenticated()) {
        _logger->Log("AccessToken is valid and user is authenticated successfully, launching...");
        // Runs while the folder lock is still held, so a slow callback keeps other sessions of
        // this folder waiting.
        runCallback();
        return;
    }
    _logger->Log("Could not found valid AccessToken, logging in as anonymous user with DeviceId: " + LogMask::Id(deviceId));
    // A failed registration ends the attempt, told through onError: the caller's retry does not
    // register again, so a back end that refuses registrations is not asked over and over.
    try {
        registerAnonymously();
        runCallback();
    } catch (const std::exception& e) {
        const std::string message = std::string("Anonymous Login Error: ") + e.what();
        if (Unanswered(e)) UnansweredRequests::Note(message);
        _logger->LogError(message);
        // The exception stops here and the method returns normally. Without an error callback the
        // caller learns of the failure only by asking whether tokens are stored, as AuthService
        // does.
        if (onError) onError(e);
    }
}

// The fail function must throw, because the lines after each check dereference what was found
// missing. It is passed in so that the exception can carry the caller's own request type.
void AuthenticationService::SaveRegistration(const std::shared_ptr<UserResponse>& answer, const std::string& device,
                                             const std::function<void(const std::string&)>& fail) {
    if (!answer || !answer->User) fail(kNoUser);
    if (!answer->Token) fail(kNoToken);
    _logger->Log("Anonymous User registration is successful. Access and refresh tokens are granted for user: ID (" +
                 answer->User->Id.ToString() + ") , Username (" + answer->User->Username.value_or("") + "), " + device);
    // If saving the tokens throws, the user is not saved either.
    _tokenManager->SaveTokenResponse(*answer->Token);
    _userManager->SaveUser(*answer->User);
}

void AuthenticationService::RegisterAnonymously(const RegistrationRequest& request) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'request')");
    const std::string device =
        "DeviceId (" + LogMask::Id(request->DeviceId) + "), VendorAdId (" + LogMask::Id(request->VendorAdId) + ")";
    try {
        auto answer = _apiClientFactory->CreateUserApi()->CreateByDeviceId(request);
        SaveRegistration(answer, device, [&](const std::string& m) -> void { throw UserCreationException(m, request); });
    } catch (const ApiError& e) {
        _logger->LogError("API error during anonymous login: " + std::string(e.what()) + ", status code: " +
                          std::to_string(e.StatusCode) + ", response: " + e.ResponseContent);
        throw;
    }
}

// The same steps for a request that has no advertising id, so the log names the device alone.
void AuthenticationService::RegisterAnonymously(const RegistrationWithoutAdIdsRequest& request) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'request')");
    const std::string device = "DeviceId (" + LogMask::Id(request->DeviceId) + ")";
    try {
        auto answer = _apiClientFactory->CreateUserApi()->CreateByDeviceIdWithoutAdIds(request);
        SaveRegistration(answer, device, [&](const std::string& m) -> void { throw UserCreationException(m, request); });
    } catch (const ApiError& e) {
        _logger->LogError("API error during anonymous login: " + std::string(e.what()) + ", status code: " +
                          std::to_string(e.StatusCode) + ", response: " + e.ResponseContent);
        throw;
    }
}

// Expects the caller to have backed up the current account, as Authentication::LinkSocialUser
// does: a failed swap restores from those backups.
User AuthenticationService::LinkSocialUser(const std::shared_ptr<SocialLoginRequest>& request) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'socialLoginRequest')");
    if (!request->Provider)
        throw std::invalid_argument(
            "SocialLoginRequest.Provider is null, a social login provider is required to link a user. (Parameter "
            "'socialLoginRequest')");
    const auto provider = *request->Provider;
    auto answer = _apiClientFactory->CreateSocialLoginApi()->LinkUser(request);
    // The whole answer is checked before a file is touched, so an incomplete one leaves the stored
    // account as it was.
    if (!answer || !answer->User || !answer->Token)
        throw std::runtime_error("The link was answered without a user or tokens; the stored account is unchanged.");
    // Has to come before the swap, after which CurrentUser is the linked user and no longer this
    // device's earlier one.
    _logger->Log("Current device (DeviceId " + LogMask::Id(_userManager->CurrentUser().DeviceId) + ") is linked with " +
                 WireString(provider) + ".");
    _logger->Log("User linked to: " + LogMask::User(*answer->User) + " with " + WireString(provider));
    _logger->Log("Logging out current user");
    _logger->Log("Saving token and user data of linked user");
    SwapInLinkedAccount(*answer, provider);
    _logger->Log("User and tokens are stored for the " + std::string(WireString(provider)) +
                 " login; later requests use the new access token.");
    // Read back from the user manager, so the caller gets the user as stored, not as answered.
    return _userManager->CurrentUser();
}

// The new files are written beside the live ones first, then renamed over them; a failure on the
// way puts the account from before the link back, so no partial account is left.
void AuthenticationService::SwapInLinkedAccount(const UserResponse& answer, UserManager::Provider provider) {
    auto& storage = *_fileStorage;
    // Held over the swap and the way back, so that code taking the same lock does not meet new
    // tokens beside the old user.
    std::lock_guard lock(storage.Lock());
    const std::string files[] = {TokenManager::TokenDataFileName, UserManager::UserDataFileName,
                                 UserManager::SocialProviderFileName};
    // Both values are read before anything is written. The flag tells a missing file from an empty
    // one, since the two are put back differently.
    const bool hadProvider = storage.Exists(UserManager::SocialProviderFileName);
    const std::string previousProvider = storage.ReadData(UserManager::SocialProviderFileName);
    try {
        storage.WriteData(files[0] + kStaged, _tokenManager->SealedForm(*answer.Token));
        storage.WriteData(files[1] + kStaged, UserManager::UserJson(*answer.User));
        storage.WriteData(files[2] + kStaged, WireString(provider));
        // Each rename stands alone. If the second fails, the token file is already the new one
        // while the user file is still the old one, and the handler below has to undo the first.
        for (const auto& file : files) storage.Replace(file + kStaged, file);
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Saving the linked account failed, the account from before the link is kept: ") +
                          e.what());
        for (const auto& file : files) storage.DeleteFile(file + kStaged);
        _tokenManager->Restore();
        _userManager->Restore();
        // Has its own handler so that a failure here is only logged, and the throw at the end
        // still passes on the error that stopped the swap.
        try {
            if (hadProvider) storage.WriteData(UserManager::SocialProviderFileName, previousProvider);
            else storage.DeleteFile(UserManager::SocialProviderFileName);
        } catch (const std::exception& restore) {
            _logger->LogError(std::string("The provider file could not be put back: ") + restore.what());
        }
        throw;
    }
}

// Only asks the back end; the stored account is not touched.
bool AuthenticationService::IsUserLinked(const std::shared_ptr<SocialLoginRequest>& request) {
    return _apiClientFactory->CreateSocialLoginApi()->SocialUserLinked(request);
}

// Clears the live account first and its backups after it, so UndoLink has no earlier credentials
// to bring back.
void AuthenticationService::Logout() {
    _tokenManager->ClearTokens();
    _userManager->ClearUserData();
    // The backups hold the refresh token of the account just logged out: nothing may restore it.
    _tokenManager->DeleteBackup();
    _userManager->DeleteBackup();
}

}  // namespace kit
