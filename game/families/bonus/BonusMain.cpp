/*
 * Runs the entry screen of a bonus level from its opening until the player leaves. Start shows the
 * title and schedules the late miss button; from then on the two button handlers are the ways out,
 * one through a rewarded ad and one through the shared skip. Both exits test and set left_, so the
 * first to complete wins and the other then does nothing.
 */
#include "game/families/bonus/BonusMain.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/bonus/BonusRules.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"

namespace game {

using STM = SceneTransitionManager;

void BonusMain::Describe(engine::TypeBuilder<BonusMain>& t) {
    t.Field("name", &BonusMain::name)
        .Field("playButton", &BonusMain::playButton)
        .Field("missButton", &BonusMain::missButton)
        .Method("ButtonPlay", &BonusMain::ButtonPlay)
        .Method("ButtonMissThisChance", &BonusMain::ButtonMissThisChance);
}
ENGINE_REGISTER_COMPONENT(BonusMain);

void BonusMain::Start() {
    currentBonusLevelName = STM::currentLevelName();
    // A bonus scene without its title text still gets a screen: the key stands in.
    std::string key = "title_" + currentBonusLevelName;
    // With the level name Bonus3 and no text under title_Bonus3, an English culture shows
    // TITLE_BONUS3 and the log names the key.
    std::optional<std::string> title = Strings::TryGet(key);
    if (!title) engine::Log::WarningF("BonusMain: no text keyed {}", key);
    Strings::SetText(name, Strings::GetCurrentCultureInfo().ToUpper(title.value_or(key)));
    if (playButton)
        engine::DOScale(playButton, engine::Vector3(1.1f, 1.1f, 0), 1).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Ref<BonusMain> self(this);
    ExtensionMethods::WaitAndDo(self, MissButtonDelay, [self] {
        if (!self->missButton) return;
        self->missButton->gameObject()->SetActive(true);
        engine::DOFade(self->missButton, 1, 1);
    });
}

void BonusMain::ButtonPlay() {
    AudioManager::PlayButton();
    if (left_) return;
    // A ready ad needs no connection check. Without one, the connection is checked first and
    // readiness asked again, since an ad may have become ready meanwhile; if not, the tap ends
    // here and can be repeated.
    if (MyAdManager::IsRewardedAdReady()) return ShowAd();
    if (!NetworkPopup::Instance().CheckConnection(true)) return;
    if (MyAdManager::IsRewardedAdReady()) ShowAd();
}

void BonusMain::ShowAd() {
    engine::Ref<BonusMain> self(this);
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_bonus, [self](bool earned) {
        // left_ is tested again because the miss button may have been used after the ad was
        // requested. An unearned ad leaves left_ false, so both buttons keep working.
        if (!earned || !self || self->left_) return;
        self->left_ = true;
        LevelAnalytics::OfferedLevelStarted();
        STM::OpenScene(self->currentBonusLevelName, true);
    });
}

void BonusMain::ButtonMissThisChance() {
    if (left_) return;
    left_ = true;
    LevelAnalytics::MissChance();
    bonus::SkipAndMoveOn();
}

}  // namespace game
