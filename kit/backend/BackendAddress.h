#pragma once
// Where the back-end clients send their requests: one base address for the auth server, the game
// API and the level-progress service (the loopback back end serves all three on one port).
#include <string>

namespace kit {

class BackendAddress {
public:
    // Every client made from now on uses `baseUrl` ("http://127.0.0.1:8123"); call before the
    // back-end facade starts.
    static void PointAt(const std::string& baseUrl);
};

}  // namespace kit
