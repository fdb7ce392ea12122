#pragma once
// The user file, the linked provider's file and the default user that stands for none.
#include <memory>
#include <optional>
#include <string>

#include "api/authserver/model/SocialLoginRequest.h"
#include "api/authserver/model/User.h"
#include "kit/backend/FileStorage.h"

namespace kit {

class UserManager {
public:
    static constexpr const char* UserDataFileName = "user.dat";
    static constexpr const char* BackupUserDataFileName = "backupUser.dat";
    static constexpr const char* SocialProviderFileName = "socialProvider.dat";
    using Provider = api::authserver::model::SocialLoginRequest::ProviderEnum;

    UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<ILogger> logger);

    api::authserver::model::User CurrentUser() const;  // the default user when none is stored
    bool HasUser() const { return !CurrentUser().Id.IsEmpty(); }
    void SaveUser(const api::authserver::model::User& user);
    void SaveUserWithSocialProvider(const api::authserver::model::User& user, Provider provider);
    // "GOOGLE", "FACEBOOK", "APPLE" or their numbers 0 to 2; anything else is none.
    std::optional<Provider> GetSocialProvider() const;
    // The same, but a device that never linked (no provider file) is the normal case and says
    // nothing; a file that names no provider is still reported.
    std::optional<Provider> StoredSocialProvider() const;
    void ClearUserData();
    void Backup();   // skips a missing user file
    void Restore();  // skips a missing backup
    void DeleteBackup();

    static std::string UserJson(const api::authserver::model::User& user);
    static api::authserver::model::User CreateDefaultUser();

private:
    api::authserver::model::User DeserializeUserDataWithFallback(const std::string& userDataJson) const;

    std::shared_ptr<FileStorage> _fileStorage;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace kit
