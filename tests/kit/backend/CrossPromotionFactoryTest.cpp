// The API utility's cross-promotion factory: the token of the moment and the game id go out with
// each object it makes.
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

TEST(CrossPromotionFactoryTest, CarriesTheTokenAndTheGameIdToTheService) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("crosspromo-api-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    platform::SecureKeyStore::SetFolder(dir);
    loopback::LoopbackBackend server;
    kit::ApiUtil::Init("game-1", dir.string(), std::make_shared<test::RecordingLogger>());
    kit::ApiUtil::Authentication()->Tokens().SaveTokenResponse(api::authserver::model::TokenResponse("tok-9", "r"));

    auto api = kit::ApiUtil::CrossPromotionApi();
    // The expected value ends in a space; a comparison with plain game-1 would fail.
    EXPECT_EQ(api->GetConfiguration()->GetApiKeyWithPrefix("X-GAME-ID"), "game-1 ");
    // A second client on the loopback address borrows the configuration of the factory's object,
    // so the headers checked below are the ones that configuration carries.
    api::crosspromo::CrossPromotionRestControllerV2Api reached(server.BaseUrl());
    reached.SetConfiguration(api->GetConfiguration());
    server.Script("GET", "/v2/cross-promotions", {200, "[]"});
    EXPECT_TRUE(reached.FindAll()->empty());
    auto sent = server.LastRequest();
    EXPECT_EQ(sent.Header("Authorization"), "Bearer tok-9");
    // Presence is enough here: HTTP does not count white space around a header value, so the
    // closing space may not arrive.
    EXPECT_TRUE(sent.Header("X-GAME-ID").has_value());

    // No fixture cleans up here. The checks above are EXPECT because a failed ASSERT would leave
    // the test before these resets.
    kit::ApiUtil::ResetForTests();
    platform::SecureKeyStore::ResetForTests();
    std::filesystem::remove_all(dir);
}

}  // namespace
