#pragma once
// The inventory bar at the bottom of a level screen: picked-up things are shown in its first
// empty slot (a slot is empty while it has no child object), dragged out of it onto their use
// and taken out when used. It also carries the rewarded-ad button that gives coins.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Inventory : public engine::Behaviour {
public:
    // The bar of the present scene (the last one created).
    static inline engine::Ref<Inventory> cur;

    std::vector<engine::Ref<engine::Transform>> slots;
    engine::Ref<engine::Button> rewarded;
    engine::Ref<engine::Text> rewardAmountText;

    // The bar's coin ad, which the ad services above the toolkit install where they are linked
    // in: the coins one ad gives, and the offer of one whose coins fly from `from`.
    struct CoinAd {
        std::function<int()> coins;
        std::function<void(engine::Vector3 from)> offer;
    };
    static CoinAd& coinAd();

    // How far PutAway moves the bar down, in canvas units.
    static constexpr float AwayDistance = 1000;

    bool IsAway() const { return _away; }

    // Puts `item` into the first empty slot, shown and centred there. With every slot taken it
    // places nothing and logs a warning.
    void EnableItem(engine::GameObject* item);
    void EnableItem(const engine::Ref<engine::GameObject>& item) { EnableItem(item.get()); }
    // Takes `item` out of its slot: it goes under the bar where it is and is hidden.
    void DisableItem(engine::GameObject* item);
    void DisableItem(const engine::Ref<engine::GameObject>& item) { DisableItem(item.get()); }
    // Moves the bar out of sight for good; later calls do nothing.
    void PutAway();

    // The first slot without a child, or null.
    engine::Transform* FreeSlot() const;

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<Inventory>& t);

private:
    void OnRewardedClick();

    bool _away = false;
};

}  // namespace game
