#pragma once
// Auth-server API objects over one shared HTTP connection, each configured with the access token
// of the moment it is made (the last configuration is kept for diagnostics; Reset drops it).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "api/HttpClient.h"
#include "api/authserver/SocialLoginRestControllerApi.h"
#include "api/authserver/UserRestControllerApi.h"

namespace kit {

class ApiClientFactory {
public:
    static constexpr const char* GameIdKey = "X-GAME-ID";

    ApiClientFactory(std::string gameId, std::function<std::string()> accessTokenProvider);

    std::map<std::string, std::string> GetApiKeyPrefix() const { return {{GameIdKey, _gameId}}; }
    std::shared_ptr<api::authserver::UserRestControllerApi> CreateUserApi();
    std::shared_ptr<api::authserver::SocialLoginRestControllerApi> CreateSocialLoginApi();
    void ResetConfiguration();
    const std::string& GameId() const { return _gameId; }

private:
    std::shared_ptr<api::authserver::Configuration> GetConfiguration();

    std::string _gameId;
    std::function<std::string()> _accessTokenProvider;
    std::shared_ptr<api::HttpClientHandler> _httpClientHandler;
    std::shared_ptr<api::HttpClient> _httpClient;
    std::shared_ptr<api::authserver::Configuration> _baseConfiguration;
    std::mutex _lock;
};

}  // namespace kit
