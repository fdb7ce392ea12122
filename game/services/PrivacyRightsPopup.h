#pragma once
// The privacy-rights popup: its three pages and the back key. Its visuals and the deletion
// flow come with the privacy work; this holds the state the back key needs.
namespace game {

class PrivacyRightsPopup {
public:
    // True while the popup exists.
    static bool IsOpen();
    // Nothing while a deletion runs; on the first page closes the popup, on the next two
    // returns to the first page.
    static void Back();

    static void Show();
    static void ShowPage(int page);  // 0, 1 or 2
    static int page();
    static void SetDeletionRunning(bool running);
    static void ResetForTests();
};

}  // namespace game
