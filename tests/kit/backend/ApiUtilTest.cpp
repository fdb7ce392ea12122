// The API utility: set-up checks and factories that read the account's token at each call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "api/Errors.h"
#include "api/authserver/model/TokenResponse.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/IDefaults.h"
#include "kit/backend/RewardAppOfferService.h"
#include "platform/AndroidDevice.h"
#include "kit/backend/RecordingLogger.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackBackend.h"

namespace {

class ApiUtilTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("apiutil-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::shared_ptr<test::RecordingLogger> log = std::make_shared<test::RecordingLogger>();

    void SetUp() override {
        std::filesystem::create_directories(dir);
        platform::SecureKeyStore::SetFolder(dir);
    }
    void TearDown() override {
        kit::IDefaults::RewardApiUrl = "https://reward-offers.backend.invalid";
        kit::ApiUtil::ResetForTests();
        platform::SecureKeyStore::ResetForTests();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(ApiUtilTest, InitRefusesMissingArgumentsAndKeepsTheGameId) {
    kit::ApiUtil::Init("game-1", dir.string(), log);
    EXPECT_THROW(kit::ApiUtil::Init("", dir.string(), log), std::invalid_argument);
    try {
        kit::ApiUtil::Init("game-2", "", log);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("dataDirectory"), std::string::npos);
    }
    EXPECT_EQ(kit::ApiUtil::GameId(), "game-1");
    kit::ApiUtil::Init("game-1", dir.string(), nullptr);
    EXPECT_EQ(kit::ApiUtil::Logger(), log) << "a null logger keeps the one in use";
}

TEST_F(ApiUtilTest, EachFactoryCallCarriesTheTokenOfThatMomentAndTheGameId) {
    kit::ApiUtil::Init("game-1", dir.string(), log);
    auto auth = kit::ApiUtil::Authentication();
    auth->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("first", "r"));
    auto before = kit::ApiUtil::WalletApi();
    auth->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("second", "r"));
    auto after = kit::ApiUtil::SessionApi();
    EXPECT_EQ(before->GetConfiguration()->AccessToken, "first");
    EXPECT_EQ(after->GetConfiguration()->AccessToken, "second");
    EXPECT_EQ(kit::ApiUtil::ProgressLogApi()->GetConfiguration()->GetApiKeyWithPrefix("X-GAME-ID"), "game-1 ");
    EXPECT_EQ(kit::ApiUtil::GetApiKeyPrefix(), (std::map<std::string, std::string>{{"X-GAME-ID", "game-1"}}));
}

TEST_F(ApiUtilTest, GameSettingsTakeTheTrimmedBuildKeyAlone) {
    loopback::LoopbackBackend server;
    kit::ApiUtil::Init("game-1", dir.string(), log);
    kit::ApiUtil::Authentication()->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("tok", "r"));
    EXPECT_THROW(kit::ApiUtil::GameSettingsApi("  \t"), std::invalid_argument);
    auto api = kit::ApiUtil::GameSettingsApi("  build-7 ");
    api->GetConfiguration()->BasePath = server.BaseUrl();
    api::gameapi::GameSettingsApi reached(server.BaseUrl());
    reached.SetConfiguration(api->GetConfiguration());
    reached.Configs();
    auto sent = server.LastRequest();
    EXPECT_EQ(sent.Header("X-BUILD-KEY"), "build-7");
    EXPECT_FALSE(sent.Header("Authorization").has_value());
    EXPECT_FALSE(sent.Header("X-GAME-ID").has_value());
}

struct Carried {
    std::string basePath, token, gameId;
    bool operator==(const Carried&) const = default;
};
template <class Api>
Carried Of(const std::shared_ptr<Api>& api) {
    auto config = api->GetConfiguration();
    return {api->GetBasePath(), config->AccessToken.value_or(""), config->GetApiKeyWithPrefix("X-GAME-ID").value_or("")};
}
template <class Client>
std::string Home() {
    return Client::Defaults().BasePath;
}

TEST_F(ApiUtilTest, EveryClientFactoryCarriesItsServiceAndTheAccountItIsMeantTo) {
    kit::ApiUtil::Init("game-1", dir.string(), log);
    kit::ApiUtil::Authentication()->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("tok", "r"));
    const std::string game = "game-1 ";
    const std::vector<std::tuple<const char*, Carried, Carried>> cases = {
        {"profile", Of(kit::ApiUtil::ProfileApi()), {Home<api::profileapi::Client>(), "tok", game}},
        {"profiler", Of(kit::ApiUtil::ProfilerApi()), {Home<api::configapi::Client>(), "tok", game}},
        {"game config: game id only", Of(kit::ApiUtil::GameConfigApi()), {Home<api::configapi::Client>(), "", game}},
        {"build info", Of(kit::ApiUtil::BuildInfoApi()), {Home<api::configapi::Client>(), "tok", game}},
        {"library version: neither", Of(kit::ApiUtil::LibraryVersionApi()), {Home<api::configapi::Client>(), "", ""}},
        {"tournament", Of(kit::ApiUtil::TournamentApi()), {Home<api::tournamentapi::Client>(), "tok", game}},
        {"leaderboard", Of(kit::ApiUtil::LeaderboardApi()), {Home<api::leaderboardapi::Client>(), "tok", game}},
        {"ranking", Of(kit::ApiUtil::RankingApi()), {Home<api::leaderboardapi::Client>(), "tok", game}},
        {"scores", Of(kit::ApiUtil::ScoresApi()), {Home<api::leaderboardapi::Client>(), "tok", game}},
        {"external event", Of(kit::ApiUtil::ExternalEventApi()), {Home<api::externaleventapi::Client>(), "tok", game}},
        {"ad event", Of(kit::ApiUtil::AdEventApi()), {Home<api::adeventapi::Client>(), "tok", game}},
        {"team", Of(kit::ApiUtil::TeamApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"team tournament", Of(kit::ApiUtil::TeamTournamentApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"participation", Of(kit::ApiUtil::TeamParticipationApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"member", Of(kit::ApiUtil::TeamMemberApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"help", Of(kit::ApiUtil::TeamHelpApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"help inventory", Of(kit::ApiUtil::TeamHelpInventoryApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"team reward", Of(kit::ApiUtil::TeamRewardApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"message room", Of(kit::ApiUtil::MessageRoomApi()), {Home<api::gameapi::Client>(), "tok", game}},
        {"message", Of(kit::ApiUtil::MessageApi()), {Home<api::gameapi::Client>(), "tok", game}},
    };
    for (const auto& [name, got, want] : cases) {
        EXPECT_EQ(got.basePath, want.basePath) << name;
        EXPECT_EQ(got.token, want.token) << name;
        EXPECT_EQ(got.gameId, want.gameId) << name;
    }
    EXPECT_EQ(kit::ApiUtil::AdEventApi()->GetBasePath().substr(kit::ApiUtil::AdEventApi()->GetBasePath().size() - 10), "/ad-events");
}

TEST_F(ApiUtilTest, TournamentSocketCarriesTheTokenInItsHeadersNotItsAddress) {
    kit::ApiUtil::Init("game-1", dir.string(), log);
    kit::ApiUtil::Authentication()->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("se+cret", "r"));
    const std::string host = "wss://" + kit::IDefaults::TournamentNotificationApiUrl();
    EXPECT_EQ(kit::IDefaults::TournamentNotificationApiUrl().substr(kit::IDefaults::TournamentNotificationApiUrl().find('/')), "/v1.0.11");
    EXPECT_EQ(kit::ApiUtil::TournamentApiWebSocketUrl(), host + "/ws?gameId=game-1");
    const std::vector<std::pair<std::string, std::string>> bearer = {{"Authorization", "Bearer se+cret"}};
    EXPECT_EQ(kit::ApiUtil::TournamentApiWebSocketHeaders(), bearer);
}

class RewardOfferTest : public ApiUtilTest {
protected:
    loopback::LoopbackBackend server;
    const std::string game = "6f1c2a44-0b8e-4f43-9d1a-0c5b1e7a9e01";
    const std::string spec = "0d3b5e2f-61aa-4c7e-8a51-3e2f9b7c1d02";
    const std::string offer = "a4e9c3d1-2b7f-4e8a-9c6d-5f1e0b3a7c03";
    const api::Guid userId = api::Guid::Parse("1b2c3d4e-5f60-4718-92a3-b4c5d6e7f804");

    void SetUp() override {
        ApiUtilTest::SetUp();
        kit::IDefaults::RewardApiUrl = server.BaseUrl();
        kit::ApiUtil::Init(game, dir.string(), log);
    }
    void SignIn(std::optional<std::string> deviceId) {
        kit::ApiUtil::Authentication()->SaveUser(api::authserver::model::User(userId, "player", deviceId));
    }
};

// The message of the error that ended a future.
template <class T>
std::string Failure(std::future<T> pending) {
    try {
        pending.get();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(RewardOfferTest, ClaimUrlNamesTheGameTheDeviceAndThePlayerOnlyWithAnAccount) {
    try {
        kit::ApiUtil::GetClaimOfferUrl();
        FAIL() << "no account is stored";
    } catch (const api::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Authentication failed. Please authenticate before making a claim.");
    }
    SignIn(std::nullopt);
    EXPECT_EQ(kit::ApiUtil::GetClaimOfferUrl(),
              server.BaseUrl() + "/offer-claims/create/" + game + "?deviceId=&partnerUserId=" + userId.ToString());
    kit::RewardAppOfferService().OpenOfferUrl("any spec");
    ASSERT_FALSE(platform::AndroidDevice::OpenedUrls().empty());
    EXPECT_EQ(platform::AndroidDevice::OpenedUrls().back(), kit::ApiUtil::GetClaimOfferUrl()) << "the page is opened in the browser";
    platform::AndroidDevice::ResetForTests();
    SignIn("dev 1/é");
    EXPECT_EQ(kit::ApiUtil::GetClaimOfferUrl(), server.BaseUrl() + "/offer-claims/create/" + game +
                                                    "?deviceId=dev%201%2F%C3%A9&partnerUserId=" + userId.ToString());
}

TEST_F(RewardOfferTest, QueriesCheckTheirArgumentsInsideTheirTasks) {
    EXPECT_EQ(Failure(kit::ApiUtil::PartnerOfferExistsAsync("not-a-game")), "'not-a-game' is not a valid game id. (Parameter 'gameId')");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferClaimSummaryAsync("spec?")), "'spec?' is not a valid offer spec id. (Parameter 'offerSpecId')");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferClaimSummaryAsync(spec)),
              "Authentication failed. Please authenticate before requesting an offer claim summary.");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferClaimSummaryAsync()),
              "Authentication failed. Please authenticate before requesting an offer claim summary.");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferIdByAppAndDeviceAsync("app", "d")), "'app' is not a valid app id. (Parameter 'appId')");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferIdByAppAndDeviceAsync(game, " \t")), "A device id is required. (Parameter 'deviceId')");
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is sent for a refused argument";

    kit::ApiUtil::ResetForTests();
    kit::ApiUtil::Init("game-1", dir.string(), log);
    SignIn("dev-1");
    EXPECT_EQ(Failure(kit::ApiUtil::GetOfferClaimSummaryAsync()),
              "No valid game id. Call ApiUtil.Init with the game's id before requesting an offer claim summary.");
    EXPECT_EQ(Failure(kit::ApiUtil::PartnerOfferExistsAsync()), "'game-1' is not a valid game id. (Parameter 'gameId')");
}

TEST_F(RewardOfferTest, QueriesReadThePlayersClaimsFromTheRewardService) {
    server.AddPartnerOffer(game, spec);
    server.AddOfferClaim(spec, userId.ToString(), "dev-1", offer, true);
    server.AddOfferClaim(spec, "00000000-0000-0000-0000-0000000000aa", "dev-2", "", false);
    SignIn("dev-1");

    EXPECT_TRUE(kit::ApiUtil::PartnerOfferExistsAsync("  ").get()) << "a blank id means the game of Init";
    EXPECT_EQ(server.LastRequest().Header("X-GAME-ID"), game);
    EXPECT_FALSE(server.LastRequest().Header("Authorization").has_value());
    EXPECT_FALSE(kit::ApiUtil::PartnerOfferExistsAsync(spec).get());

    auto claims = kit::ApiUtil::GetOfferClaimSummaryAsync(spec).get();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->PartnerUserId, userId);
    EXPECT_TRUE(claims[0]->Redeemed);
    EXPECT_EQ(claims[0]->OfferId, api::Guid::Parse(offer));
    ASSERT_NE(claims[0]->User, nullptr);
    EXPECT_EQ(claims[0]->User->Username, "player");
    EXPECT_EQ(kit::ApiUtil::GetOfferClaimSummaryAsync().get().size(), 1u);
    EXPECT_EQ(server.LastRequest().Target,
              "/offer-claims/summary/by-app/" + game + "?deviceId=dev-1&partnerUserId=" + userId.ToString());

    EXPECT_EQ(kit::ApiUtil::GetOfferIdByAppAndDeviceAsync(game, "dev-1").get(), api::Guid::Parse(offer));
    server.Script("GET", "/offers/by-app-and-device-id", {200, "\"pending\"", "application/json", {}});
    EXPECT_EQ(kit::ApiUtil::GetOfferIdByAppAndDeviceAsync(game, "dev-1").get(), std::nullopt) << "not a GUID: no value";
    server.Script("GET", "/offer-claims/summary/" + spec, {200, "", "application/json", {}});
    EXPECT_TRUE(kit::ApiUtil::GetOfferClaimSummaryAsync(spec).get().empty()) << "no answer: an empty list";
    try {
        kit::ApiUtil::GetOfferIdByAppAndDeviceAsync(game, "dev-9").get();
        FAIL() << "no offer for that device";
    } catch (const api::RequestException& e) {
        EXPECT_EQ(e.StatusCode(), 404);
        EXPECT_EQ(e.ErrorCode(), "E404");
    }
}

}  // namespace
