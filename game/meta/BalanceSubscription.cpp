/*
 * Holds at most one listener, on the coin or the gem notice, together with the id and record
 * needed to remove it.
 */
#include "game/meta/BalanceSubscription.h"

#include "game/services/CoreAccess.h"

namespace game {
namespace {
engine::Event<>& NoticeOf(PlayerData& player, BalanceSubscription::Balance balance) {
    return balance == BalanceSubscription::Balance::Coins ? player.OnCoinsChanged : player.OnGemsChanged;
}
}  // namespace

void BalanceSubscription::Subscribe(Balance balance, std::function<void()> listener) {
    // Only one id is stored, so an earlier listener has to go first.
    Unsubscribe();
    PlayerData& player = CoreAccess::playerData();
    balance_ = balance;
    record_ = &player;
    id_ = NoticeOf(player, balance).AddListener(std::move(listener));
}

void BalanceSubscription::Unsubscribe() {
    if (!record_) return;
    PlayerData& player = CoreAccess::playerData();
    // The stored pointer is only compared, since its record may be gone.
    if (&player == record_) NoticeOf(player, balance_).RemoveListener(id_);
    record_ = nullptr;
}

}  // namespace game
