#pragma once
// The token file: read afresh on every use, sealed at rest by the key store, refreshed when the
// access token has expired. A refresh is single-flight: callers that find the token they hold
// already replaced take the new one instead of refreshing again.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "api/authserver/TokenControllerApi.h"
#include "api/authserver/model/TokenResponse.h"
#include "kit/backend/FileStorage.h"
#include "kit/backend/TokenData.h"

namespace kit {

class TokenManager {
public:
    static constexpr const char* TokenDataFileName = "tokenData.dat";
    static constexpr const char* BackupTokenDataFileName = "backupTokenData.dat";
    static constexpr const char* KeyAlias = "zelvo_token_key";

    using TokenApiProvider = std::function<std::shared_ptr<api::authserver::TokenControllerApi>()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<ILogger> logger, TokenApiProvider tokenApiProvider);

    TokenData Tokens() const;
    std::string AccessToken() const { return Tokens().AccessToken; }
    bool IsAuthenticated() const { return !AccessToken().empty(); }
    void SaveTokenResponse(const api::authserver::model::TokenResponse& tokenResponse);
    // The sealed text of a token response, for callers that stage the file themselves.
    std::string SealedForm(const api::authserver::model::TokenResponse& tokenResponse) const;

    bool IsTokenExpired() const;
    static bool IsTokenExpired(std::chrono::system_clock::time_point dateTime, const std::string& token);
    bool IsRefreshTokenExpired() const;

    // Refreshes an expired access token; a failure deletes the token file and passes on.
    void EnsureValidToken();
    void RefreshTokens();
    // Refreshes unless the stored access token is no longer `stale` (someone refreshed meanwhile).
    void RefreshIfStill(const std::string& stale);

    void ClearTokens();
    void Backup();   // skips a missing token file
    void Restore();  // skips a missing backup
    void DeleteBackup();

    void SetClock(Clock clock) { _clock = std::move(clock); }

private:
    std::string TokenDataJsonString() const;

    std::shared_ptr<FileStorage> _fileStorage;
    std::shared_ptr<ILogger> _logger;
    TokenApiProvider _tokenApiProvider;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
    std::mutex _refreshLock;
};

}  // namespace kit
