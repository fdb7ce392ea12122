#pragma once
// The hint button's price: what the next hint costs in coins, with the coin icon, shown
// whenever the button shows (a sale won in a mini-game lowers it), also before the level's first
// hint is on offer; empty once every hint of the level is open.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class HintPriceLabel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> priceText;

    void OnEnable() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<HintPriceLabel>& t);

private:
    void Refresh();
    static bool AllOpened();
    int shown_ = -1;  // the price on the label; 0 for none
};

}  // namespace game
