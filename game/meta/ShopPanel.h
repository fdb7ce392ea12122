#pragma once
// The shop: the full-screen "Shop" scene's panel, and the base of the in-level shop overlay.
// In both a rewarded ad earns coins through the coin award. A visit runs from the panel's
// enabling (or the "Shop" scene's creation) to the leave rule, which offers the
// rewarded-coins popup once more when no ad was watched.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class ShopPanel : public engine::Behaviour {
public:
    static constexpr float RewardedButtonPauseSeconds = 1;

    // A shop is open.
    static inline bool isShopOpened = false;
    // A rewarded ad paid out in the current shop visit.
    static inline bool rewardedWatchedThisSession = false;

    // --- scene ---
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> rewardAmountText;

    // On leaving a shop: nothing when going to "Pets"; otherwise offers the rewarded-coins
    // popup when no rewarded ad was watched, or else only clears that flag.
    static void TryOpenCloseRewardedPopup(std::string_view returningSceneName);

    // The rewarded offer's control (bound in the scene with the control as argument).
    virtual void RewardedButton(engine::GameObject* button);
    // The "Shop" scene's back control: the screen the shop was opened from.
    void Back();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<ShopPanel>& t);
    static void ResetForTests();

protected:
    // The full-screen shop counts as open from its creation; the overlay from its enabling.
    virtual bool OpensOnCreation() const { return true; }
    static void OnRewardedEarned();
};

}  // namespace game
