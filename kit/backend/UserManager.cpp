#include "kit/backend/UserManager.h"

#include "api/CustomJsonCodec.h"
#include "api/JsonTree.h"

namespace kit {

using api::authserver::model::User;

UserManager::UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<ILogger> logger)
    : _fileStorage(std::move(fileStorage)), _logger(std::move(logger)) {}

User UserManager::CreateDefaultUser() { return User(api::Guid(), "username", "user-device-id", "user-vendor-ad-id"); }

std::string UserManager::UserJson(const User& user) { return api::CustomJsonCodec::Serialize(std::make_shared<User>(user)); }

User UserManager::DeserializeUserDataWithFallback(const std::string& userDataJson) const {
    if (userDataJson.empty()) {
        _logger->Log("User data not found, returning default user.");
        return CreateDefaultUser();
    }
    std::shared_ptr<User> user;
    try {
        auto tree = api::jsontree::Parse(userDataJson);
        if (tree.is_null()) {
            _logger->LogWarning("Deserialized user is null, returning default user.");
            return CreateDefaultUser();
        }
        user = User::ReadJson(tree);
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Failed to deserialize user data: ") + e.what());
        return CreateDefaultUser();
    }
    return *user;
}

User UserManager::CurrentUser() const {
    try {
        return DeserializeUserDataWithFallback(_fileStorage->ReadData(UserDataFileName));
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Unexpected error getting user data: ") + e.what());
        return CreateDefaultUser();
    }
}

void UserManager::SaveUser(const User& user) { _fileStorage->WriteData(UserDataFileName, UserJson(user)); }

void UserManager::SaveUserWithSocialProvider(const User& user, Provider provider) {
    SaveUser(user);
    _fileStorage->WriteData(SocialProviderFileName, WireString(provider));
}

std::optional<UserManager::Provider> UserManager::GetSocialProvider() const {
    const std::string text = _fileStorage->ReadData(SocialProviderFileName);
    for (Provider p : {Provider::GOOGLE, Provider::FACEBOOK, Provider::APPLE})
        if (text == WireString(p) || text == std::to_string(static_cast<int>(p))) return p;
    _logger->LogWarning("Unexpected error getting user data: " +
                        (text.empty() ? std::string("no provider is stored") : "'" + text + "' names no provider"));
    return std::nullopt;
}

std::optional<UserManager::Provider> UserManager::StoredSocialProvider() const {
    if (!_fileStorage->Exists(SocialProviderFileName)) return std::nullopt;
    return GetSocialProvider();
}

void UserManager::ClearUserData() {
    std::lock_guard lock(_fileStorage->Lock());
    _fileStorage->DeleteFile(UserDataFileName);
    _fileStorage->DeleteFile(SocialProviderFileName);
}

void UserManager::Backup() {
    std::lock_guard lock(_fileStorage->Lock());
    if (_fileStorage->Exists(UserDataFileName)) _fileStorage->Copy(UserDataFileName, BackupUserDataFileName);
    else _fileStorage->DeleteFile(BackupUserDataFileName);
}

void UserManager::Restore() {
    std::lock_guard lock(_fileStorage->Lock());
    if (_fileStorage->Exists(BackupUserDataFileName)) _fileStorage->Copy(BackupUserDataFileName, UserDataFileName);
    else _fileStorage->DeleteFile(UserDataFileName);
}

void UserManager::DeleteBackup() { _fileStorage->DeleteFile(BackupUserDataFileName); }

}  // namespace kit
