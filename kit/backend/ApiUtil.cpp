#include "kit/backend/ApiUtil.h"

#include <mutex>
#include <stdexcept>

#include "kit/backend/ConsoleLogger.h"

namespace kit {
namespace {

struct State {
    std::mutex lock;
    std::string gameId;
    std::shared_ptr<ILogger> logger = std::make_shared<ConsoleLogger>();
};

State& S() {
    static State state;
    return state;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void ApiUtil::Init(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger) {
    if (gameId.empty()) throw std::invalid_argument("gameId cannot be null or empty (Parameter 'gameId')");
    if (dataDirectory.empty()) throw std::invalid_argument("dataDirectory cannot be null or empty (Parameter 'dataDirectory')");
    std::shared_ptr<ILogger> chosen;
    {
        std::lock_guard lock(S().lock);
        S().gameId = gameId;
        if (logger) S().logger = std::move(logger);
        chosen = S().logger;
    }
    kit::Authentication::Init(gameId, dataDirectory, chosen);
    IpCheckService::Instance().SetLogger(chosen);
}

std::shared_ptr<kit::Authentication> ApiUtil::Authentication() { return kit::Authentication::Instance(); }

const std::string& ApiUtil::GameId() { return S().gameId; }

std::shared_ptr<ILogger> ApiUtil::Logger() {
    std::lock_guard lock(S().lock);
    return S().logger;
}

std::map<std::string, std::string> ApiUtil::GetApiKeyPrefix() { return kit::Authentication::GetApiKeyPrefix(); }

template <class Config>
std::shared_ptr<Config> ApiUtil::Standard() {
    auto config = std::make_shared<Config>();
    config->AccessToken = kit::Authentication::TokenProvider()();
    for (const auto& [key, value] : GetApiKeyPrefix()) config->AddApiKeyPrefix(key, value);
    return config;
}

std::shared_ptr<api::gameapi::Configuration> ApiUtil::GameApiConfiguration() { return Standard<api::gameapi::Configuration>(); }

std::shared_ptr<api::authserver::UserRestControllerApi> ApiUtil::UserApi() {
    return std::make_shared<api::authserver::UserRestControllerApi>(Standard<api::authserver::Configuration>());
}
std::shared_ptr<api::gameapi::WalletRestControllerApi> ApiUtil::WalletApi() {
    return std::make_shared<api::gameapi::WalletRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::UserTagRestControllerApi> ApiUtil::UserTagApi() {
    return std::make_shared<api::gameapi::UserTagRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::SessionRestControllerApi> ApiUtil::SessionApi() {
    return std::make_shared<api::gameapi::SessionRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::EventLogRestControllerApi> ApiUtil::EventLogApi() {
    return std::make_shared<api::gameapi::EventLogRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::QATestObservabilityApi> ApiUtil::TestObservabilityApi() {
    return std::make_shared<api::gameapi::QATestObservabilityApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::DeletionRequestsApi> ApiUtil::DeletionRequestApi() {
    return std::make_shared<api::gameapi::DeletionRequestsApi>(GameApiConfiguration());
}
std::shared_ptr<api::levelapi::ProgressLogRestControllerV2Api> ApiUtil::ProgressLogApi() {
    return std::make_shared<api::levelapi::ProgressLogRestControllerV2Api>(Standard<api::levelapi::Configuration>());
}
std::shared_ptr<api::crosspromo::CrossPromotionRestControllerV2Api> ApiUtil::CrossPromotionApi() {
    return std::make_shared<api::crosspromo::CrossPromotionRestControllerV2Api>(Standard<api::crosspromo::Configuration>());
}

std::shared_ptr<api::gameapi::GameSettingsApi> ApiUtil::GameSettingsApi(const std::string& buildKey) {
    const std::string key = Trim(buildKey);
    if (key.empty()) throw std::invalid_argument("A build key is required for the Game Settings API. (Parameter 'buildKey')");
    auto config = std::make_shared<api::gameapi::Configuration>();
    config->AddApiKey(BuildKeyHeader, key);
    return std::make_shared<api::gameapi::GameSettingsApi>(config);
}

void ApiUtil::ResetForTests() {
    kit::Authentication::ResetForTests();
    std::lock_guard lock(S().lock);
    S().gameId.clear();
    S().logger = std::make_shared<ConsoleLogger>();
}

}  // namespace kit
