#pragma once
// All the platform stand-ins together, for tests that start from a clean phone.
namespace platform {

class StandIns {
public:
    // Every stand-in back to its defaults; recorded requests and pending answers dropped.
    static void ResetForTests();
};

}  // namespace platform
