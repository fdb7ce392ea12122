#pragma once

namespace kit {

// The Firebase service's one setting.
struct FirebaseConfig {
    // Passed to every fetch; 0 lets every fetch reach the server (within the SDK's throttling).
    double RemoteConfigCacheExpirationSeconds = 0;
    static FirebaseConfig Default() { return {}; }
};

}  // namespace kit
