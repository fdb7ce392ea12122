#include "kit/backend/TokenManager.h"

#include <stdexcept>

#include "platform/SecureKeyStore.h"

namespace kit {

TokenManager::TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<ILogger> logger,
                           TokenApiProvider tokenApiProvider)
    : _fileStorage(std::move(fileStorage)), _logger(std::move(logger)), _tokenApiProvider(std::move(tokenApiProvider)) {}

std::string TokenManager::TokenDataJsonString() const {
    std::string stored = _fileStorage->ReadData(TokenDataFileName);
    if (!platform::SecureKeyStore::IsSealed(stored)) return stored;  // the plain form of earlier versions
    auto plain = platform::SecureKeyStore::Open(KeyAlias, stored);
    if (!plain)
        throw std::runtime_error(
            "the token file is not sealed by this device's key (a key file moved aside is told by the key store); the "
            "stored account is reached again by signing in, an anonymous one is registered anew");
    return *plain;
}

TokenData TokenManager::Tokens() const {
    try {
        const std::string json = TokenDataJsonString();
        if (json.empty()) return {};
        return TokenData::FromJson(json);
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Failed to deserialize token data: ") + e.what());
        return {};
    }
}

std::string TokenManager::SealedForm(const api::authserver::model::TokenResponse& tokenResponse) const {
    TokenData data;
    data.AccessToken = tokenResponse.AccessToken.value_or("");
    data.RefreshToken = tokenResponse.RefreshToken.value_or("");
    return platform::SecureKeyStore::Seal(KeyAlias, data.ToJson());
}

void TokenManager::SaveTokenResponse(const api::authserver::model::TokenResponse& tokenResponse) {
    _fileStorage->WriteData(TokenDataFileName, SealedForm(tokenResponse));
    _logger->Log("TokenData is persisted successfully.");
}

bool TokenManager::IsTokenExpired(std::chrono::system_clock::time_point dateTime, const std::string& token) {
    return token.empty() || TokenData::IsExpired(dateTime, token);
}

bool TokenManager::IsTokenExpired() const { return IsTokenExpired(_clock(), AccessToken()); }

bool TokenManager::IsRefreshTokenExpired() const { return IsTokenExpired(_clock(), Tokens().RefreshToken); }

void TokenManager::EnsureValidToken() {
    try {
        if (!IsAuthenticated() || !IsTokenExpired()) return;
        _logger->LogWarning("Access Token expired, refreshing...");
        RefreshIfStill(AccessToken());
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Failed to ensure valid token: ") + e.what());
        ClearTokens();
        throw;
    }
}

void TokenManager::RefreshTokens() {
    const std::string refreshToken = Tokens().RefreshToken;
    if (refreshToken.empty()) throw std::logic_error("No refresh token available");
    try {
        auto api = _tokenApiProvider();
        auto answer = api->GrantTokenByRefreshToken(refreshToken);
        if (!answer) throw std::runtime_error("the refresh was answered without tokens");
        SaveTokenResponse(*answer);
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Failed to refresh tokens: ") + e.what());
        ClearTokens();
        throw;
    }
}

void TokenManager::RefreshIfStill(const std::string& stale) {
    std::lock_guard lock(_refreshLock);
    const std::string current = AccessToken();
    if (current != stale && !IsTokenExpired(_clock(), current)) return;  // refreshed meanwhile
    RefreshTokens();
}

void TokenManager::ClearTokens() { _fileStorage->DeleteFile(TokenDataFileName); }

void TokenManager::Backup() {
    std::lock_guard lock(_fileStorage->Lock());
    if (_fileStorage->Exists(TokenDataFileName)) _fileStorage->Copy(TokenDataFileName, BackupTokenDataFileName);
    else _fileStorage->DeleteFile(BackupTokenDataFileName);  // a backup of no file is no file
}

void TokenManager::Restore() {
    std::lock_guard lock(_fileStorage->Lock());
    if (_fileStorage->Exists(BackupTokenDataFileName)) _fileStorage->Copy(BackupTokenDataFileName, TokenDataFileName);
    else _fileStorage->DeleteFile(TokenDataFileName);
}

void TokenManager::DeleteBackup() { _fileStorage->DeleteFile(BackupTokenDataFileName); }

}  // namespace kit
