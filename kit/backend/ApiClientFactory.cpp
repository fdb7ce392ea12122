#include "kit/backend/ApiClientFactory.h"

namespace kit {

ApiClientFactory::ApiClientFactory(std::string gameId, std::function<std::string()> accessTokenProvider)
    : _gameId(std::move(gameId)),
      _accessTokenProvider(std::move(accessTokenProvider)),
      _httpClientHandler(std::make_shared<api::HttpClientHandler>()),
      _httpClient(std::make_shared<api::HttpClient>(_httpClientHandler)) {}

// A configuration per API object, with the access token of that moment: a link made after a
// refresh or a registration carries the token it should.
std::shared_ptr<api::authserver::Configuration> ApiClientFactory::GetConfiguration() {
    auto config = std::make_shared<api::authserver::Configuration>();
    config->AddApiKeyPrefix(GameIdKey, _gameId);
    config->AccessToken = _accessTokenProvider();
    std::lock_guard lock(_lock);
    _baseConfiguration = config;
    return config;
}

void ApiClientFactory::ResetConfiguration() {
    std::lock_guard lock(_lock);
    _baseConfiguration.reset();
}

std::shared_ptr<api::authserver::UserRestControllerApi> ApiClientFactory::CreateUserApi() {
    return std::make_shared<api::authserver::UserRestControllerApi>(_httpClient, GetConfiguration(), _httpClientHandler);
}

std::shared_ptr<api::authserver::SocialLoginRestControllerApi> ApiClientFactory::CreateSocialLoginApi() {
    return std::make_shared<api::authserver::SocialLoginRestControllerApi>(_httpClient, GetConfiguration(), _httpClientHandler);
}

}  // namespace kit
