#pragma once
// The rewarded-coins popup offered when the player leaves a shop without watching an ad. This
// is the least the game needs: the open flag the back key reads and the request to open; the
// popup with its visuals comes with the UI work, and until then a request opens nothing.
namespace game {

class PopupRewarded {
public:
    // True while the popup is open.
    static inline bool isOpen = false;

    static void Open();
    static int openRequests();
    static void ResetForTests();
};

}  // namespace game
