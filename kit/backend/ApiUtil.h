#pragma once
// The kit's way to the back end: set up once with the game id and the data folder, then hands
// out a new API object per call whose configuration carries the access token of that moment and
// the game id header. Clients of later work are added here as they come.
#include <memory>
#include <string>

#include "api/authserver/UserRestControllerApi.h"
#include "api/crosspromo/CrossPromotionRestControllerV2Api.h"
#include "api/gameapi/DeletionRequestsApi.h"
#include "api/gameapi/EventLogRestControllerApi.h"
#include "api/gameapi/GameSettingsApi.h"
#include "api/gameapi/QATestObservabilityApi.h"
#include "api/gameapi/SessionRestControllerApi.h"
#include "api/gameapi/UserTagRestControllerApi.h"
#include "api/gameapi/WalletRestControllerApi.h"
#include "api/levelapi/ProgressLogRestControllerV2Api.h"
#include "kit/backend/Authentication.h"
#include "kit/backend/IpCheckService.h"

namespace kit {

class ApiUtil {
public:
    static constexpr const char* BuildKeyHeader = "X-BUILD-KEY";

    static void Init(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger);
    static std::shared_ptr<kit::Authentication> Authentication();
    static const std::string& GameId();
    static std::shared_ptr<ILogger> Logger();
    static std::map<std::string, std::string> GetApiKeyPrefix();

    static std::shared_ptr<api::gameapi::Configuration> GameApiConfiguration();
    static std::shared_ptr<api::authserver::UserRestControllerApi> UserApi();
    static std::shared_ptr<api::gameapi::WalletRestControllerApi> WalletApi();
    static std::shared_ptr<api::gameapi::UserTagRestControllerApi> UserTagApi();
    static std::shared_ptr<api::gameapi::SessionRestControllerApi> SessionApi();
    static std::shared_ptr<api::gameapi::EventLogRestControllerApi> EventLogApi();
    static std::shared_ptr<api::gameapi::QATestObservabilityApi> TestObservabilityApi();
    static std::shared_ptr<api::gameapi::DeletionRequestsApi> DeletionRequestApi();
    static std::shared_ptr<api::levelapi::ProgressLogRestControllerV2Api> ProgressLogApi();
    static std::shared_ptr<api::crosspromo::CrossPromotionRestControllerV2Api> CrossPromotionApi();
    // Authorised by the build key alone (trimmed): no access token, no game id.
    static std::shared_ptr<api::gameapi::GameSettingsApi> GameSettingsApi(const std::string& buildKey);
    static IpCheckService& IpCheckApi() { return IpCheckService::Instance(); }

    static void ResetForTests();

private:
    template <class Config>
    static std::shared_ptr<Config> Standard();
};

}  // namespace kit
