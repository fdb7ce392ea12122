/*
 * Runs the entry screen that leads into a turn of logic puzzles. Start sets two endless animations
 * going and schedules the miss button, then the button handlers decide how the screen is left. An
 * earned ad leads through ShowAd to OpenFirstPuzzle, which advances the puzzle number and opens
 * that scene; a miss goes straight to the router. Both exits share left_, so only one of them can
 * take effect.
 */
#include "game/families/logic/LogicMain.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"

namespace game {

using STM = SceneTransitionManager;

void LogicMain::Describe(engine::TypeBuilder<LogicMain>& t) {
    t.Field("playButton", &LogicMain::playButton)
        .Field("missButton", &LogicMain::missButton)
        .Field("man", &LogicMain::man)
        .Method("ButtonPlay", &LogicMain::ButtonPlay)
        .Method("ButtonMissThisChance", &LogicMain::ButtonMissThisChance);
}
ENGINE_REGISTER_COMPONENT(LogicMain);

// Pads the index to at least three digits: 7 gives c_logic_rewarded_007, and 1234 stays whole.
std::string LogicMain::RewardedEventName(int index) { return fmt::format("c_logic_rewarded_{:03}", index); }

void LogicMain::Start() {
    ShakePlayButton();
    TurnMan();
    engine::Ref<LogicMain> self(this);
    ExtensionMethods::WaitAndDo(self, MissButtonDelay, [self] {
        if (!self->missButton) return;
        self->missButton->gameObject()->SetActive(true);
        engine::DOFade(self->missButton, 1, 1);
    });
}

// Every second pass runs backwards.
void LogicMain::ShakePlayButton() {
    if (!playButton) return;
    // The sequence dies with its target, as a single tween does.
    engine::Sequence shake = engine::Tweens::Sequence().SetId(this).SetTarget(playButton.get());
    shake.Append(engine::DOShakeRotation(playButton, 0.5f, engine::Vector3(0, 0, 5), 7, 30, true));
    // The shake is followed by a one-second turn to zero rotation, so a forward pass ends with the
    // button upright.
    shake.Append(engine::DOLocalRotate(playButton, engine::Vector3(0, 0, 0), 1));
    shake.SetLoops(-1, engine::LoopType::Yoyo);
}

void LogicMain::TurnMan() {
    if (!man) return;
    // The mirror flips the sign of the scale the scene gave, which keeps the character's size.
    // From 0.8 it goes to -0.8 in a quarter second, holds for four seconds, returns and holds
    // again: 8.5 seconds a round. The round ends at the starting scale, so the plain restart shows
    // no jump.
    float start = man->localScale().x;
    engine::Sequence turn = engine::Tweens::Sequence().SetId(this).SetTarget(man.get());
    turn.Append(engine::DOScaleX(man, -start, 0.25f));
    turn.AppendInterval(4);
    turn.Append(engine::DOScaleX(man, start, 0.25f));
    turn.AppendInterval(4);
    turn.SetLoops(-1);
}

void LogicMain::ButtonPlay() {
    AudioManager::PlayButton();
    if (left_) return;
    if (MyAdManager::IsRewardedAdReady()) return ShowAd();
    if (!NetworkPopup::Instance().CheckConnection(true)) return;
    // Reached only with a confirmed connection; if there is still no ad, left_ stays false and the
    // player can tap again.
    if (MyAdManager::IsRewardedAdReady()) ShowAd();
}

void LogicMain::ShowAd() {
    engine::Ref<LogicMain> self(this);
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_logic_continue, [self](bool earned) {
        // The miss button may have won while the ad was pending, in which case the reward must not
        // open a second scene.
        if (!earned || !self || self->left_) return;
        self->OpenFirstPuzzle();
    });
}

void LogicMain::OpenFirstPuzzle() {
    left_ = true;
    STM::currentLogicLevelOrder = 1;
    // The stored number is that of the puzzle last opened, so 4 becomes 5 and LogicPuzzle5 opens.
    // It is stored before the scene changes, along with the order within the turn, which starts at
    // 1.
    int puzzle = STM::currentLogicPuzzleNo() + 1;
    STM::setCurrentLogicPuzzleNo(puzzle);
    LevelAnalytics::OfferedLevelStarted();
    FirebaseController::LogFirebaseEvent(RewardedEventName(DataManager::currentLevel()));
    STM::OpenScene("LogicPuzzle" + std::to_string(puzzle));
}

void LogicMain::ButtonMissThisChance() {
    if (left_) return;
    left_ = true;
    LevelAnalytics::MissChance();
    // Unlike the bonus skip, this handler writes no flag or level progress itself, and the puzzle
    // number stays as it was.
    STM::OpenNextLevel();
}

}  // namespace game
