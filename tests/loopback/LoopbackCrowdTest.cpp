// The loopback back end under a crowd and against one client's excess: idle kept-alive clients hold
// no worker, one back end serves a database and a port, numbers out of range are refused rather
// than wrapped, and what one client stores is bounded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "loopback/LoopbackBackend.h"
#include "loopback/LoopbackStore.h"
#include "support/RawHttp.h"

using loopback::LoopbackBackend;
using loopback::LoopbackOptions;
using nlohmann::json;
using test::RawAnswer;
using test::RawExchange;
using test::RawRequest;

namespace {

// The tests talk raw HTTP to a real back end on a local port and check status, message text and
// what is still stored afterwards. Start can be called repeatedly within a test: the server is
// replaced while the database file in the test's folder stays, which is how restarts are played.
class LoopbackCrowdTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("loopback-crowd-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LoopbackBackend> server;

    void SetUp() override { std::filesystem::create_directories(dir); }
    // The server goes first, since it has the database in that folder open.
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // Each call names the same file, so a later Start with these options finds what the earlier
    // back end stored. Options built without this helper use a database in memory.
    LoopbackOptions Options() const {
        LoopbackOptions options;
        options.DatabasePath = (dir / "backend.sqlite").string();
        return options;
    }
    void Start(const LoopbackOptions& options) {
        // The old back end must be gone before the new one is constructed. Assignment alone would
        // build the new one first, and it would be refused because the database is still in use.
        server.reset();
        server = std::make_unique<LoopbackBackend>(options);
    }

    RawAnswer Call(const std::string& method, const std::string& target, const std::string& body = "",
                   const std::string& token = "") {
        // An empty token or body leaves its header out altogether, which is how a client that has
        // not signed in, or a request without content, is played.
        std::map<std::string, std::string> headers{{"X-GAME-ID", "42"}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        if (!body.empty()) headers.emplace("Content-Type", "application/json");
        return RawExchange(server->Port(), RawRequest(method, target, body, headers));
    }
    json Ok(const std::string& method, const std::string& target, const std::string& body, const std::string& token) {
        RawAnswer answer = Call(method, target, body, token);
        EXPECT_EQ(answer.status, 200) << method << " " << target << ": " << answer.body;
        // With exceptions off, a body that is not JSON gives a discarded value instead of a throw.
        // The status check above is an EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        return json::parse(answer.body, nullptr, false);
    }
    // Without a token each call makes a new account, even for a device already known, until the
    // device has reached its limit.
    std::string Register(const std::string& device) {
        return Ok("POST", "/v1/users", json{{"deviceId", device}}.dump(), "")["token"]["access_token"];
    }
    struct Flooded {
        int stored = 0;   // new accounts whose wallet was kept
        RawAnswer refused;  // the first refusal
        std::string told;   // on stderr meanwhile
    };
    // New devices, each within its own limits, each storing a 3 KB wallet, until one is refused.
    Flooded Flood() {
        Flooded flood;
        // Only one capture of stderr can be open at a time, so a test must end its own before
        // calling this.
        testing::internal::CaptureStderr();
        // Status 0 means that nothing has been refused yet. The 1000 rounds are only a stop: at 3
        // KB each they come to about 3 MB, more than the 512 KB and 2 MB databases that the tests
        // flood.
        for (int i = 0; i < 1000 && flood.refused.status == 0; ++i) {
            RawAnswer answer = Call("POST", "/v1/users", json{{"deviceId", "flood-" + std::to_string(i)}}.dump());
            // A refused registration skips the wallet and is itself taken as the refusal, so the
            // flood can end at either request.
            if (answer.status == 200) {
                const std::string token = json::parse(answer.body)["token"]["access_token"];
                answer = Call("PUT", "/v1/wallet", json{{"k", std::string(3000, static_cast<char>('a' + i % 26))}}.dump(), token);
            }
            if (answer.status == 200) ++flood.stored;
            else flood.refused = answer;
        }
        flood.told = testing::internal::GetCapturedStderr();
        return flood;
    }
};

// A complete event that is accepted as it stands. The size test parses it and enlarges a single
// member, so nothing else about it can be the reason for the refusal.
std::string AdEvent() {
    return R"({"mediationName":"m","adType":"banner","currency":"USD","networkName":"n","adPlacement":"p",)"
           R"("country":"DE","cmp":"c","adUnitId":"u","revenue":0.5})";
}

// The answer's status, and its message naming what was wrong.
void ExpectRefused(const RawAnswer& answer, int status, const std::string& saying) {
    EXPECT_EQ(answer.status, status) << answer.body;
    const json body = json::parse(answer.body, nullptr, false);
    // An ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(body.is_object()) << answer.body;
    EXPECT_NE(body.value("message", "").find(saying), std::string::npos) << answer.body;
}

TEST_F(LoopbackCrowdTest, IdleKeptAliveConnectionsHoldNoWorkerAndAFreshClientIsAnsweredBesideThem) {
    // The idle time-out never passes on this clock: the connections stay for as long as the test holds them.
    LoopbackOptions options = Options();
    const auto frozen = std::chrono::steady_clock::now();
    // The time is captured by value, so the clock gives the same moment on each call.
    options.Clock = [frozen] { return frozen; };
    Start(options);
    // The final true asks for the connection to be kept alive. The same text serves for the first
    // request and for the later one on that connection.
    const std::string ask = RawRequest("GET", "/v1/game-settings/abc", "", {{"X-BUILD-KEY", "k"}}, true);
    // Holding the objects keeps the 200 connections open until the test ends.
    std::vector<std::unique_ptr<test::RawConnection>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<test::RawConnection>(server->Port()));
        // Each connection is served once before it falls idle, so these are kept-alive connections
        // and not merely opened ones.
        ASSERT_EQ(idle.back()->Exchange(ask).status, 200) << "connection " << i;
    }
    // Far more idle connections than workers: a fresh client is answered all the same.
    EXPECT_EQ(RawExchange(server->Port(), RawRequest("GET", "/v1/game-settings/abc", "", {{"X-BUILD-KEY", "k"}})).status, 200);
    // A sample of ten, at positions 0, 20 and so on up to 180.
    for (size_t i = 0; i < idle.size(); i += 20) {
        SCOPED_TRACE(i);
        // Asked with no waiting time, and before the next request is sent on the connection.
        EXPECT_FALSE(idle[i]->ClosedByServer(std::chrono::milliseconds(0))) << "the idle ones are kept alive";
        EXPECT_EQ(idle[i]->Exchange(ask).status, 200) << "and serve their next request";
    }
}

TEST_F(LoopbackCrowdTest, ASecondBackEndOnTheDatabaseOrThePortIsRefusedNamingTheFirst) {
    Start(Options());
    const std::string token = Register("device-1");
    try {
        LoopbackBackend second(Options());
        // Reached only if the constructor did not throw.
        ADD_FAILURE() << "a second back end started on " << Options().DatabasePath;
    } catch (const loopback::DatabaseInUse& e) {
        const std::string said = e.what();
        // Both back ends live in this process, so the process id in the message is the test's own.
        // The lock therefore holds within one process too.
        EXPECT_NE(said.find("process " + std::to_string(::getpid()) + " on " + server->BaseUrl()), std::string::npos) << said;
    }
    // With its own database this one can fail only on the port, which keeps the two refusals
    // apart.
    LoopbackOptions samePort;  // another database, in memory
    samePort.Port = server->Port();
    try {
        LoopbackBackend second(samePort);
        ADD_FAILURE() << "a second back end listens on port " << samePort.Port;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("port " + std::to_string(samePort.Port)), std::string::npos) << e.what();
    }
    EXPECT_EQ(Call("GET", "/v1/wallet", "", token).status, 200) << "the first serves on";
    server.reset();
    // The temporary is built and destroyed within the braces. It uses the same database file, so
    // the reset above has to come first.
    EXPECT_NO_THROW({ LoopbackBackend again{Options()}; }) << "the database is free once the first has stopped";
}

TEST_F(LoopbackCrowdTest, ATeamJoinIsKeptAcrossTwoBackEndsAndARestart) {
    Start(Options());
    const std::string ann = Register("device-ann");
    const json team = Ok("POST", "/v1/team/create",
                         R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})", ann);
    const std::string teamId = team["id"];
    LoopbackOptions other = Options();
    // The port is read while the first back end still runs; Start destroys it before building the
    // next.
    other.Port = server->Port();  // the next back end takes over the same port
    Start(other);
    const std::string bob = Register("device-bob");
    // Bob registers and joins on the second back end, while the team was made on the first, so the
    // join relies on what was loaded from the file.
    Ok("POST", "/v1/team/participation/" + teamId + "/join", "", bob);
    // The name is still taken after the restart, although the account asking is new.
    ExpectRefused(Call("POST", "/v1/team/create",
                       R"({"name":"Owls","description":"e","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})",
                       Register("device-cy")),
                  409, "A team of that name exists");
    Start(Options());
    // Ann's token from the first back end is still accepted by the third. The two members are Ann,
    // who created the team, and Bob.
    const json members = Ok("GET", "/v1/team/members/" + teamId + "/list", "", ann);
    ASSERT_EQ(members.size(), 2u) << members.dump();
    EXPECT_EQ(Ok("GET", "/v1/team/" + teamId + "/info", "", bob)["memberCount"], 2);
}

TEST_F(LoopbackCrowdTest, NumbersThatWouldOverflowAreRefusedWithTheirRange) {
    Start(Options());
    const std::string ann = Register("device-ann");
    // The first is the largest signed 64-bit number, 2^63 - 1. The second is 2^53 - 1, up to which
    // a double holds each whole number exactly.
    const std::string max = "9223372036854775807", safe = "9007199254740991";
    // A tournament player and a team member whose team takes part in a team tournament.
    const std::string cup = Ok("GET", "/v1/tournaments", "", ann)[0]["id"];
    // Scores are sent under the id that joining returns, not under the account's own.
    const std::string player = Ok("GET", "/v1/tournaments/join/" + cup, "", ann)["id"];
    const json team = Ok("POST", "/v1/team/create",
                         R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})", ann);
    const std::string teamId = team["id"];
    const std::string battle = Ok("GET", "/v1/team/tournaments", "", ann)[0]["id"];
    Ok("GET", "/v1/team/tournaments/join/" + battle + "/" + teamId, "", ann);
    const std::string member = Ok("GET", "/v1/team/members/" + teamId + "/list", "", ann)[0]["memberId"];
    // Both targets end in "score=", so each number under test is simply appended.
    const std::string tournamentScore = "/v1/tournaments/submit-score?player=" + player + "&score=";
    const std::string teamScore = "/v1/team/tournaments/submit-score/" + battle + "/" + member + "?score=";

    // The largest score there is, then the largest that the totals take: once, and once more.
    ExpectRefused(Call("POST", tournamentScore + max, "", ann), 400, "score must be from -" + safe + " to " + safe);
    ExpectRefused(Call("POST", teamScore + max, "", ann), 400, "score must be from");
    ExpectRefused(Call("POST", "/v1/scores?region=DE&value=" + max, "", ann), 400, "value must be from");
    Ok("POST", tournamentScore + safe, "", ann);
    Ok("POST", teamScore + safe, "", ann);
    // The score itself is in range, but the total would become 9007199254740991 twice over,
    // 18014398509481982. The sum is checked as well as the number sent.
    ExpectRefused(Call("POST", tournamentScore + safe, "", ann), 400, "The player's total score must be from");
    ExpectRefused(Call("POST", teamScore + safe, "", ann), 400, "The team's total score must be from");
    // The refused second score has left the total as it was.
    EXPECT_EQ(Ok("GET", "/v1/tournaments/active-player/" + cup, "", ann)["score"], 9007199254740991LL) << "the total kept";
    EXPECT_EQ(Ok("GET", "/v1/team/" + teamId + "/info", "", ann)["totalScore"], 9007199254740991LL);

    // This puts Ann into the DE ranking, which the last check of the test relies on.
    Ok("POST", "/v1/scores?region=DE&value=5", "", ann);
    // Several values would pass unnoticed if the arithmetic wrapped. Page 4611686018427387904
    // times size 4 is 2^64, which is 0 in 64 bits. Rank 1 plus threshold 2147483647 is one more
    // than a signed 32-bit number holds. 18446744073709551615 would turn into -1 as a signed
    // 64-bit number.
    const struct {
        const char* target;
        std::string body;
        const char* saying;
    } ranges[] = {
        {"/v1/team/top?page=" "9223372036854775807" "&size=2", "", "page must be from 0 to 1000000"},
        {"/v1/team/top?page=4611686018427387904&size=4", "", "page must be from"},
        {"/v1/team/top?page=0&size=9223372036854775807", "", "size must be from 1 to 1000"},
        {"/v1/team/random?count=-1", "", "count must be from 0 to 1000"},
        {"/v1/rankings/neighbors", R"({"region":"DE","referenceRank":-2147483648,"threshold":0,"size":5})",
         "referenceRank must be from 1 to 2147483647"},
        {"/v1/rankings/neighbors", R"({"region":"DE","referenceRank":1,"threshold":2147483647,"size":5})",
         "threshold must be from 0 to 1000"},
        {"/v1/rankings/user-neighbors", R"({"region":"DE","threshold":-2147483648,"size":5})", "threshold must be from"},
        {"/v1/rankings/top", R"({"region":"DE","size":18446744073709551615})", "size must be from 1 to 1000"},
    };
    for (const auto& c : ranges) {
        SCOPED_TRACE(std::string(c.target) + " " + c.body);
        // A row without a body is sent as GET, the others as POST.
        ExpectRefused(Call(c.body.empty() ? "GET" : "POST", c.target, c.body, ann), 400, c.saying);
    }
    // Both numbers are the upper ends and are accepted. Only Ann has a score in the region, hence
    // one entry.
    EXPECT_EQ(Ok("POST", "/v1/rankings/user-neighbors", R"({"region":"DE","threshold":1000,"size":1000})", ann).size(), 1u)
        << "the ends of the ranges are taken";
}

TEST_F(LoopbackCrowdTest, AFloodIsRefusedPastItsLimitsAndTheFullStoreIsToldOnce) {
    LoopbackOptions options = Options();
    // The limits are set low so that a handful of calls reaches each one. Refusals by count answer
    // 429, refusals by size 413.
    options.Limits.AccountsPerDevice = 3;
    options.Limits.RecordsPerAccount = 5;
    options.Limits.DocumentBytes = 4096;
    options.Limits.DatabaseBytes = 512 * 1024;
    options.Limits.AccountShareBytes = options.Limits.AccountKeptBytes = 0;  // the store's own bound, which every account fills alike
    Start(options);
    std::vector<std::string> tokens;
    // All three accounts belong to one device, which is then at its limit.
    for (int i = 0; i < 3; ++i) tokens.push_back(Register("device-1"));
    ExpectRefused(Call("POST", "/v1/users", R"({"deviceId":"device-1"})"), 429, "as many as it may");
    // With the token of one of the device's accounts the same request is a sign-in and makes no
    // new account.
    EXPECT_EQ(Call("POST", "/v1/users", R"({"deviceId":"device-1"})", tokens[2]).status, 200)
        << "an account that proves it holds the device still signs in";

    const std::string progress = R"({"level":3,"levelType":"TYPE_1","platform":"ANDROID"})";
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Call("POST", "/v2/progress", progress, tokens[0]).status, 200);
    ExpectRefused(Call("POST", "/v2/progress", progress, tokens[0]), 429, "5 progress-log records");
    // This account already holds its five progress records, yet five ad events are accepted: each
    // kind of record has its own count.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Call("POST", "/ad-events/v1", AdEvent(), tokens[0]).status, 200);
    ExpectRefused(Call("POST", "/ad-events/v1", AdEvent(), tokens[0]), 429, "5 ad-event records");
    // The second account is on the same device, so the limit is shown not to be the device's.
    EXPECT_EQ(Call("POST", "/v2/progress", progress, tokens[1]).status, 200) << "the limit is the account's";

    // A refused team message leaves nothing behind, in the store or in what the service answers from.
    const std::string room = Ok("POST", "/v1/team/create",
                                R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})",
                                tokens[0])["roomId"];
    for (int i = 0; i < 5; ++i) Ok("POST", "/v1/messages/" + room + "/send", R"({"content":"hi"})", tokens[0]);
    ExpectRefused(Call("POST", "/v1/messages/" + room + "/send", R"({"content":"hi"})", tokens[0]), 429,
                  "5 team-message records");
    // Five and not six: the refused message is not in the list.
    EXPECT_EQ(Ok("GET", "/v1/messages/" + room + "/get-messages", "", tokens[0]).size(), 5u);

    // 5000 characters are over the 4096 bytes allowed to one document, while the flood's wallets
    // of 3000 stay under it.
    const std::string big = json{{"k", std::string(5000, 'x')}}.dump();
    ExpectRefused(Call("PUT", "/v1/wallet", big, tokens[0]), 413, "limit of 4096 bytes");
    ExpectRefused(Call("PUT", "/v1/profiles", json{{"data", {{"k", std::string(5000, 'x')}}}}.dump(), tokens[0]), 413,
                  "limit of 4096 bytes");
    json event = json::parse(AdEvent());
    event["adUnitId"] = std::string(5000, 'u');
    // The second account sends this one. The first has used up its ad events and would be refused
    // with 429 for the count before the size could show.
    ExpectRefused(Call("POST", "/ad-events/v1", event.dump(), tokens[1]), 413, "limit of 4096 bytes");
    // The oversized wallet was this account's only attempt at one, so an empty object is what must
    // come back.
    EXPECT_EQ(Call("GET", "/v1/wallet", "", tokens[0]).body, "{}") << "nothing of a refused write is kept";

    // Ids and numbers within the records' rules.
    ExpectRefused(Call("POST", "/v1/users", json{{"deviceId", std::string(1024 * 1024, 'd')}}.dump()), 400,
                  "deviceId must be at most 256 characters");
    // One past the signed 64-bit range, then one above and one below the signed 32-bit range. The
    // first would not even fit the wider type.
    for (const char* age : {"9223372036854775808", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(age);
        ExpectRefused(Call("PUT", "/v1/profiles", std::string(R"({"age":)") + age + "}", tokens[0]), 400,
                      "age must be a whole number from -2147483648 to 2147483647");
    }
    // The upper end itself is accepted.
    EXPECT_EQ(Call("PUT", "/v1/profiles", R"({"age":2147483647})", tokens[0]).status, 200);

    // Many devices, each within its own limits, fill the database to its size: then writes are refused.
    const auto [stored, refused, told] = Flood();
    ExpectRefused(refused, 413, "The back end's storage is full");
    EXPECT_GT(stored, 10);
    EXPECT_NE(told.find("reached its size limit"), std::string::npos) << told;
    // The first and the last place of the phrase are the same when it does not occur a second
    // time. A line for each refused write would fail this.
    EXPECT_EQ(told.find("writes are refused"), told.rfind("writes are refused")) << "told once: " << told;
    EXPECT_EQ(Call("GET", "/v1/wallet", "", tokens[0]).status, 200) << "what is kept is still served";
}

// The progress records the game posts: its members as it fills them.
std::string GameProgress(int level) {
    return json{{"level", level},          {"levelType", "TYPE_1"},  {"platform", "ANDROID"},
                {"network", "Organic"},    {"campaign", "none"},     {"channel", "none"},
                {"deviceId", "00000000-0000-4000-8000-000000000000"}, {"appVersion", "1.0.0"}}
        .dump();
}

TEST_F(LoopbackCrowdTest, NoFloodOfOldOrNewAccountsTakesTheRoomKeptForAnAccountThatWritesWhatTheGameDoes) {
    LoopbackOptions options = Options();
    // Four old accounts at their full share of 128 KB take 512 KB, a quarter of the database, so
    // in the first half it is the share and not the database that stops them.
    options.Limits.DatabaseBytes = 2 * 1024 * 1024;
    options.Limits.AccountShareBytes = 128 * 1024;
    options.Limits.AccountKeptBytes = 32 * 1024;
    Start(options);
    const std::string player = Register("player-device");
    // The player has one record from before the restart. The later batches continue with levels 2,
    // 22 and 42.
    ASSERT_EQ(Call("POST", "/v2/progress", GameProgress(1), player).status, 200);
    std::vector<std::string> old;
    for (int i = 0; i < 4; ++i) old.push_back(Register("old-" + std::to_string(i)));
    Start(options);  // the next run: the flooding accounts are from before it, as the player's is

    // The ASSERT leaves only the lambda, so a failed batch does not stop the rest of the test.
    auto expectTwenty = [&](const std::string& token, int from) {
        for (int level = from; level < from + 20; ++level)
            ASSERT_EQ(Call("POST", "/v2/progress", GameProgress(level), token).status, 200) << "level " << level;
    };
    testing::internal::CaptureStderr();
    for (const std::string& token : old) {
        RawAnswer refused;
        // A new key goes into each write, and the flooding goes on until one is refused. By size
        // alone three of 40 KB make 120 KB and fit into the 128 KB share, while a fourth would
        // make 160 KB.
        for (int i = 0; refused.status == 0 && i < 100; ++i) {
            const RawAnswer answer = Call("PUT", "/v1/wallet", json{{"k" + std::to_string(i), std::string(40 * 1024, 'o')}}.dump(), token);
            if (answer.status != 200) refused = answer;
        }
        ExpectRefused(refused, 413, "holds its whole share");
        // Setting the status back to 0 lets the next loop run. That loop fills with small records
        // the room which was too little for another 40 KB.
        refused = {};
        for (int level = 1; refused.status == 0 && level < 1000; ++level)
            if (const RawAnswer answer = Call("POST", "/v2/progress", GameProgress(level), token); answer.status != 200)
                refused = answer;
        ExpectRefused(refused, 413, "holds its whole share");
    }
    // The capture has to end here, because Flood opens its own.
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("holds its share of 128 KB"), std::string::npos) << told;
    // The player still writes although four accounts have filled their shares.
    expectTwenty(player, 2);

    // Registered before the flood but without any records, so its whole allowance must still be
    // free afterwards.
    const std::string sameRun = Register("same-run-device");
    const auto [stored, refused, toldOfNew] = Flood();
    // The flood of new accounts is stopped before the database is full, by the room kept back for
    // accounts that have used little. With AccountKeptBytes at 0 the message is the one about full
    // storage.
    ExpectRefused(refused, 413, "keeps the rest of its room");
    EXPECT_GT(stored, 3);
    EXPECT_NE(toldOfNew.find("keeps the room it has left for every account's first 32 KB"), std::string::npos)
        << "told, though another kind of refusal came first: " << toldOfNew;
    // Registration is refused as well, so no further accounts can lay claim to the kept room.
    ExpectRefused(Call("POST", "/v1/users", R"({"deviceId":"flood-new"})"), 413, "keeps the rest of its room");
    expectTwenty(player, 22);
    // This account had written nothing before the flood and still gets its twenty records in.
    expectTwenty(sameRun, 1);
    // After another restart on the flooded database the player can still write, both new records
    // and a wallet.
    Start(options);
    expectTwenty(player, 42);
    EXPECT_EQ(Call("PUT", "/v1/wallet", json{{"coins", 100}}.dump(), player).status, 200);
}

}  // namespace
