/*
 * Runs the win screen from its first frame until the player leaves. FirstFrame settles the
 * first-win reward, shows the closing text, moves the bar, records the level and offers the daily
 * reward. Meanwhile the routines started in OnEnable wait on shared flags: the bar and the
 * clapping must both be finished before the buttons appear. Rewarded ads report back through
 * RequestRewarded, which calls the chosen handler only if the screen still exists. The ways to
 * another scene share the left_ flag, so that one press wins.
 */
#include "game/flow/screens/NextLevelWin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/flow/screens/LastLevelScene.h"
#include "game/flow/level/LevelTransitionAnimation.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/meta/DailyRewardController.h"
#include "game/meta/Home.h"
#include "game/services/AudioAdsController.h"
#include "game/services/BannerSafeBottom.h"
#include "game/services/EndGameCrossPromoPanel.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/services/SaveProgressReminder.h"
#include "game/services/SocialLoginPanelController.h"
#include "game/services/UiAnalytics.h"
#include "game/core/text/AmountLabel.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "platform/AndroidDevice.h"

namespace game {
namespace {

using STM = SceneTransitionManager;

// Leaves the case mapping to the current culture, because it differs between languages: Turkish,
// for instance, has a dotted and a dotless i.
std::string Upper(const std::string& text) { return Strings::GetCurrentCultureInfo().ToUpper(text); }

void AddBannerLift(const engine::Ref<engine::Button>& button, float rowBottom, float maxLift) {
    if (engine::Button* b = button.tryGet())
        if (engine::RectTransform* row = b->gameObject()->rectTransform()) BannerSafeBottom::Add(row, rowBottom, maxLift);
}

// A scene without the controller counts as finished; otherwise NotificationRequest would wait
// forever.
bool DailyRewardFinished() {
    DailyRewardController* daily = DailyRewardController::instance();
    return !daily || daily->dailyRewardFinished;
}

}  // namespace

void NextLevelWin::Describe(engine::TypeBuilder<NextLevelWin>& t) {
    t.Field("crossPromo", &NextLevelWin::crossPromo)
        .Field("coinText", &NextLevelWin::coinText)
        .Field("coinAnimator", &NextLevelWin::coinAnimator)
        .Field("borrickStuff", &NextLevelWin::borrickStuff)
        .Field("actionButtons", &NextLevelWin::actionButtons)
        .Field("nonActionButtons", &NextLevelWin::nonActionButtons)
        .Field("borrickTextField", &NextLevelWin::borrickTextField)
        .Field("shareBonusIcon", &NextLevelWin::shareBonusIcon)
        .Field("rewardedProgress", &NextLevelWin::rewardedProgress)
        .Field("buttonHome", &NextLevelWin::buttonHome)
        .Field("buttonNext", &NextLevelWin::buttonNext)
        .Field("buttonRewarded", &NextLevelWin::buttonRewarded)
        .Field("buttonShare", &NextLevelWin::buttonShare)
        .Field("bottomRowReference", &NextLevelWin::bottomRowReference)
        .Field("clappingHands", &NextLevelWin::clappingHands)
        .Field("clappingSound", &NextLevelWin::clappingSound)
        .Field("rewardAmountText", &NextLevelWin::rewardAmountText)
        .Field("shareLink", &NextLevelWin::shareLink)
        .Field("isWin", &NextLevelWin::isWin)
        .Method("GoToNextLevel", &NextLevelWin::GoToNextLevel)
        .Method("RestartLevel", &NextLevelWin::RestartLevel)
        .Method("ActionMainStory", &NextLevelWin::ActionMainStory)
        .Method("Claim4x", &NextLevelWin::Claim4x)
        .Method("WatchAdAndGoToNextLevel", &NextLevelWin::WatchAdAndGoToNextLevel)
        .Method("ShowRewarded", &NextLevelWin::ShowRewarded)
        .Method("Share", &NextLevelWin::Share)
        .Method("anmbuts", &NextLevelWin::anmbuts);
}
ENGINE_REGISTER_COMPONENT(NextLevelWin);

// Both text indices are shared by all win screens, so the texts move on from one win to the next;
// this puts them back to the first.
void NextLevelWin::ResetForTests() {
    borrickTextIndex = 0;
    actionTextIndex = 0;
}

engine::Text* NextLevelWin::levelEndText() const {
    RewardedProgress* bar = rewardedProgress.tryGet();
    return bar ? bar->levelEndText.tryGet() : nullptr;
}

// One key per level: after a scene named Borrick_3 it is level_end_bulb_claimed_Borrick_3. The
// prefix is part of the players' stored data, and changing it would make each first win payable
// again.
std::string NextLevelWin::FirstWinKey() { return "level_end_bulb_claimed_" + LastLevelScene::Name(); }

// --- creation ---

void NextLevelWin::Awake() {
    // The reference is kept because OnDestroy has to show the same button again.
    homeButton = engine::GameObject::Find("/CanvasUI/HomeButton");
    if (engine::GameObject* home = homeButton.tryGet()) home->SetActive(false);
    AddBannerLift(buttonHome, BottomRowEnd, RoomUnderNext + RoomAboveNext);
    AddBannerLift(buttonShare, BottomRowEnd, RoomUnderNext + RoomAboveNext);
    if (engine::RectTransform* row = bottomRowReference.tryGet())
        BannerSafeBottom::Add(row, BottomRowEnd, RoomUnderNext + RoomAboveNext);
    // Both numbers are smaller by RoomUnderNext than those of the bottom row. That row may use up
    // the gap under these buttons plus the room above them, while these have only the room above.
    AddBannerLift(buttonNext, BottomRowEnd - RoomUnderNext, RoomAboveNext);
    AddBannerLift(buttonRewarded, BottomRowEnd - RoomUnderNext, RoomAboveNext);
}

// The three routines run side by side and meet only through BarFinished, clappingAnimationFinished
// and the daily reward's flag.
void NextLevelWin::OnEnable() {
    StartCoroutine(Clapping());
    StartCoroutine(ButtonEntrance());
    StartCoroutine(NotificationRequest());
}

// The task can outlive the screen, so it gets a reference it can test after each wait rather than
// a bare this.
void NextLevelWin::Start() { engine::Forget(FirstFrame(engine::Ref<NextLevelWin>(this)), "NextLevelWin first frame"); }

void NextLevelWin::OnDestroy() {
    if (engine::GameObject* home = homeButton.tryGet()) home->SetActive(true);
}

// --- first frame ---

engine::Task<> NextLevelWin::FirstFrame(engine::Ref<NextLevelWin> self) {
    if (LevelTransitionAnimation* iris = LevelTransitionAnimation::instance()) iris->OpenScene();
    if (engine::Text* amount = self->rewardAmountText.tryGet())
        amount->setText(AmountLabel(FirebaseController::GetGivingBulbAmountForRewardedAd()));
    // Has to come before the closing text, because ShowCoinLine and MoveBar read giveCoins, which
    // this clears on a repeated win.
    self->CheckFirstWin();
    if (engine::PlayerPrefs::HasKey("shareClaimed"))
        if (engine::GameObject* icon = self->shareBonusIcon.tryGet()) icon->SetActive(false);

    if (DataManager::playingActionLevels) {
        co_await ShowActionFact(self);
        // The screen may have been closed during the wait; self must be tested before it is used
        // again.
        if (!self) co_return;
    } else {
        self->ShowClosingText();
    }

    // An action win completes no level of the story: the index is the story's, not the run's.
    if (self->isWin && !DataManager::playingActionLevels) {
        DataManager::playerData().completedLevels.Add(DataManager::currentLevel());
        DataManager::SavePlayerData();
    }
    if (engine::GameObject* promo = self->crossPromo.tryGet()) promo->SetActive(EndGameCrossPromoPanel::CanShowCrossPromo());
    self->shown_ = true;

    co_await OfferDailyReward(self);
    if (!self) co_return;
    // Comes after the awaited daily offer, so with a daily controller and a rewarded ad ready it
    // starts at least 2.5 seconds later.
    if (AudioAdsController* audioAds = AudioAdsController::instance()) audioAds->ShowAudioAd();
}

void NextLevelWin::CheckFirstWin() {
    std::string key = FirstWinKey();
    if (engine::PlayerPrefs::HasKey(key)) {
        giveCoins = false;
        return;
    }
    engine::PlayerPrefs::SetInt(key, 1);
    // Other levels pay no coins here: only the mark is saved, and giveCoins stays as it was, so
    // that MoveBar can count the win.
    if (!STM::isBonusLevel && !STM::isLogicLevel) {
        engine::PlayerPrefs::Save();
        return;
    }
    // The claimed mark and the reward are kept together, before the animation starts: the
    // reward is pledged to the award (a save writes it with the balance, and the animator
    // credits it should the screen close first), or credited at once without an animator.
    CommonCoinAnimator* animator = CoinAwards();
    int pledge = animator ? animator->Pledge(FirstWinCoins) : 0;
    if (!animator) CreditCoins(FirstWinCoins);
    DataManager::SavePlayerData();
    engine::PlayerPrefs::Save();
    // Zero means there is nothing to animate, as when the coins were credited directly for lack of
    // an animator.
    if (!pledge) return;
    engine::Transform* from = rewardedProgress ? rewardedProgress->transform() : transform();
    // Read now because the award starts half a second later, when the bar may be gone.
    engine::Vector3 at = from->position();
    engine::Ref<CommonCoinAnimator> awards(animator);
    ExtensionMethods::WaitAndDo(engine::Ref<NextLevelWin>(this), 0.5f, [awards, pledge, at] {
        if (CommonCoinAnimator* a = awards.tryGet()) a->AnimPledged(pledge, at);
    });
}

// An animator assigned in the scene comes before the shared one. The result can be null, and
// callers then credit the coins themselves.
CommonCoinAnimator* NextLevelWin::CoinAwards() const {
    return coinAnimator ? coinAnimator.tryGet() : CommonCoinAnimator::instance();
}

// The first matching level flag wins, so the order of the tests is their priority. Bonus and logic
// levels do not move the bar and must mark it finished here, or the routines waiting on
// BarFinished would never go on. The other branches go through MoveBar.
void NextLevelWin::ShowClosingText() {
    std::string scene = STM::currentLevelName();
    PlayerData& player = DataManager::playerData();
    if (STM::isTrickyLevel) {
        SetBothTexts(Upper(Strings::Get("end_" + scene)));
        player.flags.Add("tricky_" + scene + "_played");
        DataManager::SavePlayerData();
        MoveBar();
    } else if (STM::isBorrickLevel) {
        auto generic = [] {
            std::string text = Upper(Strings::Get("borrick_text_" + std::to_string(borrickTextIndex)));
            // Runs through ten texts: after index 9, (9 + 1) % 10 starts again at 0.
            borrickTextIndex = (borrickTextIndex + 1) % 10;
            return text;
        };
        if (scene.starts_with("Borrick_")) {
            std::string own = "end_" + scene;
            // A level's own text is shown as written, not in capitals. The generic text is fetched
            // only when there is none, so the index does not advance for a text nobody sees.
            ShowLevelEndText(Strings::HasKey(own) ? Strings::Get(own) : generic());
        } else {
            SetBothTexts(generic());
        }
        MoveBar();
    } else if (STM::isBonusLevel) {
        SetBothTexts(Upper(Strings::Get("end_" + scene)));
        ShowCoinLine();
        player.flags.Add("bonus_" + scene + "_played");
        DataManager::SavePlayerData();
        MarkBarFinished();
    } else if (STM::isLogicLevel) {
        // Puzzle 7, for example, shows the text end_Logic7 and sets the flag logic_7_played.
        std::string n = std::to_string(STM::currentLogicPuzzleNo());
        SetBothTexts(Upper(Strings::Get("end_Logic" + n)));
        ShowCoinLine();
        player.flags.Add("logic_" + n + "_played");
        DataManager::SavePlayerData();
        MarkBarFinished();
    } else {
        SetBothTexts(Upper(Strings::Get("end_" + std::to_string(STM::currentMainLevelNo))));
        MoveBar();
    }
}

// Swaps the ordinary buttons for the action ones, with a second in between in which neither group
// is shown by this method.
engine::Task<> NextLevelWin::ShowActionFact(engine::Ref<NextLevelWin> self) {
    std::string fact = Upper(Strings::Get("dovir_facts_" + std::to_string(actionTextIndex)));
    // Moves on before the pause, so closing the screen early does not repeat the fact. The keys
    // run from dovir_facts_0 to dovir_facts_14, then start over.
    actionTextIndex = (actionTextIndex + 1) % 15;
    self->SetBothTexts(fact);
    if (engine::GameObject* buttons = self->nonActionButtons.tryGet()) buttons->SetActive(false);
    // The next action level is earned with this win: it is kept at once, so that leaving the
    // screen during the pause below does not replay the level.
    DataManager::playerData().activeActionLevel += 1;
    DataManager::SavePlayerData();
    co_await engine::Delay(1000);
    if (!self) co_return;
    if (engine::GameObject* buttons = self->actionButtons.tryGet()) buttons->SetActive(true);
    // An action win does not move the bar, so it is marked finished to release the clapping and
    // the button entrance.
    self->MarkBarFinished();
}

void NextLevelWin::SetBothTexts(const std::string& text) {
    if (engine::GameObject* group = borrickStuff.tryGet()) group->SetActive(true);
    if (borrickTextField) Strings::SetText(borrickTextField, text);
    ShowLevelEndText(text);
}

void NextLevelWin::ShowLevelEndText(const std::string& text) {
    if (engine::GameObject* group = borrickStuff.tryGet()) group->SetActive(true);
    if (engine::Text* field = levelEndText()) {
        field->gameObject()->SetActive(true);
        Strings::SetText(engine::Ref<engine::Text>(field), text);
    }
}

void NextLevelWin::ShowCoinLine() {
    engine::Text* line = coinText.tryGet();
    if (!line) return;
    line->setText(Strings::Format("level_end_won", "+" + std::to_string(FirstWinCoins) + "<sprite name=coin>"));
    // The line tells what this visit paid: only the first win pays.
    line->gameObject()->SetActive(giveCoins);
}

// A repeated win still makes the call, with 0 to add. This method does not raise the finished flag
// itself; that is left to the bar.
void NextLevelWin::MoveBar() {
    if (RewardedProgress* bar = rewardedProgress.tryGet()) bar->IncreaseLevelCount(giveCoins ? 1 : 0);
}

void NextLevelWin::MarkBarFinished() {
    if (RewardedProgress* bar = rewardedProgress.tryGet()) bar->progressBarAnimationFinished = true;
}

// Without a bar there is nothing to wait for, so the routines go straight on.
bool NextLevelWin::BarFinished() const {
    RewardedProgress* bar = rewardedProgress.tryGet();
    return !bar || bar->progressBarAnimationFinished;
}

engine::Task<> NextLevelWin::OfferDailyReward(engine::Ref<NextLevelWin> self) {
    DailyRewardController* daily = DailyRewardController::instance();
    if (!daily) co_return;
    // Lowered first: until it is raised again, NotificationRequest holds its question back and
    // GoToNextLevel skips the save reminder. With no rewarded ad ready no popup is offered, so the
    // flag goes up again at once.
    daily->dailyRewardFinished = false;
    if (!MyAdManager::IsRewardedAdReady()) {
        daily->dailyRewardFinished = true;
        co_return;
    }
    co_await engine::Delay(2500);
    if (!self) co_return;
    // Looked up afresh, since the controller found before the 2.5 second wait may no longer exist.
    if (DailyRewardController* still = DailyRewardController::instance()) still->ShowPopupIfNeeded();
}

// --- routines ---

engine::Routine NextLevelWin::Clapping() {
    if (clappingHands) {
        // The hands slide from where the scene placed them to (0, 0), so that place is remembered
        // for the way back.
        engine::Vector2 start = clappingHands->anchoredPosition();
        engine::Tween in = engine::DOAnchorPos(clappingHands, {0, 0}, 0.5f);
        co_await in;
        if (clappingSound)
            if (AudioManager* audio = AudioManager::instance()) audio->Play(clappingSound);
        co_await engine::WaitForSeconds(1);
        auto barDone = [this] { return BarFinished(); };
        co_await engine::WaitUntil(barDone);
        engine::Tween out = engine::DOAnchorPos(clappingHands, start, 0.5f);
        co_await out;
    } else {
        // Without hands the same one-second pause and wait for the bar apply, so the buttons still
        // do not come up early.
        co_await engine::WaitForSeconds(1);
        auto barDone = [this] { return BarFinished(); };
        co_await engine::WaitUntil(barDone);
    }
    // Must be reached on both branches, because ButtonEntrance and NotificationRequest wait for
    // it.
    clappingAnimationFinished = true;
}

engine::Routine NextLevelWin::ButtonEntrance() {
    auto ready = [this] { return BarFinished() && clappingAnimationFinished; };
    co_await engine::WaitUntil(ready);
    // A quarter of this becomes the jump height: rows 200 apart give a jump of 50. If either
    // object is missing it stays 0, and the button only squashes and stretches in place.
    float distance = 0;
    if (buttonRewarded && bottomRowReference)
        distance = std::fabs(buttonRewarded->transform()->position().y - bottomRowReference->position().y);
    for (engine::Button* b : {buttonRewarded.tryGet(), buttonHome.tryGet(), buttonShare.tryGet()})
        if (b) FadeIn(b);
    co_await engine::WaitForSeconds(0.5f);
    // OutBack overshoots the full size a little before settling, which makes the button pop.
    if (buttonNext) engine::DOScale(buttonNext->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(1);
    // One bounce is four steps of 0.25 seconds, so it is over well before the next starts 3
    // seconds later. The loop ends when the button no longer exists.
    while (buttonRewarded) {
        StartBounce(distance / 4);
        co_await engine::WaitForSeconds(3);
    }
}

void NextLevelWin::FadeIn(engine::Button* button) {
    std::vector<engine::Graphic*> graphics = button->gameObject()->GetComponentsInChildren<engine::Graphic>(true);
    // Alpha goes to 0 before the button is activated, so it cannot flash up for a frame. Inactive
    // children are included, and all graphics end at alpha 1 whatever they had before.
    for (engine::Graphic* g : graphics) g->setColor(g->color().WithAlpha(0));
    button->gameObject()->SetActive(true);
    for (engine::Graphic* g : graphics) engine::DOFade(g, 1, 1);
}

void NextLevelWin::StartBounce(float jumpHeight) {
    engine::RectTransform* rect = buttonRewarded->gameObject()->rectTransform();
    if (!rect) return;
    // OnClaim4x stops the bounce by this id, so the two strings must stay equal.
    engine::Sequence bounce = engine::Tweens::Sequence().SetId("claim").SetTarget(rect);
    bounce.Append(engine::DOScale(rect, engine::Vector3{1, 0.75f, 1}, 0.25f));
    bounce.Append(engine::DOScale(rect, engine::Vector3{1, 1.25f, 1}, 0.25f));
    // Joined to the stretch above, so both share the second quarter. The target is the button's
    // own position, which makes it land where it took off.
    bounce.Join(engine::DOJumpAnchorPos(rect, rect->anchoredPosition(), jumpHeight, 1, 0.25f));
    bounce.Append(engine::DOScale(rect, engine::Vector3{1, 0.75f, 1}, 0.25f));
    bounce.Append(engine::DOScale(rect, engine::Vector3{1, 1, 1}, 0.25f));
}

engine::Routine NextLevelWin::NotificationRequest() {
    if (DataManager::playingActionLevels || STM::isLogicLevel) co_return;
    auto ready = [this] { return BarFinished() && clappingAnimationFinished; };
    co_await engine::WaitUntil(ready);
    auto dailyDone = [] { return DailyRewardFinished(); };
    // Waits for the daily reward to be over, so that the permission question does not come up on
    // top of its popup.
    co_await engine::WaitUntil(dailyDone);
    LocalNotificationManager::TryRequestNotificationPermissionForCompletedLevel(DataManager::currentLevel());
}

// --- buttons ---

bool NextLevelWin::Leave() {
    // True for the first caller only. The flag is not lowered again, so a method that may still
    // keep the player here must not call this too early.
    if (left_) return false;
    left_ = true;
    return true;
}

void NextLevelWin::GoToNextLevel() {
    if (left_) return;
    AudioManager::PlayButton();
    DataManager* data = DataManager::instance();
    if (data && data->ShouldGiveProgressBarReward) {
        engine::Log::Info("Reward almak için mainpagee gönderiliyor");
        Leave();
        STM::OpenScene("Home");
        return;
    }
    // A lambda rather than a stored value, so ad readiness is asked again after the reminder
    // check. With a first interstitial level of 5, a win on level 4 shows none.
    auto interstitialDue = [] {
        return FirebaseController::GetInterstitialMode() == "A" &&
               DataManager::currentLevel() >= FirebaseController::GetFirstInterstitialLevel() &&
               MyAdManager::IsInterstitialReady();
    };
    // TryShow comes last because it opens the panel: the cheaper conditions must hold first. This
    // road returns without calling Leave, so the next button still works once the panel is closed.
    if (DailyRewardFinished() && !interstitialDue() && SaveProgressReminder::ShouldShow() &&
        SocialLoginPanelController::TryShow()) {
        SaveProgressReminder::MarkShown();
        return;
    }
    Leave();
    if (interstitialDue()) {
        // The ad rules open the next level after the ad; they call back only when no ad may be
        // shown, and the player must not be left on a screen whose buttons are spent.
        engine::Ref<NextLevelWin> self(this);
        MyAdManager::ShowInterstitial(
            [self](bool) {
                if (self) STM::OpenNextLevel();
            },
            MyAdManager::LoadingSceneAfterInterstitial::NextLevel);
        return;
    }
    STM::OpenNextLevel();
}

// Leave is asked before the sound, so a second press does nothing at all.
void NextLevelWin::RestartLevel() {
    if (!Leave()) return;
    AudioManager::PlayButton();
    STM::RestartLevel();
}

void NextLevelWin::ActionMainStory() {
    if (!Leave()) return;
    DataManager::playingActionLevels = false;
    PlayerData& player = DataManager::playerData();
    if (player.lastPlayedLevel > Strings::GetTotalLevelCount()) player.lastPlayedLevel = 1;
    int reached = player.LastReachedLevel();
    // Valid indices end one below the count: with 300 levels, 299 still opens and 300 goes home.
    if (reached < 0 || reached >= DataManager::GetLevelOrderCount()) {
        // The story is played to its end: home with the end-of-game text, as the router does.
        Home::openEndGameText = true;
        STM::OpenScene("Home");
        return;
    }
    std::string name = DataManager::GetLevelNameByIndex(reached);
    // This road opens the scene by name, so the level type and the current level are set by hand
    // first; the analytics call reads the latter.
    STM::isBorrickLevel = STM::GetLevelType(name) == STM::Level_Type::BorrickPuzzle;
    DataManager::setCurrentLevel(reached);
    LevelAnalytics::StoryLevelStarted(DataManager::currentLevel());
    STM::OpenScene(name);
}

void NextLevelWin::ShowRewarded() {
    AudioManager::PlayButton();
    // With a working connection the request goes on even if no ad is ready, which is why
    // needsReadyAd is false below.
    if (!MyAdManager::IsRewardedAdReady() && !NetworkPopup::Instance().CheckConnection(true)) return;
    RequestRewarded(false, "level_end", &NextLevelWin::OnRewardedLevelEnd);
}

void NextLevelWin::Claim4x() {
    AudioManager::PlayButton();
    RequestRewarded(true, "level_end", &NextLevelWin::OnClaim4x);
}

void NextLevelWin::WatchAdAndGoToNextLevel() {
    // Only tests the flag without setting it, so that breaking off the ad leaves the buttons
    // usable.
    if (left_) return;
    AudioManager::PlayButton();
    RequestRewarded(true, nullptr, &NextLevelWin::OnWatchedGoNext);
}

// Common road of the three rewarded buttons. With needsReadyAd and no ad loaded it only runs the
// connection check. The handler runs solely after an ad watched to its end.
void NextLevelWin::RequestRewarded(bool needsReadyAd, const char* placement, void (NextLevelWin::*onWatched)()) {
    if (needsReadyAd && !MyAdManager::IsRewardedAdReady()) {
        NetworkPopup::Instance().CheckConnection(true);
        return;
    }
    engine::Ref<NextLevelWin> self(this);
    std::optional<std::string> source;
    // A null placement leaves source empty; building a std::string from null would be undefined
    // behaviour.
    if (placement) source = placement;
    MyAdManager::ShowRewardedAd(
        MyAdManager::AdType::c_rewarded_endscreen,
        [self, onWatched](bool watched) {
            if (!watched) return;
            if (NextLevelWin* screen = self.tryGet()) (screen->*onWatched)();
        },
        source);
}

void NextLevelWin::OnRewardedLevelEnd() {
    // The coins fly from the rewarded button, or from the screen's own position if that button is
    // missing.
    engine::Transform* from = buttonRewarded ? buttonRewarded->transform() : transform();
    Award(FirebaseController::GetGivingBulbAmountForRewardedAd(), from->position());
    RaiseRewardedWatched();
}

void NextLevelWin::OnClaim4x() {
    // Stops the bounce in progress; the loop in ButtonEntrance goes on and may start another.
    engine::Tweens::Kill("claim");
    Award(Claim4xCoins, std::nullopt);
    RaiseRewardedWatched();
}

// Without a start point the coins rise from the bottom of the screen.
void NextLevelWin::Award(int amount, std::optional<engine::Vector3> from) {
    CommonCoinAnimator* animator = CoinAwards();
    if (!animator) {
        // An ad watched through is paid even on a screen without the award overlay.
        CreditCoins(amount);
        return;
    }
    if (from) animator->Anim(amount, *from);
    else animator->AnimFromBottom(amount);
    // The coins in flight are written with the balance.
    DataManager::SavePlayerData();
}

void NextLevelWin::OnWatchedGoNext() {
    // Asked here and not at the press, because the player may have left another way before the ad
    // reported back.
    if (Leave()) STM::OpenNextLevel();
}

// The action label needs an action run with neither the borrick nor the tricky flag set; all other
// cases count as LevelEnd.
void NextLevelWin::RaiseRewardedWatched() {
    bool action = DataManager::playingActionLevels && !STM::isBorrickLevel && !STM::isTrickyLevel;
    MyAdManager::OnRewardedWatched.Invoke(action ? "LevelEndAction" : "LevelEnd");
}

// Ignores amounts below 1. The sum is made in 64 bits and capped, so it cannot wrap into a
// negative balance: 2147483600 + 100 is stored as 2147483647.
void NextLevelWin::CreditCoins(int amount) {
    if (amount < 1) return;
    PlayerData& player = DataManager::playerData();
    int64_t total = static_cast<int64_t>(player.Coins()) + amount;
    player.SetCoins(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    DataManager::SavePlayerData();
}

// --- share ---

void NextLevelWin::Share() {
    kit::AppOpenAdAdapter::SetSafeExit(1);
    UiAnalytics::Share("gameend");
    AudioManager::PlayButton();
    // Armed before the share sheet opens, because OnApplicationPause pays the bonus only while
    // this is set.
    shareClicked = true;
    leftApp = false;
    platform::AndroidDevice::Share(Strings::Format("settings_share_text", shareLink), "Pelmora 3");
}

void NextLevelWin::OnApplicationPause(bool paused) {
    leftApp = true;
    // Going into the background pays nothing; the bonus waits for the return, the call with paused
    // false. The flag is then lowered, and the stored shareClaimed mark keeps later shares from
    // paying again.
    if (paused || !shareClicked) return;
    shareClicked = false;
    if (engine::PlayerPrefs::HasKey("shareClaimed")) return;
    CreditCoins(ShareBonusCoins);
    engine::PlayerPrefs::SetInt("shareClaimed", 1);
    engine::PlayerPrefs::Save();
    if (engine::GameObject* icon = shareBonusIcon.tryGet()) icon->SetActive(false);
}

void NextLevelWin::anmbuts() { engine::Log::Error(std::to_string(DataManager::currentLevel())); }

}  // namespace game
