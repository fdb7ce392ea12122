#pragma once
// An ad request: the network extras the app puts on it ("rdp" for restricted data processing).
#include <map>
#include <string>

namespace platform::gma {

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

}  // namespace platform::gma
