/*
 * Runs the daily reward from the date check to the payout. ShowPopupIfNeeded gets the day from
 * DailyStreak, opens the slot screen and records the day; ButtonDay sets the amount and opens the
 * claim screen; ButtonClaim, or ButtonClaimX2 after an earned ad, leads to Pay, which credits,
 * saves and schedules ButtonClose. dailyRewardFinished is false from the opening of the slot
 * screen until ButtonClose, which holds up whoever waits on it. claimed_ limits each opening to
 * one payout.
 */
#include "game/meta/DailyRewardController.h"

#include <string>

#include "engine/time/DateTime.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/DailyStreak.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/core/util/SingleInstance.h"

namespace game {
namespace {

// A null parent or an absent child gives null, which SetShown ignores, so a slot lacking one of
// its named children is still handled.
engine::GameObject* Child(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

DailyRewardController* DailyRewardController::instance() { return SingleInstance<DailyRewardController>::Get(); }

void DailyRewardController::ShowPopupIfNeeded() {
    // Set before the early returns, so that a visit without a screen leaves nobody waiting;
    // ShowDailyRewardScreen turns it false when one does open.
    dailyRewardFinished = true;
    engine::DateTime today = engine::DateTime::Now().Date();
    int day = DailyStreak::DayFor(today);
    if (day == 0) return;                // shown today already
    if (!dailyRewardScreen) return;      // nothing to show: the day stays to be taken
    currentDay = day;
    ShowDailyRewardScreen(day);
    // The day counts as taken once its screen is shown.
    DailyStreak::Take(today, day);
}

void DailyRewardController::ShowDailyRewardScreen(int day) {
    dailyRewardFinished = false;
    claimed_ = false;
    currentDay = day;
    // Days count from 1, pages and slots from 0, hence the minus 1. Day 9 is page 0, slot 8; day
    // 12 is page 1 (11 / 9), slot 2 (11 % 9).
    int page = (day - 1) / SlotsPerPage;
    int slot = (day - 1) % SlotsPerPage;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        engine::Transform* t = days[static_cast<size_t>(i)].tryGet();
        if (!t) continue;
        // Slots before today's are hidden, today's is open, and later ones stay visible but
        // closed, with their button disabled.
        t->gameObject()->SetActive(i >= slot);
        bool open = i == slot;
        SetShown(Child(t, "Close"), !open);
        SetShown(Child(t, "ClaimText"), open);
        if (engine::Button* b = t->gameObject()->GetComponent<engine::Button>()) b->interactable = open;
    }
    SetDayLabels(page);
    // Backgrounds follow the page and wrap round: with 3 sprites, page 4 uses sprite 1. The check
    // for an empty list also keeps the modulo from dividing by zero.
    if (engine::Image* bg = bgImage.tryGet(); bg && !bgSprites.empty())
        bg->sprite = bgSprites[static_cast<size_t>(page) % bgSprites.size()];
    SetShown(doubleRewardScreen.tryGet(), false);
    SetShown(dailyRewardScreen.tryGet(), true);
}

void DailyRewardController::SetDayLabels(int page) {
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        engine::Transform* t = days[static_cast<size_t>(i)].tryGet();
        engine::Transform* label = t ? t->Find("Close/Text") : nullptr;
        engine::Text* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
        // The number comes from page and position, whatever the slot's state: on page 1 the first
        // slot reads 1 * 9 + 1 + 0 = 10.
        if (text) Strings::SetText(engine::Ref<engine::Text>(text), Strings::Format("daily_day", page * SlotsPerPage + 1 + i));
    }
}

void DailyRewardController::UpdateTexts() {
    engine::GameObject* screen = dailyRewardScreen.tryGet();
    // A hidden screen needs no refresh, since ShowDailyRewardScreen writes the labels anew
    // whenever it opens.
    if (!screen || !screen->activeSelf()) return;
    SetDayLabels((currentDay - 1) / SlotsPerPage);
}

void DailyRewardController::ButtonDay(int day) {
    ExtensionMethods::PlayNow(button, false);
    // Day 3 gives 20 + 5 * 3 = 35. The second label below shows the doubled 70, but amount stays
    // 35 until an ad has been earned.
    amount = CoinsForDay(day);
    SetShown(Child(frame.tryGet(), std::to_string(day).c_str()), false);
    if (engine::Text* single = doubleRewardScreenAmountText.tryGet()) single->setText("x " + std::to_string(amount));
    if (engine::Text* doubled = doubleRewardScreenX2AmountText.tryGet()) {
        engine::Ref<engine::Text> field(doubled);
        std::string value = "x" + std::to_string(2 * amount) + "<sprite name=coin>";
        // For Arabic the amount is appended to the finished label instead of going in as a format
        // argument. The text is read back after Strings::SetText, so the suffix joins whatever
        // that call left in the label.
        if (Strings::curLang() == Language::AR) {
            Strings::SetText(field, Strings::Get("level_end_claim"));
            doubled->setText(doubled->text() + " x" + std::to_string(2 * amount) + "<sprite name=coin>");
        } else {
            Strings::SetText(field, Strings::Format("level_end_claim", value));
        }
    }
    SetShown(doubleRewardScreen.tryGet(), true);
}

void DailyRewardController::ButtonClaim(engine::GameObject* buttonObject) {
    AudioManager::PlayButton();
    Pay(buttonObject ? buttonObject->transform()->position() : transform()->position());
}

void DailyRewardController::ButtonClaimX2(engine::GameObject* buttonObject) {
    AudioManager::PlayButton();
    // The tap stops here only when no ad is ready and the connection check fails as well. A ready
    // ad skips the check, and a passed check goes on to ShowRewardedAd even if no ad was ready.
    if (!MyAdManager::IsRewardedAdReady() && !NetworkPopup::Instance().CheckConnection(true)) return;
    engine::Ref<DailyRewardController> self(this);
    // The position is taken now and copied into the callback, so the callback never touches the
    // button, which may be gone by the time the ad ends.
    engine::Vector3 from = buttonObject ? buttonObject->transform()->position() : transform()->position();
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_dailydouble, [self, from](bool earned) {
        DailyRewardController* daily = self.tryGet();
        // Without an earned reward nothing is paid and claimed_ is not set, so the claim screen
        // stays up and the plain claim can still be used.
        if (!earned || !daily) return;
        daily->amount *= 2;
        daily->Pay(from);
    });
}

// The award's coins count as the player's from here on: the save right after the call
// writes them with the balance, so a process ended while they fly keeps them.
void DailyRewardController::Pay(engine::Vector3 from) {
    // The slot screen remains for 2.5 seconds after a payout, so another claim could still arrive.
    // The flag turns it into a no-op until ShowDailyRewardScreen resets it.
    if (claimed_) return;
    claimed_ = true;
    // With no animator in the scene the credit is skipped, yet the steps below still run, so the
    // screen closes and dailyRewardFinished becomes true again.
    if (CommonCoinAnimator* awards = CommonCoinAnimator::instance()) awards->Anim(amount, from);
    AchievementEventHandler::OnDailyRewardClaimed();
    DataManager::SavePlayerData();
    engine::PlayerPrefs::Save();
    SetShown(doubleRewardScreen.tryGet(), false);
    // The callback fires after the delay, when this component may already be destroyed; the
    // reference is therefore checked before ButtonClose is called.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), CloseAfterClaimSeconds, [self = engine::Ref<DailyRewardController>(this)] {
        if (DailyRewardController* daily = self.tryGet()) daily->ButtonClose();
    });
}

// Also the way out without claiming. ShowPopupIfNeeded has already recorded the day by then, so
// the screen is not offered again on the same date.
void DailyRewardController::ButtonClose() {
    SetShown(dailyRewardScreen.tryGet(), false);
    dailyRewardFinished = true;
}

void DailyRewardController::Awake() { SingleInstance<DailyRewardController>::Claim(this); }

// The ad button wiggles for good, back and forth.
void DailyRewardController::Start() {
    engine::Transform* wiggle = claim2xButton.tryGet();
    if (!wiggle) return;
    // One pass takes 1.5 seconds: a half-second shake about the z axis, then one second turning
    // back to zero rotation. The loop count of -1 repeats it without end.
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOShakeRotation(wiggle, 0.5f, engine::Vector3{0, 0, 5}, 7, 30, true));
    s.Append(engine::DORotate(wiggle, {0, 0, 0}, 1));
    s.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(wiggle);
}

void DailyRewardController::Describe(engine::TypeBuilder<DailyRewardController>& t) {
    t.Field("dailyRewardScreen", &DailyRewardController::dailyRewardScreen)
        .Field("doubleRewardScreen", &DailyRewardController::doubleRewardScreen)
        .Field("frame", &DailyRewardController::frame)
        .Field("days", &DailyRewardController::days)
        .Field("bgImage", &DailyRewardController::bgImage)
        .Field("bgSprites", &DailyRewardController::bgSprites)
        .Field("doubleRewardScreenAmountText", &DailyRewardController::doubleRewardScreenAmountText)
        .Field("doubleRewardScreenX2AmountText", &DailyRewardController::doubleRewardScreenX2AmountText)
        .Field("button", &DailyRewardController::button)
        .Field("claim2xButton", &DailyRewardController::claim2xButton)
        .Method("ShowPopupIfNeeded", &DailyRewardController::ShowPopupIfNeeded)
        .Method("ButtonDay", &DailyRewardController::ButtonDay)
        .Method("ButtonClaim", &DailyRewardController::ButtonClaim)
        .Method("ButtonClaimX2", &DailyRewardController::ButtonClaimX2)
        .Method("ButtonClose", &DailyRewardController::ButtonClose);
}

ENGINE_REGISTER_COMPONENT(DailyRewardController);

void DailyRewardController::ResetForTests() { SingleInstance<DailyRewardController>::Clear(); }

}  // namespace game
