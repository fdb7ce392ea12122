/*
 * Turns a won prize into a label, a payout and an analytics event. GiveReward leads to Show, which
 * fills in the label and grows the panel; once it is full size, the closing timer, the countdown,
 * the sound and the payout start. CloseOrLeave then either shrinks the panel and calls the game
 * back, or opens the next level. The label, the payout and the event all read their amounts from
 * CoinsOf, GemsOf and SaleOf, so a changed amount stays the same in all three.
 */
#include "game/meta/minigames/MiniGamesRewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/save/PreferenceHelpers.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/AdAnalytics.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"

namespace game {
namespace {

using R = MiniGamesRewards::Rewards;

// Indexed by the numeric value of MiniGames, so the order must follow the enum. MinigameName also
// relies on each name starting with a prefix of four characters.
constexpr std::array<std::string_view, MiniGamesRewards::Count> Names{
    "MGG_WheelScreen", "MGG_SlotMachine", "MGG_TrickyClown", "MGG_LuckyBall",
    "MGG_WizardHats",  "MGG_ShakeTheTree", "MGG_KickTheChest"};

// The panel stays up this long after it has grown in, before it closes or leaves.
constexpr float ShownSeconds = 3;

// One key per percentage, such as hint_sale25_until, so sales of different sizes keep separate end
// times.
std::string SaleKey(int percent) { return "hint_sale" + std::to_string(percent) + "_until"; }

// The minutes a sale's timer starts from.
int SaleMinutes(R reward, float saleDurMinutes) {
    // The 25 % sale lasts twice as long. The fraction is cut before doubling: 60.9 minutes give
    // 60, and 120 for Sale25.
    return static_cast<int>(saleDurMinutes) * (reward == R::Sale25 ? 2 : 1);
}

// Minutes are not carried into hours: 3605 seconds read 60:05 and 7200 read 120:00.
std::string Clock(int totalSeconds) {
    return std::to_string(totalSeconds / 60) + ":" + (totalSeconds % 60 < 10 ? "0" : "") +
           std::to_string(totalSeconds % 60);
}

}  // namespace

void MiniGamesRewards::RewardWeight::Describe(engine::TypeBuilder<RewardWeight>& t) {
    t.Field("reward", &RewardWeight::reward).Field("weight", &RewardWeight::weight);
}

std::string MiniGamesRewards::SceneName(MiniGames game) {
    auto i = static_cast<size_t>(game);
    // A negative number becomes a huge size_t, so this one comparison catches both ends of the
    // range.
    if (i >= Names.size()) throw std::out_of_range("no reward mini-game numbered " + std::to_string(static_cast<int>(game)));
    return std::string(Names[i]);
}

// The inverse of SceneName. Only an exact match counts; other scenes give nullopt instead of an
// exception.
std::optional<MiniGamesRewards::MiniGames> MiniGamesRewards::FromSceneName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<MiniGames>(i);
    return std::nullopt;
}

const std::array<MiniGamesRewards::MiniGames, MiniGamesRewards::Count>& MiniGamesRewards::All() {
    static constexpr std::array<MiniGames, Count> all{MiniGames::MGG_WheelScreen, MiniGames::MGG_SlotMachine,
                                                      MiniGames::MGG_TrickyClown, MiniGames::MGG_LuckyBall,
                                                      MiniGames::MGG_WizardHats,  MiniGames::MGG_ShakeTheTree,
                                                      MiniGames::MGG_KickTheChest};
    return all;
}

// Zero means that the prize is not coins. Callers use the result both as the test and as the
// amount, so a new coin prize needs a case here before it can be paid.
int MiniGamesRewards::CoinsOf(Rewards reward) {
    switch (reward) {
        case R::Coin10: return 10;
        case R::Coin25: return 25;
        case R::Coin30: return 30;
        case R::Coin35: return 35;
        case R::Coin40: return 40;
        case R::Coin50: return 50;
        case R::Coin60: return 60;
        case R::Coin75: return 75;
        case R::Coin100: return 100;
        case R::Coin150: return 150;
        default: return 0;
    }
}

// Zero for a prize that is not gems, as with CoinsOf; no prize is nonzero in both.
int MiniGamesRewards::GemsOf(Rewards reward) {
    switch (reward) {
        case R::Gem25: return 25;
        case R::Gem35: return 35;
        case R::Gem50: return 50;
        case R::Gem75: return 75;
        case R::Gem100: return 100;
        default: return 0;
    }
}

// The percentage, not a duration; it also picks the preference key in Pay. Zero means no sale.
int MiniGamesRewards::SaleOf(Rewards reward) {
    switch (reward) {
        case R::Sale10: return 10;
        case R::Sale20: return 20;
        case R::Sale25: return 25;
        case R::Sale50: return 50;
        default: return 0;
    }
}

std::string MiniGamesRewards::LabelOf(Rewards reward) {
    // Puts the icon before the amount: Coin25 becomes the sprite tag followed by +25. Larger
    // prizes choose other icons below.
    auto with = [](std::string_view sprite, int amount) { return std::string(sprite) + "+" + std::to_string(amount); };
    constexpr std::string_view single0 = "<sprite=\"TekliIcons\" index=0>", single1 = "<sprite=\"TekliIcons\" index=1>";
    switch (reward) {
        // The VIP prize is ten minutes of VIP, so its label says VIP, not an amount it never pays.
        case R::VIP: return "<sprite=0>VIP";
        case R::Coin10: case R::Coin25: case R::Coin30: case R::Coin35: case R::Coin40:
            return with(single0, CoinsOf(reward));
        case R::Coin50: case R::Coin60: case R::Coin75: return with("<sprite=\"CokluIcons\" index=1>", CoinsOf(reward));
        case R::Coin100: case R::Coin150: return with("<sprite=\"CokluIcons\" index=2>", CoinsOf(reward));
        case R::Gem25: case R::Gem35: return with(single1, GemsOf(reward));
        case R::Gem50: case R::Gem75: return with("<sprite=\"CokluIcons\" index=0>", GemsOf(reward));
        case R::Gem100: return with("<sprite=\"CokluIcons\" index=3>", 100);
        case R::Sale10: case R::Sale20: case R::Sale25: case R::Sale50: return Strings::Format("shop_sale", SaleOf(reward));
        default: return "";
    }
}

// Coin50 gives +50 and the coin sprite. Sales and VIP have no amount to show, so they fall through
// to the panel's label, and None gives an empty string.
std::string MiniGamesRewards::TagOf(Rewards reward) {
    if (int c = CoinsOf(reward)) return fmt::format("+{}<sprite name=coin>", c);
    if (int g = GemsOf(reward)) return fmt::format("+{}<sprite name=gem>", g);
    return LabelOf(reward);
}

// Coin50 is reported as x50, Gem25 as gem25 and Sale10 as sale10. The empty string for None makes
// Show skip the event.
std::string MiniGamesRewards::AnalyticsTextOf(Rewards reward) {
    if (reward == R::VIP) return "VIP";
    // fmt, not `"x" + std::to_string(c)`: inserting at the front of a temporary draws g++ 12's
    // false -Wrestrict.
    if (int c = CoinsOf(reward)) return fmt::format("x{}", c);
    if (int g = GemsOf(reward)) return fmt::format("gem{}", g);
    if (int s = SaleOf(reward)) return fmt::format("sale{}", s);
    return "";
}

// Weights need not add up to 1. With weights 1 and 3 the total is 4: a draw of 0.5 stops at index
// 0, while 2.5 passes the running sum 1 and stops at 4, index 1.
int MiniGamesRewards::GetRandomWeight(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    float r = engine::Random::Range(0.0f, total);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    // An empty list also ends here, so a caller must know that its table has rows before using the
    // result as an index.
    return 0;
}

// Keeps the table's order, so an index from GetRandomWeight points to the same row of the table.
std::vector<float> MiniGamesRewards::WeightsOf(const RewardWeightDictionary& table) {
    std::vector<float> w;
    w.reserve(table.size());
    for (auto& e : table) w.push_back(e.weight);
    return w;
}

std::string MiniGamesRewards::MinigameName() const {
    // Throws like SceneName if gameType is out of range; otherwise MGG_LuckyBall becomes
    // LuckyBall.
    std::string name = SceneName(gameType);
    return name.substr(4);
}

void MiniGamesRewards::Describe(engine::TypeBuilder<MiniGamesRewards>& t) {
    t.Field("gameType", &MiniGamesRewards::gameType)
        .Field("bonusTextField", &MiniGamesRewards::bonusTextField)
        .Field("timerField", &MiniGamesRewards::timerField)
        .Field("bonusField", &MiniGamesRewards::bonusField)
        .Field("gemAnimator", &MiniGamesRewards::gemAnimator)
        .Field("giftAudio", &MiniGamesRewards::giftAudio)
        .Field("saleDurMinutes", &MiniGamesRewards::saleDurMinutes)
        .Field("VIPDurMinutes", &MiniGamesRewards::VIPDurMinutes);
}
ENGINE_REGISTER_COMPONENT(MiniGamesRewards);

// CloseOrLeave only raises OpenNextScene; this listener is what actually changes the level.
void MiniGamesRewards::Awake() {
    OpenNextScene.AddListener([] { SceneNavigator::Get().OpenNextLevel(); });
    LogFirebaseEvent.AddListener([](std::string name) { FirebaseController::LogFirebaseEvent(name); });
}

void MiniGamesRewards::GiveReward(Rewards reward, std::function<void()> rewardCompleteEvent) {
    Show(reward, std::nullopt, std::move(rewardCompleteEvent));
}

void MiniGamesRewards::GiveReward(Rewards reward, engine::Vector3 animPosition, std::function<void()> rewardCompleteEvent) {
    Show(reward, animPosition, std::move(rewardCompleteEvent));
}

// Marks the panel as showing before the animation starts, so showing() is true as soon as
// GiveReward returns. showing_ is not tested here; holding back a second prize is up to the
// caller.
void MiniGamesRewards::Show(Rewards reward, std::optional<engine::Vector3> animPosition, std::function<void()> complete) {
    showing_ = true;
    lastReward_ = reward;
    SetLabel(reward);
    engine::Ref<MiniGamesRewards> self(this);
    // Runs when the panel has finished growing, by which time the component may be gone, hence the
    // Ref. The closing timer starts here too, so the three seconds do not include the growth.
    auto shown = [self, reward, animPosition, complete]() mutable {
        if (!self) return;
        engine::Tweens::DelayedCall(ShownSeconds, [self, complete] {
            if (self) self->CloseOrLeave(complete);
        }).SetTarget(self->gameObject());
        self->CountDown(reward);
        if (AudioManager* audio = AudioManager::instance()) audio->Play(self->giftAudio, false, false);
        self->Pay(reward, animPosition);
        std::string text = AnalyticsTextOf(reward);
        if (!text.empty()) AdAnalytics::MinigameReward(self->MinigameName(), text);
    };
    // Without a panel there is no tween to wait for, so the prize is paid at once.
    if (engine::Transform* panel = bonusField.tryGet())
        engine::DOScale(panel, 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3).OnComplete(shown);
    else
        shown();
}

void MiniGamesRewards::SetLabel(Rewards reward) {
    // Relies on Gem100 being the last prize in the enum: one added after it would get no label
    // until this bound moves.
    if (reward == R::None || static_cast<int>(reward) > static_cast<int>(R::Gem100)) return;
    int sale = SaleOf(reward);
    if (sale) Strings::SetText(bonusTextField, LabelOf(reward));
    else if (engine::Text* label = bonusTextField.tryGet()) label->setText(LabelOf(reward));
    engine::Text* timer = timerField.tryGet();
    if (!timer) return;
    // Only sales and VIP run out, so the timer is hidden for coins and gems. With the default
    // durations it starts at 60:00, 120:00 for Sale25, or 10:00 for VIP.
    bool timed = sale || reward == R::VIP;
    timer->gameObject()->SetActive(timed);
    if (sale) timer->setText(Clock(SaleMinutes(reward, saleDurMinutes) * 60));
    else if (reward == R::VIP) timer->setText(Clock(static_cast<int>(VIPDurMinutes) * 60));
}

// Only animates the text while the panel is up; the real end time is the one Pay stores. Prizes
// without a duration leave minutes at 0 and return early.
void MiniGamesRewards::CountDown(Rewards reward) {
    int minutes = SaleOf(reward) ? SaleMinutes(reward, saleDurMinutes)
                  : reward == R::VIP ? static_cast<int>(VIPDurMinutes) : 0;
    engine::Text* timer = timerField.tryGet();
    if (!minutes || !timer) return;
    engine::Ref<engine::Text> field(timer);
    for (int s = 0; s < 4; ++s) {
        // Four steps cover the three seconds the panel stays: 60 minutes show 59:59 at once, then
        // 59:58, 59:57 and 59:56 a second apart.
        int left = minutes * 60 - 1 - s;
        auto set = [field, left] {
            if (field) field->setText(Clock(left));
        };
        if (s == 0) set();
        else engine::Tweens::DelayedCall(static_cast<float>(s), set).SetTarget(gameObject());
    }
}

// A prize belongs to one group, so at most one branch runs, and None pays nothing. Coins are
// passed to the coin animator with their amount; gems, sales and VIP are stored here.
void MiniGamesRewards::Pay(Rewards reward, std::optional<engine::Vector3> animPosition) {
    if (int coins = CoinsOf(reward)) {
        if (CommonCoinAnimator* animator = CommonCoinAnimator::instance()) {
            if (animPosition) animator->Anim(coins, *animPosition);
            else animator->AnimFromBottom(coins);
        }
    } else if (int gems = GemsOf(reward)) {
        // The flight starts first, so that the counter holds its old number until it lands.
        if (CoinAnimator* flight = gemAnimator.tryGet()) flight->AnimateCoin({});
        PlayerData& player = DataManager::playerData();
        // Added in 64 bits and capped, so a full purse cannot wrap to a negative number:
        // 2147483600 + 100 is stored as 2147483647.
        int64_t total = static_cast<int64_t>(player.Gems()) + gems;
        player.SetGems(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
        DataManager::SavePlayerData();
    } else if (int sale = SaleOf(reward)) {
        // Stores the moment the sale ends, not the time left. Winning the same percentage again
        // counts from now and replaces the old end instead of adding to it.
        auto until = engine::DateTime::Now() + engine::TimeSpan::FromMinutes(SaleMinutes(reward, saleDurMinutes));
        PreferenceHelpers::SetDateTime(SaleKey(sale), until);
    } else if (reward == R::VIP) {
        PreferenceHelpers::SetDateTime("temp_vip_until", engine::DateTime::Now() + engine::TimeSpan::FromMinutes(VIPDurMinutes));
    }
}

// Another play needs a rewarded ad, so its readiness decides here. When leaving, complete is not
// called and showing_ stays true.
void MiniGamesRewards::CloseOrLeave(std::function<void()> complete) {
    if (!MyAdManager::IsRewardedAdReady()) {
        OpenNextScene.Invoke();
        return;
    }
    engine::Ref<MiniGamesRewards> self(this);
    auto closed = [self, complete] {
        if (!self) return;
        // Cleared before the callback, so the game already sees the panel as closed when it
        // prepares the next play.
        self->showing_ = false;
        if (complete) complete();
    };
    if (engine::Transform* panel = bonusField.tryGet())
        engine::DOScale(panel, 0.0f, 0.35f).SetEase(engine::Ease::InBack, 3).OnComplete(closed);
    else
        closed();
}

}  // namespace game
