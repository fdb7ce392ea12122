#pragma once
// Stand-in for the Android facts the game asks the system for.
namespace platform {

class AndroidDevice {
public:
    static constexpr int DefaultSdkInt = 34;

    // The device's API level.
    static int SdkInt();

    // --- test controls ---
    static void SetSdkInt(int level);
    static void ResetForTests();
};

}  // namespace platform
