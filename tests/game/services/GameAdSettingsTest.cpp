// The game's ad settings are the shipped asset's, the one the start-up scene hands to the kit;
// without the asset there are none, and the ad service stays off.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"
#include "game/services/GameAdSettings.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdSettingsAsset.h"
#include "support/ServicesFixture.h"

namespace {

using game::GameAdSettings;

class GameAdSettingsTest : public test::ServicesTest {};

// Create must yield the settings of the shipped asset, and the second half ties that asset to the
// start-up scene: the path stored there has to equal DefaultPath, or the kit and the game would
// read different settings.
TEST_F(GameAdSettingsTest, AreTheShippedAssetTheStartUpSceneHandsToTheKit) {
    auto settings = GameAdSettings::Create();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->AndroidMediation(), kit::MediationType::AdmobMediation);
    EXPECT_FALSE(settings->IsUseMax());
    EXPECT_TRUE(settings->IsUseAdMob());
    EXPECT_EQ(settings->AdMobPreloadRewardedAdUnitId(), kit::ZelvoAdSettings::AdMobRewardedAdTestID);

    auto scene = nlohmann::json::parse(*engine::Assets::ReadText("scenes/StartingScene.json"));
    std::string handed;
    // The scene is walked as plain JSON, so none of its components run. Objects without a
    // component list count as having an empty one; if several AppInitializer entries existed, the
    // last would win.
    for (const auto& object : scene["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "AppInitializer") handed = component.value("zelvoAdSettings", "");
    EXPECT_EQ(handed, kit::ZelvoAdSettingsAsset::DefaultPath);
}

TEST_F(GameAdSettingsTest, WithoutTheAssetThereAreNoneAndTheAdServiceStaysOff) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    std::filesystem::path empty = std::filesystem::temp_directory_path() / ("no-ad-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Assets::SetRoot(empty);
    auto settings = GameAdSettings::Create();
    // The root leaves the temporary directory before that directory is deleted.
    engine::Assets::SetRoot({});
    std::filesystem::remove_all(empty);
    EXPECT_EQ(settings, nullptr);
    EXPECT_TRUE(logs().Contains("GameAdSettings: the ad settings asset config/ZelvoAdSettings.json is missing"));
    // The settings are null here, and the service must take that without becoming initialized.
    kit::ZelvoAdService::InitAdManager(settings);
    EXPECT_FALSE(kit::ZelvoAdService::IsAdManagerInitialized());
}

}  // namespace
