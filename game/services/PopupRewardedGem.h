#pragma once
// The rewarded-gem popup; only its open flag, which the back key reads, exists so far.
namespace game {

class PopupRewardedGem {
public:
    // True while the popup is open.
    static inline bool isOpen = false;
};

}  // namespace game
