/*
 * Static entry point to the back end: it builds API clients for the individual services and runs
 * the reward-offer calls itself. Init stores the game id and logger and starts Authentication,
 * which then supplies the token and key prefixes that Standard copies into each new configuration.
 * Reward offers go through one cached RestClient instead, with ids parsed and the user looked up
 * before a request is sent. Init must come first, because the game id, the token and the reward
 * client depend on it.
 */
#include "kit/backend/ApiUtil.h"

#include <mutex>
#include <stdexcept>

#include "api/Async.h"
#include "api/ClientUtils.h"
#include "api/Errors.h"
#include "kit/backend/ConsoleLogger.h"
#include "kit/backend/IDefaults.h"

namespace kit {
namespace {

// The lock is not recursive, so code holding it must not call Logger() or RewardRestClient(),
// which take it themselves. The logger starts as a ConsoleLogger, so there is one to return even
// before Init.
struct ApiUtilState {
    std::mutex lock;
    std::string gameId;
    std::shared_ptr<ILogger> logger = std::make_shared<ConsoleLogger>();
    std::shared_ptr<api::RestClient> rewardRestClient;  // made on first use
};

ApiUtilState& apiUtilState() {
    static ApiUtilState state;
    return state;
}

// Works on spaces, tabs and line breaks. For " \tab \n" the first kept index is 2 and the last is
// 3, so the length is 3 - 2 + 1 = 2 and the result is "ab". Blank text returns early, because
// substr would throw for a start of npos.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Turns a parse exception into an empty result, so each caller can raise an error that names its
// own argument, or treat the text as no id.
std::optional<api::Guid> ParseGuid(const std::string& text) {
    try {
        return api::Guid::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The stored account's user, for the offer operations that name the player.
api::authserver::model::User RequireUser(const char* failure) {
    // Holds the shared pointer in a local so the instance stays alive while its user is copied
    // out. The caller supplies the message, which tells the player-facing operation that failed.
    auto auth = kit::Authentication::Instance();
    if (!auth || !auth->HasUser()) throw api::InvalidOperationError(failure);
    return auth->User();
}

// Has no leading "?", so the caller adds it. A user without a device id still yields the
// parameter, with an empty value: "deviceId=&partnerUserId=...".
std::string PartnerQuery(const api::authserver::model::User& user) {
    return "deviceId=" + api::ClientUtils::EscapeDataString(user.DeviceId.value_or("")) +
           "&partnerUserId=" + user.Id.ToString();
}

using Summaries = std::vector<std::shared_ptr<OfferClaimSummary>>;

// A null answer becomes an empty list, so callers need no null check on the vector itself.
Summaries SummariesFrom(const std::shared_ptr<Summaries>& answer) { return answer ? *answer : Summaries(); }

}  // namespace

// Both arguments are checked before any state changes, so a rejected call leaves the earlier setup
// intact. A null logger keeps the one already in place.
void ApiUtil::Init(const std::string& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger) {
    if (gameId.empty()) throw std::invalid_argument("gameId cannot be null or empty (Parameter 'gameId')");
    if (dataDirectory.empty()) throw std::invalid_argument("dataDirectory cannot be null or empty (Parameter 'dataDirectory')");
    std::shared_ptr<ILogger> chosen;
    {
        std::lock_guard lock(apiUtilState().lock);
        apiUtilState().gameId = gameId;
        if (logger) apiUtilState().logger = std::move(logger);
        // Copied out so that Authentication and IpCheckService are set up after the lock is
        // released; holding it there would deadlock if either called back into Logger().
        chosen = apiUtilState().logger;
    }
    kit::Authentication::Init(gameId, dataDirectory, chosen);
    IpCheckService::Instance().SetLogger(chosen);
}

std::shared_ptr<kit::Authentication> ApiUtil::Authentication() { return kit::Authentication::Instance(); }

const std::string& ApiUtil::GameId() { return apiUtilState().gameId; }

std::shared_ptr<ILogger> ApiUtil::Logger() {
    std::lock_guard lock(apiUtilState().lock);
    return apiUtilState().logger;
}

std::map<std::string, std::string> ApiUtil::GetApiKeyPrefix() { return kit::Authentication::GetApiKeyPrefix(); }

// Takes the token at the moment of the call and stores it as a plain value. A client built from
// this configuration does not pick up a later token by itself, so request a new client after a
// login or refresh.
template <class Config>
std::shared_ptr<Config> ApiUtil::Standard() {
    auto config = std::make_shared<Config>();
    config->AccessToken = kit::Authentication::TokenProvider()();
    for (const auto& [key, value] : GetApiKeyPrefix()) config->AddApiKeyPrefix(key, value);
    return config;
}

// Shared by the game API clients below; each call builds a fresh configuration, so changing one
// client's settings does not affect another.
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

// Authorized by the build key alone: neither the access token nor the game id prefix is added, so
// it does not depend on a login. Surrounding whitespace is removed from the key, and a blank key
// is refused before a client is made.
std::shared_ptr<api::gameapi::GameSettingsApi> ApiUtil::GameSettingsApi(const std::string& buildKey) {
    const std::string key = Trim(buildKey);
    if (key.empty()) throw std::invalid_argument("A build key is required for the Game Settings API. (Parameter 'buildKey')");
    auto config = std::make_shared<api::gameapi::Configuration>();
    config->AddApiKey(BuildKeyHeader, key);
    return std::make_shared<api::gameapi::GameSettingsApi>(config);
}

// --- Clients of the profile, configuration, tournament, leaderboard, event and team services ---

std::shared_ptr<api::profileapi::ProfileRestControllerApi> ApiUtil::ProfileApi() {
    return std::make_shared<api::profileapi::ProfileRestControllerApi>(Standard<api::profileapi::Configuration>());
}
std::shared_ptr<api::configapi::ProfilerLogRestControllerApi> ApiUtil::ProfilerApi() {
    return std::make_shared<api::configapi::ProfilerLogRestControllerApi>(Standard<api::configapi::Configuration>());
}
// Carries the key prefixes but deliberately no token lookup, unlike the clients built with
// Standard, so the configuration can be requested before a user is signed in.
std::shared_ptr<api::configapi::GameConfigRestControllerApi> ApiUtil::GameConfigApi() {
    auto config = std::make_shared<api::configapi::Configuration>();
    for (const auto& [key, value] : GetApiKeyPrefix()) config->AddApiKeyPrefix(key, value);
    return std::make_shared<api::configapi::GameConfigRestControllerApi>(config);
}
std::shared_ptr<api::configapi::BuildInfoRestControllerApi> ApiUtil::BuildInfoApi() {
    return std::make_shared<api::configapi::BuildInfoRestControllerApi>(Standard<api::configapi::Configuration>());
}
// Uses the client's default configuration, with neither token nor game id added here.
std::shared_ptr<api::configapi::LibraryVersionRestControllerApi> ApiUtil::LibraryVersionApi() {
    return std::make_shared<api::configapi::LibraryVersionRestControllerApi>();
}
std::shared_ptr<api::tournamentapi::TournamentRestControllerApi> ApiUtil::TournamentApi() {
    return std::make_shared<api::tournamentapi::TournamentRestControllerApi>(Standard<api::tournamentapi::Configuration>());
}
std::shared_ptr<api::leaderboardapi::LeaderboardRestControllerApi> ApiUtil::LeaderboardApi() {
    return std::make_shared<api::leaderboardapi::LeaderboardRestControllerApi>(Standard<api::leaderboardapi::Configuration>());
}
// Ranking and score clients use the leaderboard configuration type, as they belong to the same
// API.
std::shared_ptr<api::leaderboardapi::RankingRestControllerApi> ApiUtil::RankingApi() {
    return std::make_shared<api::leaderboardapi::RankingRestControllerApi>(Standard<api::leaderboardapi::Configuration>());
}
std::shared_ptr<api::leaderboardapi::ScoreRestControllerApi> ApiUtil::ScoresApi() {
    return std::make_shared<api::leaderboardapi::ScoreRestControllerApi>(Standard<api::leaderboardapi::Configuration>());
}
std::shared_ptr<api::externaleventapi::ExternalEventRestControllerApi> ApiUtil::ExternalEventApi() {
    return std::make_shared<api::externaleventapi::ExternalEventRestControllerApi>(
        Standard<api::externaleventapi::Configuration>());
}
std::shared_ptr<api::adeventapi::AdEventRestControllerApi> ApiUtil::AdEventApi() {
    return std::make_shared<api::adeventapi::AdEventRestControllerApi>(Standard<api::adeventapi::Configuration>());
}
std::shared_ptr<api::gameapi::TeamRestControllerApi> ApiUtil::TeamApi() {
    return std::make_shared<api::gameapi::TeamRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::TournamentRestControllerApi> ApiUtil::TeamTournamentApi() {
    return std::make_shared<api::gameapi::TournamentRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::ParticipationRestControllerApi> ApiUtil::TeamParticipationApi() {
    return std::make_shared<api::gameapi::ParticipationRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::MemberRestControllerApi> ApiUtil::TeamMemberApi() {
    return std::make_shared<api::gameapi::MemberRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::HelpRestControllerApi> ApiUtil::TeamHelpApi() {
    return std::make_shared<api::gameapi::HelpRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::HelpInventoryRestControllerApi> ApiUtil::TeamHelpInventoryApi() {
    return std::make_shared<api::gameapi::HelpInventoryRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::RewardRestControllerApi> ApiUtil::TeamRewardApi() {
    return std::make_shared<api::gameapi::RewardRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::RoomRestControllerApi> ApiUtil::MessageRoomApi() {
    return std::make_shared<api::gameapi::RoomRestControllerApi>(GameApiConfiguration());
}
std::shared_ptr<api::gameapi::MessageRestControllerApi> ApiUtil::MessageApi() {
    return std::make_shared<api::gameapi::MessageRestControllerApi>(GameApiConfiguration());
}
// The one client here that is kept: a single instance is created on first use and returned by
// reference, so its state is shared between callers.
api::profanityapi::ProfanityCheckApi& ApiUtil::ProfanityApi() {
    static api::profanityapi::ProfanityCheckApi api;
    return api;
}

// --- Tournament notifications ---

std::string ApiUtil::TournamentApiWebSocketUrl() {
    // The game id is escaped because it becomes a query value; characters such as "&" would
    // otherwise split the query.
    return "wss://" + IDefaults::TournamentNotificationApiUrl() + "/ws?gameId=" + api::ClientUtils::EscapeDataString(GameId());
}

std::vector<std::pair<std::string, std::string>> ApiUtil::TournamentApiWebSocketHeaders() {
    const std::string token = kit::Authentication::TokenProvider()();
    // Without a token the list is empty, rather than holding an Authorization header with nothing
    // after "Bearer".
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

// --- Reward offers ---

std::shared_ptr<api::RestClient> ApiUtil::RewardRestClient() {
    std::lock_guard lock(apiUtilState().lock);
    if (!apiUtilState().rewardRestClient)
        apiUtilState().rewardRestClient =
            std::make_shared<api::RestClient>(IDefaults::RewardApiUrl, "", apiUtilState().gameId, true);
    return apiUtilState().rewardRestClient;
}

// Only builds the address and sends nothing. Throws when no user is stored, since the query has to
// name the player.
std::string ApiUtil::GetClaimOfferUrl() {
    const auto user = RequireUser("Authentication failed. Please authenticate before making a claim.");
    return IDefaults::RewardApiUrl + "/offer-claims/create/" + GameId() + "?" + PartnerQuery(user);
}

// A blank argument falls back to the id given to Init. If that is blank too, the error concerns
// setup; text that is not a GUID gives an argument error instead. No user is needed.
std::future<bool> ApiUtil::PartnerOfferExistsAsync(const std::string& gameId) {
    // The id is captured by value because the caller's string may be gone when the task runs.
    return api::RunAsync([gameId] {
        std::string id = Trim(gameId);
        if (id.empty()) id = GameId();
        if (id.empty()) throw api::InvalidOperationError("No game id. Call ApiUtil.Init first, or pass the game id explicitly.");
        const auto game = ParseGuid(id);
        if (!game) throw api::ArgumentError("'" + id + "' is not a valid game id.", "gameId");
        // The parsed GUID is written back into the path rather than the raw text, so only
        // well-formed ids reach the address. The get() blocks inside the task, not in the caller.
        return RewardRestClient()->GetAsync<bool>("/offer-specs/partner-offer-spec-exist/" + game->ToString()).get();
    });
}

// Claims for one offer spec. The id is checked before the user, so a malformed id is reported even
// when nobody is signed in. The query names only the user, without the device.
std::future<std::vector<std::shared_ptr<OfferClaimSummary>>> ApiUtil::GetOfferClaimSummaryAsync(const std::string& offerSpecId) {
    return api::RunAsync([offerSpecId] {
        const auto spec = ParseGuid(offerSpecId);
        if (!spec) throw api::ArgumentError("'" + offerSpecId + "' is not a valid offer spec id.", "offerSpecId");
        const auto user = RequireUser("Authentication failed. Please authenticate before requesting an offer claim summary.");
        const std::string endpoint = "/offer-claims/summary/" + spec->ToString() + "?partnerUserId=" + user.Id.ToString();
        return SummariesFrom(RewardRestClient()->GetAsync<std::shared_ptr<Summaries>>(endpoint).get());
    });
}

// Covers the whole game instead of one spec, and sends the device id as well through PartnerQuery.
// The id comes from Init, so a bad one is reported as a setup error, not as a bad argument.
std::future<std::vector<std::shared_ptr<OfferClaimSummary>>> ApiUtil::GetOfferClaimSummaryAsync() {
    return api::RunAsync([] {
        const auto game = ParseGuid(GameId());
        if (!game)
            throw api::InvalidOperationError(
                "No valid game id. Call ApiUtil.Init with the game's id before requesting an offer claim summary.");
        const auto user = RequireUser("Authentication failed. Please authenticate before requesting an offer claim summary.");
        const std::string endpoint = "/offer-claims/summary/by-app/" + game->ToString() + "?" + PartnerQuery(user);
        return SummariesFrom(RewardRestClient()->GetAsync<std::shared_ptr<Summaries>>(endpoint).get());
    });
}

// Looks an offer up by app and device, without a stored user. An empty result means that the
// successful answer held no readable GUID, which includes an empty body.
std::future<std::optional<api::Guid>> ApiUtil::GetOfferIdByAppAndDeviceAsync(const std::string& appId, const std::string& deviceId) {
    return api::RunAsync([appId, deviceId] {
        const auto app = ParseGuid(appId);
        if (!app) throw api::ArgumentError("'" + appId + "' is not a valid app id.", "appId");
        // Trimming serves only this blank check; the device id is sent as given, escaped.
        if (Trim(deviceId).empty()) throw api::ArgumentError("A device id is required.", "deviceId");
        const std::string endpoint = "/offers/by-app-and-device-id?app=" + app->ToString() +
                                     "&deviceId=" + api::ClientUtils::EscapeDataString(deviceId);
        const api::HttpAnswer answer = RewardRestClient()->GetAsync(endpoint).get();
        // This GetAsync overload returns the raw answer, so the status is checked here before the
        // body is read; anything outside 200 to 299 is raised with its body and status.
        if (answer.Status < 200 || answer.Status > 299) throw api::RequestException(answer.Body, answer.Status);
        std::string text = Trim(answer.Body);
        // The id may arrive as a JSON string. A body of "abc" with its quotes has 5 characters, so
        // substr(1, 3) leaves abc. The size check keeps a lone quote from counting as both the
        // opening and the closing one.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return ParseGuid(text);
    });
}

// Authentication is reset before the lock is taken. Dropping the reward client matters as much as
// clearing the id, because the cached client would keep the previous game id.
void ApiUtil::ResetForTests() {
    kit::Authentication::ResetForTests();
    std::lock_guard lock(apiUtilState().lock);
    apiUtilState().gameId.clear();
    apiUtilState().rewardRestClient.reset();
    apiUtilState().logger = std::make_shared<ConsoleLogger>();
}

}  // namespace kit
