#pragma once
// The home screen's process-wide flags: requests for a popup at the next visit, and the mark
// that the home screen has started once. (The home screen itself comes with the meta game.)
namespace game {

class Home {
public:
    // The home screen wants the player back for its pets or action tutorial.
    static inline bool openPetsTutorial = false;
    static inline bool openActionTutorial = false;
    // The level order is exhausted: the home screen shows its end-of-game text.
    static inline bool openEndGameText = false;
    // Set when the home screen first starts; never cleared.
    static inline bool mainMenuStarted = false;

    static void ResetForTests() { openPetsTutorial = openActionTutorial = openEndGameText = mainMenuStarted = false; }
};

}  // namespace game
