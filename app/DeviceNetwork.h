#pragma once
// The device's reachability as the phone reports it, read from this machine: reachable while a
// default route leaves through an interface other than loopback, as a phone is while it has a
// network to reach the internet through.
#include <string_view>

#include "engine/io/Application.h"

namespace app {

// From the texts of /proc/net/route and /proc/net/ipv6_route.
engine::NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);

// Makes the engine's internet reachability follow this machine's routes.
void FollowDeviceNetwork();

}  // namespace app
