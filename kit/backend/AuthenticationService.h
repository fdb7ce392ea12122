#pragma once
// The account operations behind Authentication: start-up authentication, anonymous registration,
// the social link (new files staged, then swapped in, the backups put back on any failure) and
// logout.
#include <functional>
#include <memory>
#include <string>

#include "api/authserver/model/SocialLoginRequest.h"
#include "api/authserver/model/User.h"
#include "api/authserver/model/UserRegistrationRequest.h"
#include "api/authserver/model/UserRegistrationWithoutAdIdsRequest.h"
#include "api/authserver/model/UserResponse.h"
#include "kit/backend/ApiClientFactory.h"
#include "kit/backend/TokenManager.h"
#include "kit/backend/UserManager.h"

namespace kit {

class AuthenticationService {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::exception&)>;
    using RegistrationRequest = std::shared_ptr<api::authserver::model::UserRegistrationRequest>;
    using RegistrationWithoutAdIdsRequest = std::shared_ptr<api::authserver::model::UserRegistrationWithoutAdIdsRequest>;

    // The lock file of the account's files, in their folder, held while they are checked and made.
    static constexpr const char* SessionLockFileName = "session.lock";

    AuthenticationService(std::shared_ptr<ILogger> logger, std::shared_ptr<FileStorage> fileStorage,
                          std::shared_ptr<TokenManager> tokenManager, std::shared_ptr<UserManager> userManager,
                          std::shared_ptr<ApiClientFactory> apiClientFactory);

    // Refreshes or registers until a valid access token is stored. A failed registration calls
    // onError and fails, so that the caller's retry policy can try again.
    void EnsureAuthenticated(const RegistrationRequest& request, const Callback& callback, const ErrorCallback& onError);
    void EnsureAuthenticated(const RegistrationWithoutAdIdsRequest& request, const Callback& callback,
                             const ErrorCallback& onError);
    void RegisterAnonymously(const RegistrationRequest& request);
    void RegisterAnonymously(const RegistrationWithoutAdIdsRequest& request);

    api::authserver::model::User LinkSocialUser(const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request);
    bool IsUserLinked(const std::shared_ptr<api::authserver::model::SocialLoginRequest>& request);
    void Logout();

private:
    void EnsureAuthenticated(const std::string& deviceId, const std::function<void()>& registerAnonymously,
                             const Callback& callback, const ErrorCallback& onError);
    void SaveRegistration(const std::shared_ptr<api::authserver::model::UserResponse>& answer, const std::string& device,
                          const std::function<void(const std::string&)>& fail);
    void SwapInLinkedAccount(const api::authserver::model::UserResponse& answer, UserManager::Provider provider);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<FileStorage> _fileStorage;
    std::shared_ptr<TokenManager> _tokenManager;
    std::shared_ptr<UserManager> _userManager;
    std::shared_ptr<ApiClientFactory> _apiClientFactory;
};

}  // namespace kit
