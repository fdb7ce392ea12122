// A session that plays on another process's back end takes its place once it ends: the same
// address answers again, to the same secret, from the same database, so the account made before
// is still signed in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "api/OriginCredential.h"
#include "app/BackendSuccessor.h"
#include "support/RawHttp.h"

namespace {

using loopback::LoopbackBackend;
using loopback::LoopbackOptions;
using test::RawExchange;
using test::RawRequest;

TEST(BackendSuccessorTest, TakesTheEndedBackEndsPlaceWithItsAddressSecretAndAccounts) {
    // The process id and a random number keep runs side by side from sharing one database file,
    // where they would find each other's back end and accounts.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("successor-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    LoopbackOptions options;
    options.DatabasePath = (dir / "backend.sqlite").string();
    options.OwnProcessOnly = true;
    auto first = std::make_unique<LoopbackBackend>(options);
    const int port = first->Port();
    // Port and secret are read while the first back end lives, because it is gone when the later
    // calls need them. The lambda keeps using the same pair, so it reaches whichever process holds
    // the port.
    const std::string secret = first->ClientSecret();
    auto call = [&](const std::string& target, const std::string& body, const std::string& token) {
        std::map<std::string, std::string> headers{
            {"X-GAME-ID", "42"}, {"Content-Type", "application/json"}, {api::OriginCredential::Header, secret}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return RawExchange(port, RawRequest(body.empty() ? "GET" : "POST", target, body, headers));
    };
    const auto registered = call("/v1/users", R"({"deviceId":"d"})", "");
    ASSERT_EQ(registered.status, 200) << registered.body;
    const std::string token = nlohmann::json::parse(registered.body)["token"]["access_token"];

    // The successor is given what PeerOf finds for this database, so it has to be looked up before
    // the first back end ends.
    const auto peer = LoopbackBackend::PeerOf(options.DatabasePath);
    ASSERT_TRUE(peer);
    {
        // The successor starts beside a living back end and must wait; the pause gives it time to
        // step in too early, which the 404 below would reveal.
        app::BackendSuccessor successor(options, *peer);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(call("/v1/user-tags", "", token).status, 404) << "the first one still serves: its account has no tag";
        first.reset();
        int status = 0;
        // The handover takes a moment, so the call is repeated up to 100 times, 20 ms apart: at
        // least 2 s of waiting before the test gives up.
        for (int i = 0; i < 100 && status != 200; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            status = call("/v1/user-tags", "", token).status;
        }
        EXPECT_EQ(status, 200) << "the successor (which gives new accounts their tag) answers on the same address, to "
                                  "the same secret, with the account";
        // This request carries no secret header, unlike those made through the lambda.
        EXPECT_EQ(RawExchange(port, RawRequest("GET", "/generate_204")).status, 403) << "and refuses a stranger";
    }
    // The block has closed and destroyed the successor; status 0 means that no answer came.
    EXPECT_EQ(RawExchange(port, RawRequest("GET", "/generate_204")).status, 0) << "its end stops the back end it started";
    std::filesystem::remove_all(dir);
}

}  // namespace
