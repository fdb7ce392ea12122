#pragma once
// The win screen: the level's closing text, the level-reward bar's step on the first win of
// each level scene, the coins of the first win of a bonus or logic level, coins for a
// rewarded ad, the share bonus, the buttons' entrance in a fixed order, and the way on
// through the scene router.
//
// A screen is left once: after the first handler that leaves (next, restart, back to the
// story, the ad's way to the next level) the others do nothing, so that one visit never
// advances the level twice.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/RewardedProgress.h"

namespace game {

class NextLevelWin : public engine::Behaviour {
public:
    static constexpr float BottomRowEnd = 770;
    static constexpr float RoomUnderNext = 35;
    static constexpr float RoomAboveNext = 40;
    // What the first win of a bonus level or a logic-puzzle turn pays, and what its coin line
    // reads.
    static constexpr int FirstWinCoins = 25;
    static constexpr int ShareBonusCoins = 25;
    static constexpr int Claim4xCoins = 50;

    // Editor-set.
    engine::Ref<engine::GameObject> crossPromo;
    engine::Ref<engine::Text> coinText;
    engine::Ref<CommonCoinAnimator> coinAnimator;
    engine::Ref<engine::GameObject> borrickStuff;
    engine::Ref<engine::GameObject> actionButtons, nonActionButtons;
    engine::Ref<engine::Text> borrickTextField;
    engine::Ref<engine::GameObject> shareBonusIcon;
    engine::Ref<RewardedProgress> rewardedProgress;
    engine::Ref<engine::Button> buttonHome, buttonNext, buttonRewarded, buttonShare;
    // Where the bottom row of buttons sits.
    engine::Ref<engine::RectTransform> bottomRowReference;
    engine::Ref<engine::RectTransform> clappingHands;
    engine::AudioClip clappingSound;
    engine::Ref<engine::Text> rewardAmountText;
    // The link the share text carries (the store page through the attribution tracker).
    std::string shareLink = "https://app.adjust.com/pelmora3";

    bool isWin = true;
    // This visit is the first win of the level scene.
    bool giveCoins = true;
    bool shareClicked = false;
    bool leftApp = false;
    bool clappingAnimationFinished = false;

    // Run-long indices of the generic wizard-series texts and the action-level facts.
    static inline int borrickTextIndex = 0;
    static inline int actionTextIndex = 0;

    // The level-reward bar's closing text field.
    engine::Text* levelEndText() const;

    // --- button handlers, bound in the scene ---
    void GoToNextLevel();
    void RestartLevel();
    void ActionMainStory();
    void Claim4x();
    void WatchAdAndGoToNextLevel();
    void ShowRewarded();
    void Share();
    // A debugging aid: the current level index, as an error line.
    void anmbuts();

    // The preference key of this visit's first-win check.
    static std::string FirstWinKey();
    // The first-frame sequence has run (or ended on an error).
    bool isShown() const { return shown_; }
    bool hasLeft() const { return left_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void Describe(engine::TypeBuilder<NextLevelWin>& t);
    static void ResetForTests();

private:
    static engine::Task<> FirstFrame(engine::Ref<NextLevelWin> self);
    void CheckFirstWin();
    void ShowClosingText();
    static engine::Task<> ShowActionFact(engine::Ref<NextLevelWin> self);
    void SetBothTexts(const std::string& text);
    void ShowLevelEndText(const std::string& text);
    void MoveBar();
    void MarkBarFinished();
    bool BarFinished() const;
    void ShowCoinLine();
    static engine::Task<> OfferDailyReward(engine::Ref<NextLevelWin> self);

    engine::Routine Clapping();
    engine::Routine ButtonEntrance();
    engine::Routine NotificationRequest();
    void FadeIn(engine::Button* button);
    void StartBounce(float jumpHeight);

    // Takes the rewarded offer's ad; `onWatched` runs when the reward was earned and the
    // screen still exists.
    void RequestRewarded(bool needsReadyAd, const char* placement, void (NextLevelWin::*onWatched)());
    void OnRewardedLevelEnd();
    void OnClaim4x();
    void OnWatchedGoNext();
    void RaiseRewardedWatched();
    // Pays `amount` through the coin award, from `from` or from the bottom.
    void Award(int amount, std::optional<engine::Vector3> from);
    CommonCoinAnimator* CoinAwards() const;
    static void CreditCoins(int amount);
    bool Leave();

    engine::Ref<engine::GameObject> homeButton;
    bool shown_ = false;
    bool left_ = false;
};

}  // namespace game
