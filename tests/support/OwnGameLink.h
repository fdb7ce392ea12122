#pragma once
// A list of the studio's other games: each entry, tapped, opens a link no other entry opened and
// reports its own game as the one tried.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/AndroidDevice.h"
#include "platform/AnalyticsRecorder.h"
#include "support/InputScript.h"

namespace test {

// `links`: what the entries tapped before opened.
inline void ExpectOpensItsOwnGame(const std::string& entry, const std::string& target, const std::string& source,
                                  std::set<std::string>& links) {
    SCOPED_TRACE(entry);
    const size_t opened = platform::AndroidDevice::OpenedUrls().size();
    engine::GameObject* button = engine::GameObject::Find(entry);
    ASSERT_NE(button, nullptr);
    Tap(button);
    engine::Engine::Get().RunFrames(1);
    ASSERT_EQ(platform::AndroidDevice::OpenedUrls().size(), opened + 1);
    EXPECT_TRUE(links.insert(platform::AndroidDevice::OpenedUrls().back()).second) << "it opens another entry's link";
    const auto* event = platform::AnalyticsRecorder::Last("c_try_our_other_games");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Text("target_game"), target);
    EXPECT_EQ(event->Text("source"), source);
}

}  // namespace test
