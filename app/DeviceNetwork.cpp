/*
 * Tells the engine whether the device is online by looking for a default route in the kernel's
 * IPv4 and IPv6 route tables. The parsing works on plain text, apart from the reading of the
 * files, so it can be given any table. No packet is sent: a route says that a way out is
 * configured, not that a server answers.
 */
#include "app/DeviceNetwork.h"

#include <fstream>
#include <sstream>
#include <string>

namespace app {
namespace {

constexpr unsigned kRouteUp = 0x1;

// A route's flags, written in hex, hold RTF_UP.
bool Up(const std::string& flags) {
    // Text that is not hex leaves no bit set, so the route counts as down; "0003" has the bit,
    // "0002" does not.
    unsigned bits = 0;
    std::istringstream(flags) >> std::hex >> bits;
    return bits & kRouteUp;
}

// A file that cannot be opened gives an empty text, which holds no routes.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// /proc/net/route: a header line, then "Iface Destination Gateway Flags ..." in hex.
bool HasIpv4DefaultRoute(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string iface, destination, gateway, flags;
        if (!(words >> iface >> destination >> gateway >> flags) || iface == "lo") continue;
        // "wlan0 00000000 0101A8C0 0003" passes: destination zero, flag set.
        if (destination == "00000000" && Up(flags)) return true;
    }
    return false;
}

// /proc/net/ipv6_route: "dest prefixlen src srclen nexthop metric refcnt use flags iface", no header.
bool HasIpv6DefaultRoute(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, iface;
        // The interface is the last of ten words, so a shorter line is skipped whole.
        if (!(words >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >> iface))
            continue;
        // The prefix length must be zero too, as a zero address with a longer prefix is no default
        // route.
        if (iface != "lo" && prefix == "00" && destination == std::string(32, '0') && Up(flags)) return true;
    }
    return false;
}

}  // namespace

engine::NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    const bool routed = HasIpv4DefaultRoute(ipv4Routes) || HasIpv6DefaultRoute(ipv6Routes);
    // One family is enough; the kind of link is not told apart.
    return routed ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
}

void FollowDeviceNetwork() {
    // Both files are read anew at each call, so a changed route shows at the next one.
    engine::Application::setInternetReachabilitySource(
        [] { return ReachabilityFromRoutes(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route")); });
}

}  // namespace app
