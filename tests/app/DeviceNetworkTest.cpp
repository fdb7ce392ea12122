// The device's reachability read from this machine's routes: only a default route that leaves
// through a real interface and is up makes the phone online.
#include <gtest/gtest.h>

#include "app/DeviceNetwork.h"

namespace {

using engine::NetworkReachability;

// The rows below copy the layout of Linux's route tables, tabs and padding included, so the parser
// meets the text it would read on a device.
constexpr const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The interface is up, but the destination is not zero, so this is no default route.
constexpr const char* kLocalOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
constexpr const char* kDefaultUp = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// Differs from kDefaultUp in the flags alone: 0003 has the lowest bit, up, set and 0002 does not.
constexpr const char* kDefaultDown = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
// Destination and prefix length are zero here as in kV6Default, so a check of those alone would
// take loopback for a way out.
constexpr const char* kV6Loopback =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
constexpr const char* kV6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 00000400 00000001 00000000 00450003     wlan0\n";

TEST(DeviceNetwork, OnlineOnlyThroughADefaultRouteThatIsUp) {
    struct Case { std::string v4, v6; NetworkReachability expected; const char* what; };
    // Both tables are passed in as text, so the machine's own network has no say. The last row
    // puts loopback before the real route: one useless line must not end the search.
    const Case cases[] = {
        {std::string(kHeader) + kLocalOnly + kDefaultUp, "", NetworkReachability::ReachableViaLocalAreaNetwork, "IPv4 default route"},
        {std::string(kHeader) + kLocalOnly, "", NetworkReachability::NotReachable, "a local network and no way beyond it"},
        {std::string(kHeader) + kDefaultDown, "", NetworkReachability::NotReachable, "a default route that is down"},
        {"", "", NetworkReachability::NotReachable, "nothing could be read"},
        {kHeader, kV6Loopback, NetworkReachability::NotReachable, "loopback only (a namespace without a network)"},
        {kHeader, std::string(kV6Loopback) + kV6Default, NetworkReachability::ReachableViaLocalAreaNetwork, "IPv6 default route"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ReachabilityFromRoutes(c.v4, c.v6), c.expected) << c.what;
}

TEST(DeviceNetwork, TheEngineAnswersWhatItsSourceReadsUntilAFixedAnswerReplacesIt) {
    engine::Application::setInternetReachabilitySource([] { return NetworkReachability::NotReachable; });
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    engine::Application::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The source and the fixed answer are static and would outlast this test; without the reset,
    // later tests would still see a carrier network.
    engine::Application::ResetForTests();
}

}  // namespace
