#pragma once
// Where the back-end clients send their requests: one base address for every generated client
// (the loopback back end serves them on one port; the ad-event service lives under "/ad-events").
// The reward-offer and IP-reputation services are set apart (IDefaults, IpCheckService). The
// content server of the cross-promotion downloads is the same host.
#include <string>

namespace kit {

class BackendAddress {
public:
    // Every client made from now on uses `baseUrl` ("http://127.0.0.1:8123"); call before the
    // back-end facade starts.
    static void PointAt(const std::string& baseUrl);
};

}  // namespace kit
