// The API utility: set-up checks and factories that read the account's token at each call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "api/authserver/model/TokenResponse.h"
#include "kit/backend/ApiUtil.h"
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

}  // namespace
