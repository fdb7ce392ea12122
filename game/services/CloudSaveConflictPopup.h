#pragma once
// The popup that asks which progress to keep when the cloud and the device disagree. With no
// cloud sync in this build it never opens; the popup comes with the cloud-sync work.
namespace game {

class CloudSaveConflictPopup {
public:
    // True while the popup is open.
    static bool IsOpen() { return false; }
};

}  // namespace game
