#pragma once
// Stand-in for the Android facts the game asks the system for.
#include <string>
#include <vector>

namespace platform {

class AndroidDevice {
public:
    static constexpr int DefaultSdkInt = 34;

    // The device's API level.
    static int SdkInt();

    // Opens a web or store address outside the game; the stand-in only records it.
    static void OpenUrl(const std::string& address);

    // --- test controls ---
    static void SetSdkInt(int level);
    static const std::vector<std::string>& OpenedUrls();
    static void ResetForTests();
};

}  // namespace platform
