/*
 * Turns ad outcomes into analytics events, adding the story level as it stands when the event is
 * sent. One file-level flag links two calls: a rewarded ad from the mini-game source only sets it,
 * and the later mini-game report clears it and sends the fuller event. The reporting methods copy
 * their string views and do their work inside one guard, so a standard exception ends in the log
 * and not in the caller.
 */
#include "game/services/AdAnalytics.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/services/LevelAnalytics.h"

namespace game {
namespace {

bool minigameRewardPending = false;

void Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, what);
    }
}

void FlushPendingMinigame() {
    if (!minigameRewardPending) return;
    // Cleared before the send, so that a send that throws cannot leave the same reward to go out
    // again.
    minigameRewardPending = false;
    LevelAnalytics::Send("c_rewarded", {{"level", LevelAnalytics::StoryLevel()}, {"source", std::string(AdAnalytics::Minigame)}});
}

}  // namespace

void AdAnalytics::Rewarded(std::string_view source) {
    std::string s(source);
    Guarded("AdAnalytics.Rewarded", [s] {
        FlushPendingMinigame();
        // The flush above comes first: of two mini-game ads in a row, the first goes out short and
        // the flag then stands for the second.
        if (s == Minigame) {
            minigameRewardPending = true;
            return;
        }
        LevelAnalytics::Send("c_rewarded", {{"level", LevelAnalytics::StoryLevel()}, {"source", s}});
    });
}

void AdAnalytics::MinigameReward(std::string_view minigame, std::string_view multiplier) {
    std::string game(minigame), times(multiplier);
    Guarded("AdAnalytics.MinigameReward", [game, times] {
        // Without a pending ad nothing is sent, so a second report for the same ad is dropped.
        if (!minigameRewardPending) return;
        minigameRewardPending = false;
        LevelAnalytics::Send("c_rewarded", {{"level", LevelAnalytics::StoryLevel()},
                                            {"source", std::string(Minigame)},
                                            {"minigame", game},
                                            {"multiplier", times}});
    });
}

void AdAnalytics::Interstitial(std::string_view result) {
    std::string r(result);
    Guarded("AdAnalytics.Interstitial",
            [r] { LevelAnalytics::Send("c_interstitial", {{"level", LevelAnalytics::StoryLevel()}, {"result", r}}); });
}

void AdAnalytics::Immersive(std::string_view action) {
    std::string a(action);
    Guarded("AdAnalytics.Immersive",
            [a] { LevelAnalytics::Send("c_ad_immersive", {{"level", LevelAnalytics::StoryLevel()}, {"action", a}}); });
}

void AdAnalytics::ResetForTests() { minigameRewardPending = false; }

}  // namespace game
