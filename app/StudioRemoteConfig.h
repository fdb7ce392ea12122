#pragma once
// What the studio publishes on its remote configuration for a played game, served by the
// stand-in service at the first fetch: the offline gate on, armed past level 10, deciding the
// connection by the back end's own connectivity path, so that a back end that cannot be reached
// counts as offline.
#include <string>

namespace app {

// The gate's value for a back end at `backendAddress` (its base address, no path).
std::string OfflineGateConfigJson(const std::string& backendAddress);
// Publishes the values above for the back end the clients were pointed at.
void PublishStudioRemoteConfig(const std::string& backendAddress);

}  // namespace app
