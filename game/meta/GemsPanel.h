#pragma once
// The gem counter: shows the player's gems, follows their change notice and opens a shop when
// pressed: the in-level panel inside levels, mini-games and end screens, the "Shop" scene on
// the hub screens (one of them, never both).
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/meta/BalanceSubscription.h"

namespace game {

class GemsPanel : public engine::Behaviour {
public:
    engine::Ref<ButtonExtended> btn;  // optional (scene)
    engine::Ref<engine::Text> textField;
    // While set, every gem counter keeps the number it shows (a gem burst is flying).
    static inline bool animPlaying = false;

    void UpdateValue();
    void ShopAction();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<GemsPanel>& t);

private:
    BalanceSubscription subscription_;
};

}  // namespace game
