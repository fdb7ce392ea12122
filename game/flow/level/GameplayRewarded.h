#pragma once
// The coin button of a level (on the level canvas): a rewarded ad for the remote coin amount.
// Levels without help, Borrick-series and logic levels and Level5 leave it as authored
// (hidden) with no action; a level with an inventory bar keeps it hidden, the bar carrying
// its own coin button.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/SingletonBehaviour.h"

namespace game {

class GameplayRewarded : public SingletonBehaviour<GameplayRewarded> {
public:
    engine::Ref<engine::Button> rewarded;
    engine::Ref<engine::Text> rewardAmountText;

    void Start() override;
    void OnPress();
    static void Describe(engine::TypeBuilder<GameplayRewarded>& t);

private:
    bool Offered() const;
};

}  // namespace game
