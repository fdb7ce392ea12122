#pragma once
// The shop: the full-screen "Shop" scene's panel, and the base of the in-level shop overlay.
// This holds the visit's two flags and the rule on leaving; the offers and their controls
// come with the UI work.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ShopPanel : public engine::Behaviour {
public:
    // A shop is open.
    static inline bool isShopOpened = false;
    // A rewarded ad paid out in the current shop visit.
    static inline bool rewardedWatchedThisSession = false;

    // On leaving a shop: nothing when going to "Pets"; otherwise offers the rewarded-coins
    // popup when no rewarded ad was watched, or else only clears that flag.
    static void TryOpenCloseRewardedPopup(std::string_view returningSceneName);

    void Awake() override;
    void OnEnable() override;
    static void Describe(engine::TypeBuilder<ShopPanel>& t);
    static void ResetForTests();

protected:
    // The full-screen shop counts as open from its creation; the overlay from its enabling.
    virtual bool OpensOnCreation() const { return true; }
};

}  // namespace game
