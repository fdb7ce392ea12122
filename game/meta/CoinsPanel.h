#pragma once
// The coin counter: shows the player's coins, follows their change notice and opens a shop
// when tapped (the "Shop" scene on the hub screens, the in-level panel everywhere else).
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/meta/BalanceSubscription.h"

namespace game {

class CoinsPanel : public engine::Behaviour {
public:
    // The balance label; may be missing (scene).
    engine::Ref<engine::Text> textField;
    // While set, every coin counter keeps the number it shows (a coin burst is flying).
    static inline bool animPlaying = false;

    void UpdateValue();
    // The counter's tap, bound in the scene.
    void ShopButtonAction();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<CoinsPanel>& t);

private:
    BalanceSubscription subscription_;
};

}  // namespace game
