#pragma once
// Between the Firebase service and the remote-configuration SDK: registers the defaults (the
// catalogue's, merged with the game's additional parameters) and fetches and activates.
// Writes straight to the engine's log.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/core/RemoteValue.h"

namespace kit {

class FirebaseRemoteConfigAdapter {
public:
    using Parameters = std::vector<std::pair<std::string, RemoteValue>>;

    bool IsInitialized() const { return initialized_; }

    // Registers the defaults once. An additional parameter with an empty key or a null value is
    // left out with an error line; the rest are registered. Fails when the SDK does.
    engine::Task<> InitializeAsync();
    // Fetch and activate; true only when the SDK reports the fetch successful.
    engine::Task<bool> FetchAsync(double cacheExpirationSeconds);
    void Dispose() { initialized_ = false; }

    // Extra defaults the game puts in before start-up; a later entry of a key replaces the
    // earlier. Emptied once registered.
    static Parameters& AdditionalParameters();
    static void SetAdditionalParameter(std::string key, RemoteValue value);
    // Typed values read from the configuration, kept until the next successful fetch.
    static std::map<std::string, RemoteValue>& CachedValues();

private:
    bool initialized_ = false;
};

}  // namespace kit
