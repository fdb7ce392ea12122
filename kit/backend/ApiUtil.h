#pragma once
// The kit's way to the back end: set up once with the game id and the data folder, then hands
// out a new API object per call whose configuration carries the access token of that moment and
// the game id header. Clients of later work are added here as they come.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/RestClient.h"
#include "api/adeventapi/AdEventRestControllerApi.h"
#include "api/authserver/UserRestControllerApi.h"
#include "api/configapi/BuildInfoRestControllerApi.h"
#include "api/configapi/GameConfigRestControllerApi.h"
#include "api/configapi/LibraryVersionRestControllerApi.h"
#include "api/configapi/ProfilerLogRestControllerApi.h"
#include "api/crosspromo/CrossPromotionRestControllerV2Api.h"
#include "api/externaleventapi/ExternalEventRestControllerApi.h"
#include "api/gameapi/DeletionRequestsApi.h"
#include "api/gameapi/EventLogRestControllerApi.h"
#include "api/gameapi/GameSettingsApi.h"
#include "api/gameapi/HelpInventoryRestControllerApi.h"
#include "api/gameapi/HelpRestControllerApi.h"
#include "api/gameapi/MemberRestControllerApi.h"
#include "api/gameapi/MessageRestControllerApi.h"
#include "api/gameapi/ParticipationRestControllerApi.h"
#include "api/gameapi/QATestObservabilityApi.h"
#include "api/gameapi/RewardRestControllerApi.h"
#include "api/gameapi/RoomRestControllerApi.h"
#include "api/gameapi/SessionRestControllerApi.h"
#include "api/gameapi/TeamRestControllerApi.h"
#include "api/gameapi/TournamentRestControllerApi.h"
#include "api/gameapi/UserTagRestControllerApi.h"
#include "api/gameapi/WalletRestControllerApi.h"
#include "api/leaderboardapi/LeaderboardRestControllerApi.h"
#include "api/leaderboardapi/RankingRestControllerApi.h"
#include "api/leaderboardapi/ScoreRestControllerApi.h"
#include "api/levelapi/ProgressLogRestControllerV2Api.h"
#include "api/profanityapi/ProfanityCheckApi.h"
#include "api/profileapi/ProfileRestControllerApi.h"
#include "api/tournamentapi/TournamentRestControllerApi.h"
#include "kit/backend/Authentication.h"
#include "kit/backend/IpCheckService.h"
#include "kit/backend/RewardOfferRecords.h"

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

    // Clients of the profile, configuration, tournament, leaderboard, event and team services.
    static std::shared_ptr<api::profileapi::ProfileRestControllerApi> ProfileApi();
    static std::shared_ptr<api::configapi::ProfilerLogRestControllerApi> ProfilerApi();
    static std::shared_ptr<api::configapi::GameConfigRestControllerApi> GameConfigApi();  // game id only, no token
    static std::shared_ptr<api::configapi::BuildInfoRestControllerApi> BuildInfoApi();
    static std::shared_ptr<api::configapi::LibraryVersionRestControllerApi> LibraryVersionApi();  // no token, no game id
    static std::shared_ptr<api::tournamentapi::TournamentRestControllerApi> TournamentApi();
    static std::shared_ptr<api::leaderboardapi::LeaderboardRestControllerApi> LeaderboardApi();
    static std::shared_ptr<api::leaderboardapi::RankingRestControllerApi> RankingApi();
    static std::shared_ptr<api::leaderboardapi::ScoreRestControllerApi> ScoresApi();
    static std::shared_ptr<api::externaleventapi::ExternalEventRestControllerApi> ExternalEventApi();
    static std::shared_ptr<api::adeventapi::AdEventRestControllerApi> AdEventApi();
    static std::shared_ptr<api::gameapi::TeamRestControllerApi> TeamApi();
    static std::shared_ptr<api::gameapi::TournamentRestControllerApi> TeamTournamentApi();
    static std::shared_ptr<api::gameapi::ParticipationRestControllerApi> TeamParticipationApi();
    static std::shared_ptr<api::gameapi::MemberRestControllerApi> TeamMemberApi();
    static std::shared_ptr<api::gameapi::HelpRestControllerApi> TeamHelpApi();
    static std::shared_ptr<api::gameapi::HelpInventoryRestControllerApi> TeamHelpInventoryApi();
    static std::shared_ptr<api::gameapi::RewardRestControllerApi> TeamRewardApi();
    static std::shared_ptr<api::gameapi::RoomRestControllerApi> MessageRoomApi();
    static std::shared_ptr<api::gameapi::MessageRestControllerApi> MessageApi();
    // One profanity client for the process, with no token and no game id.
    static api::profanityapi::ProfanityCheckApi& ProfanityApi();

    // The tournament-notification socket: its address names the game alone, and the access token
    // goes in the handshake's headers, never in an address that proxies and logs keep.
    static std::string TournamentApiWebSocketUrl();
    static std::vector<std::pair<std::string, std::string>> TournamentApiWebSocketHeaders();

    // The reward-offer service, through one shared plain REST connection.
    static std::string GetClaimOfferUrl();  // throws when no account is stored
    static std::future<bool> PartnerOfferExistsAsync(const std::string& gameId = {});
    static std::future<std::vector<std::shared_ptr<OfferClaimSummary>>> GetOfferClaimSummaryAsync(const std::string& offerSpecId);
    static std::future<std::vector<std::shared_ptr<OfferClaimSummary>>> GetOfferClaimSummaryAsync();
    static std::future<std::optional<api::Guid>> GetOfferIdByAppAndDeviceAsync(const std::string& appId, const std::string& deviceId);
    static std::shared_ptr<api::RestClient> RewardRestClient();

    static void ResetForTests();

private:
    template <class Config>
    static std::shared_ptr<Config> Standard();
};

}  // namespace kit
