#pragma once
// A counter's listener on a player-data change notice, removed with the counter. The record
// it listened to may have been replaced meanwhile (a reload); then there is nothing to remove.
#include <functional>

#include "engine/core/Event.h"
#include "game/core/save/PlayerData.h"

namespace game {

class BalanceSubscription {
public:
    enum class Balance { Coins, Gems };

    void Subscribe(Balance balance, std::function<void()> listener);
    void Unsubscribe();

private:
    Balance balance_ = Balance::Coins;
    const PlayerData* record_ = nullptr;
    engine::Event<>::Id id_ = 0;
};

}  // namespace game
