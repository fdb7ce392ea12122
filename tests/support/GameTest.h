#pragma once
// A fresh game for each test: the services' fixture plus the game core's static state
// (player data, level position, scene router, texts), with helpers for remote values and
// recorded analytics and attribution events.
#include <string>
#include <string_view>

#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/flow/level/LevelBase.h"
#include "game/meta/SelectLanguagePanel.h"
#include "game/core/localization/Strings.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/Attribution.h"
#include "platform/RemoteConfig.h"
#include "support/ServicesFixture.h"

namespace test {

class GameTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        game::Strings::ResetForTests();
        game::SelectLanguagePanel::ResetForTests();
        game::LevelBase::ResetForTests();
        game::SkipLevelPanel::ResetForTests();
    }
    void TearDown() override {
        game::Strings::ResetForTests();
        game::SelectLanguagePanel::ResetForTests();
        game::LevelBase::ResetForTests();
        game::SkipLevelPanel::ResetForTests();
        ServicesTest::TearDown();
    }

    template <class V>
    void SetRemote(const std::string& key, V value) {
        platform::RemoteConfig::SetRemoteValue(key, platform::RemoteConfig::Value(value));
    }
    static int AnalyticsEvents(std::string_view name) { return platform::AnalyticsRecorder::Count(name); }
    static int AttributionEvents(std::string_view token) {
        int n = 0;
        for (auto& e : platform::Attribution::Tracked()) n += e.token == token;
        return n;
    }
    // Empty scenes under these names, for tests of what opens next.
    static void RegisterEmptyScenes(std::initializer_list<std::string> names) {
        for (auto& n : names) engine::SceneManager::RegisterSceneText(n, R"({ "objects": [] })");
    }
};

}  // namespace test
