#pragma once
// The device's Android API level, asked of the system once and kept for the run.
namespace game {

class AndroidVersion {
public:
    static int SdkInt();
    static void ResetForTests();
};

}  // namespace game
