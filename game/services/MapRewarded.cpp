/*
 * On start it hooks the button's click to OnPress, which asks RewardedCoins for an offer placed at
 * the button's position.
 */
#include "game/services/MapRewarded.h"

#include "game/services/RewardedCoins.h"

namespace game {

void MapRewarded::Describe(engine::TypeBuilder<MapRewarded>& t) {
    t.Field("rewarded", &MapRewarded::rewarded).Method("OnPress", &MapRewarded::OnPress);
}
ENGINE_REGISTER_COMPONENT(MapRewarded);

void MapRewarded::Start() {
    if (engine::Button* button = rewarded.tryGet())
        button->onClick.AddListener([self = engine::Ref<MapRewarded>(this)] {
            // The reference is tested at press time, because the button may outlive this
            // component.
            if (MapRewarded* offer = self.tryGet()) offer->OnPress();
        });
}

void MapRewarded::OnPress() {
    RewardedCoins::Offer("Map", "map", rewarded ? rewarded->transform()->position() : transform()->position());
}

}  // namespace game
