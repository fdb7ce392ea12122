// A back end that serves its own game process alone: another process, which does not know the
// secret made at its start, is refused before anything is served, and a process of the same data
// folder finds it (and its secret) through the database it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "api/OriginCredential.h"
#include "loopback/LoopbackBackend.h"
#include "support/RawHttp.h"

using loopback::LoopbackBackend;
using loopback::LoopbackOptions;
using nlohmann::json;
using test::RawAnswer;
using test::RawExchange;
using test::RawRequest;

namespace {

// Each test runs against its own back end, over a database in a folder of its own. Process id and
// random number together keep the folder apart from those of test processes running at the same
// time.
class OwnProcessBackendTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("own-process-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LoopbackBackend> server;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        LoopbackOptions options;
        options.DatabasePath = Database();
        options.OwnProcessOnly = true;
        server = std::make_unique<LoopbackBackend>(options);
    }
    void TearDown() override {
        // The back end goes first because it holds the database inside the folder being removed. A
        // test may have ended it already; resetting an empty pointer does nothing.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::string Database() const { return (dir / "backend.sqlite").string(); }
    RawAnswer Register(std::map<std::string, std::string> headers) {
        // emplace keeps a header the caller already passed, so a test can override these two. The
        // map is taken by value, so the caller's copy is unchanged.
        headers.emplace("X-GAME-ID", "42");
        headers.emplace("Content-Type", "application/json");
        return RawExchange(server->Port(), RawRequest("POST", "/v1/users", R"({"deviceId":"d"})", headers));
    }
};

TEST_F(OwnProcessBackendTest, RefusesWhoeverLacksItsSecretBeforeServingAnything) {
    const std::string secret = server->ClientSecret();
    ASSERT_GE(secret.size(), 32u);
    struct Case {
        const char* who;
        std::map<std::string, std::string> headers;
    };
    // The wrong secret has the right length, so comparing lengths would not refuse it. The partial
    // one matches in every character it has: for a secret of 32 characters it is the first 31,
    // which a prefix comparison would accept.
    const Case strangers[] = {
        {"no secret", {}},
        {"a wrong one", {{api::OriginCredential::Header, std::string(secret.size(), 'x')}}},
        {"a part of it", {{api::OriginCredential::Header, secret.substr(0, secret.size() - 1)}}},
    };
    for (const Case& c : strangers) {
        SCOPED_TRACE(c.who);
        const RawAnswer answer = Register(c.headers);
        EXPECT_EQ(answer.status, 403) << answer.body;
        EXPECT_EQ(json::parse(answer.body, nullptr, false).value("status", 0), 403) << answer.body;
    }
    // Zero is checked before the right secret is used; the count of 1 after it shows that the
    // counter does move when a request is served.
    EXPECT_EQ(server->Registrations(), 0) << "nothing of a refused request is served";
    EXPECT_EQ(Register({{api::OriginCredential::Header, secret}}).status, 200);
    EXPECT_EQ(server->Registrations(), 1);
}

TEST_F(OwnProcessBackendTest, AnotherProcessOfTheFolderFindsItWhileItServes) {
    const auto peer = LoopbackBackend::PeerOf(Database());
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->BaseUrl, server->BaseUrl());
    EXPECT_EQ(peer->Secret, server->ClientSecret());
    // Ended here, ahead of TearDown, so that the second lookup runs while the folder still exists.
    server.reset();
    EXPECT_FALSE(LoopbackBackend::PeerOf(Database())) << "a back end that has ended serves no one";
}

}  // namespace
