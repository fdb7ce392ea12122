#pragma once
// The prize panel of every reward mini-game: shows a won prize, pays it, and then either lets
// the player buy another play or, when no rewarded ad is ready, leaves for the next level.
// Also the names of the seven mini-games (their scene names) and the prizes they pay.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/meta/CoinAnimator.h"

namespace game {

class MiniGamesRewards : public engine::Behaviour {
public:
    enum class MiniGames {
        MGG_WheelScreen = 0,
        MGG_SlotMachine = 1,
        MGG_TrickyClown = 2,
        MGG_LuckyBall = 3,
        MGG_WizardHats = 4,
        MGG_ShakeTheTree = 5,
        MGG_KickTheChest = 6,
    };
    static constexpr int Count = 7;

    enum class Rewards {
        None = 0, VIP, Coin10, Coin25, Coin30, Coin35, Coin40, Coin50, Coin60, Coin75, Coin100, Coin150,
        Sale10, Sale20, Sale25, Sale50, Gem25, Gem35, Gem50, Gem75, Gem100,
    };

    // One prize and its weight; the scene lists them in the order the game reads them.
    struct RewardWeight {
        Rewards reward = Rewards::None;
        float weight = 0;
        static void Describe(engine::TypeBuilder<RewardWeight>& t);
    };
    using RewardWeightDictionary = std::vector<RewardWeight>;

    // Throws std::out_of_range for a value outside the seven.
    static std::string SceneName(MiniGames game);
    static std::optional<MiniGames> FromSceneName(std::string_view name);
    static const std::array<MiniGames, Count>& All();

    // What a prize pays: coins, gems, a hint sale's percentage; what the label shows and
    // what the reward event says.
    static int CoinsOf(Rewards reward);
    static int GemsOf(Rewards reward);
    static int SaleOf(Rewards reward);
    static std::string LabelOf(Rewards reward);
    // The short tag a game board shows on a prize before it is won ("+50" and a coin), from
    // the same amounts as the payout.
    static std::string TagOf(Rewards reward);
    static std::string AnalyticsTextOf(Rewards reward);

    // The weighted pick over `weights`: the first index whose running sum reaches a uniform
    // draw in [0, total]; 0 when none does (all weights 0 included).
    static int GetRandomWeight(const std::vector<float>& weights);
    static std::vector<float> WeightsOf(const RewardWeightDictionary& table);

    MiniGames gameType = MiniGames::MGG_WheelScreen;
    engine::Ref<engine::Text> bonusTextField;
    engine::Ref<engine::Text> timerField;
    engine::Ref<engine::Transform> bonusField;
    // The gem flight to the gem counter.
    engine::Ref<CoinAnimator> gemAnimator;
    engine::AudioClip giftAudio;
    float saleDurMinutes = 60;
    float VIPDurMinutes = 10;
    // Raised when the player may not play again (no rewarded ad ready): the next level opens.
    engine::Event<> OpenNextScene;
    engine::Event<std::string> LogFirebaseEvent;

    // The analytics name: the scene name without "MGG_".
    std::string MinigameName() const;

    // Shows and pays `reward`; `rewardCompleteEvent` runs once the panel has closed and the
    // player may play again (never when the scene is left instead). Coins fly from the bottom
    // centre, or from the world point `animPosition`.
    void GiveReward(Rewards reward, std::function<void()> rewardCompleteEvent);
    void GiveReward(Rewards reward, engine::Vector3 animPosition, std::function<void()> rewardCompleteEvent);

    // True from a prize's arrival until its panel has closed or left the scene.
    bool showing() const { return showing_; }
    Rewards lastReward() const { return lastReward_; }

    void Awake() override;
    static void Describe(engine::TypeBuilder<MiniGamesRewards>& t);

private:
    void Show(Rewards reward, std::optional<engine::Vector3> animPosition, std::function<void()> complete);
    void SetLabel(Rewards reward);
    void Pay(Rewards reward, std::optional<engine::Vector3> animPosition);
    void CountDown(Rewards reward);
    void CloseOrLeave(std::function<void()> complete);
    bool showing_ = false;
    Rewards lastReward_ = Rewards::None;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::MiniGamesRewards::MiniGames,
                  {"MGG_WheelScreen", game::MiniGamesRewards::MiniGames::MGG_WheelScreen},
                  {"MGG_SlotMachine", game::MiniGamesRewards::MiniGames::MGG_SlotMachine},
                  {"MGG_TrickyClown", game::MiniGamesRewards::MiniGames::MGG_TrickyClown},
                  {"MGG_LuckyBall", game::MiniGamesRewards::MiniGames::MGG_LuckyBall},
                  {"MGG_WizardHats", game::MiniGamesRewards::MiniGames::MGG_WizardHats},
                  {"MGG_ShakeTheTree", game::MiniGamesRewards::MiniGames::MGG_ShakeTheTree},
                  {"MGG_KickTheChest", game::MiniGamesRewards::MiniGames::MGG_KickTheChest});

ENGINE_ENUM_NAMES(game::MiniGamesRewards::Rewards, {"None", game::MiniGamesRewards::Rewards::None},
                  {"VIP", game::MiniGamesRewards::Rewards::VIP}, {"Coin10", game::MiniGamesRewards::Rewards::Coin10},
                  {"Coin25", game::MiniGamesRewards::Rewards::Coin25}, {"Coin30", game::MiniGamesRewards::Rewards::Coin30},
                  {"Coin35", game::MiniGamesRewards::Rewards::Coin35}, {"Coin40", game::MiniGamesRewards::Rewards::Coin40},
                  {"Coin50", game::MiniGamesRewards::Rewards::Coin50}, {"Coin60", game::MiniGamesRewards::Rewards::Coin60},
                  {"Coin75", game::MiniGamesRewards::Rewards::Coin75}, {"Coin100", game::MiniGamesRewards::Rewards::Coin100},
                  {"Coin150", game::MiniGamesRewards::Rewards::Coin150}, {"Sale10", game::MiniGamesRewards::Rewards::Sale10},
                  {"Sale20", game::MiniGamesRewards::Rewards::Sale20}, {"Sale25", game::MiniGamesRewards::Rewards::Sale25},
                  {"Sale50", game::MiniGamesRewards::Rewards::Sale50}, {"Gem25", game::MiniGamesRewards::Rewards::Gem25},
                  {"Gem35", game::MiniGamesRewards::Rewards::Gem35}, {"Gem50", game::MiniGamesRewards::Rewards::Gem50},
                  {"Gem75", game::MiniGamesRewards::Rewards::Gem75}, {"Gem100", game::MiniGamesRewards::Rewards::Gem100});
