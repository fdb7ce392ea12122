// The loopback back end judged as a service, by raw requests of the test's own client: its state
// outlives the process, it checks what it signed and keys data by account, and it holds its limits
// against hostile bodies and slow clients.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "api/OriginCredential.h"
#include "support/RawHttp.h"
#include "loopback/LoopbackBackend.h"
#include "platform/SocialIdentity.h"

using loopback::LoopbackBackend;
using loopback::LoopbackOptions;
using nlohmann::json;
using test::RawAnswer;
using test::RawExchange;
using test::RawRequest;

namespace {

// A back end on a real port with a database in a folder of its own, made anew for each test.
// Restart tests rely on the folder lasting until TearDown while the server object is swapped: what
// a test finds after a second Start can only have come from the files, or from being made afresh.
class LoopbackServiceTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the random number keeps
    // apart the tests of one program. The initializer only names the folder; SetUp creates it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("loopback-service-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    // Held by pointer so that a test can drop the back end, look at or change its files, and start
    // another on them.
    std::unique_ptr<LoopbackBackend> server;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        Start();
    }
    void TearDown() override {
        // The server goes first, since its database lies in the folder removed next.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // Replaces the running back end by a new one on the same database. Settings do not carry over:
    // a clock, a client timeout or a social key given to the former server has to be given again,
    // and a plain Start() returns to the defaults here.
    void Start(std::chrono::milliseconds clientTimeout = std::chrono::seconds(5),
               std::function<std::chrono::steady_clock::time_point()> clock = nullptr, bool ownProcessOnly = false) {
        // Without this line the assignment below would build the new server while the old one
        // still held the database, because a unique_ptr lets go of its old object only after the
        // new one exists.
        server.reset();
        LoopbackOptions options;
        options.DatabasePath = Database();
        options.ClientTimeout = clientTimeout;
        options.OwnProcessOnly = ownProcessOnly;
        // An empty function is not passed on, so the options keep the clock they come with.
        if (clock) options.Clock = std::move(clock);
        server = std::make_unique<LoopbackBackend>(options);
    }
    std::string Database() const { return (dir / "backend.sqlite").string(); }

    // One request and its answer. The headers a test passes win over those filled in here, because
    // emplace leaves an existing key alone: a test that gives Content-Type text/plain sends just
    // that. A call without a body names no content type, and one without a token has no
    // Authorization header.
    RawAnswer Call(const std::string& method, const std::string& target, const std::string& body = "",
                   const std::string& token = "", std::map<std::string, std::string> headers = {}) {
        headers.emplace("X-GAME-ID", "42");
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        if (!body.empty()) headers.emplace("Content-Type", "application/json");
        return RawExchange(server->Port(), RawRequest(method, target, body, headers));
    }
    // The proof is an access token sent as the bearer; empty means an unknown caller. A wrong
    // status is recorded but does not stop the helper, and a body that is not JSON then throws out
    // of the parse and fails the test.
    json Register(const std::string& device, const std::string& proof = "") {
        RawAnswer answer = Call("POST", "/v1/users", json{{"deviceId", device}, {"brand", "b"}}.dump(), proof);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body);
    }
    // Sent as a form and not as JSON, with neither a game id nor a bearer: the refresh token in
    // the body is all that speaks for the caller. It goes in unescaped, so it must hold no
    // character that a form treats specially.
    RawAnswer Refresh(const std::string& refreshToken) {
        return RawExchange(server->Port(), RawRequest("POST", "/token/refresh", "refreshToken=" + refreshToken,
                                                      {{"Content-Type", "application/x-www-form-urlencoded"}}));
    }
    // Expects a whole registration answer: operator[] on a const json does not check for a missing
    // member, so an error body must not be passed here.
    static std::string Access(const json& registered) { return registered["token"]["access_token"]; }
};

// A service's error answer: a JSON body with the status, and nothing of the server's internals.
void ExpectServiceError(const RawAnswer& answer, int status) {
    EXPECT_EQ(answer.status, status) << answer.body;
    EXPECT_EQ(answer.headers.count("exception_what"), 0u) << "no exception text in a header";
    // With exceptions off, a body that is not JSON becomes a discarded value, which the next line
    // reports as not being an object.
    const json body = json::parse(answer.body, nullptr, false);
    // The ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(body.is_object()) << answer.body;
    // A body without a status reads as 0 and so fails the comparison.
    EXPECT_EQ(body.value("status", 0), status);
}

TEST_F(LoopbackServiceTest, AccountsTokensAndWalletsOutliveTheServerAndItsFileIsPrivate) {
    const json account = Register("device-1");
    ASSERT_EQ(Call("PUT", "/v1/wallet", R"({"coins":12})", Access(account)).status, 200);
    Start();  // the next run of the back end on the same folder
    EXPECT_EQ(Call("GET", "/v1/wallet", "", Access(account)).body, R"({"coins":12})") << "the access token still holds";
    // The refresh token was issued by the former server, so its being taken here shows that it was
    // stored too. This call also spends it, which the second Refresh below depends on.
    RawAnswer refreshed = Refresh(account["token"]["refresh_token"]);
    ASSERT_EQ(refreshed.status, 200) << refreshed.body;
    const std::string fresh = json::parse(refreshed.body)["access_token"];
    EXPECT_EQ(Call("GET", "/v1/wallet", "", fresh).body, R"({"coins":12})") << "the wallet is the account's, not the token's";
    EXPECT_EQ(Refresh(account["token"]["refresh_token"]).status, 401) << "a refresh token serves once";

    struct stat info {};
    ASSERT_EQ(::stat((dir / "backend.sqlite").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string file;
    {
        // Read as binary, so that the search below sees the bytes as they are stored.
        std::ifstream in(dir / "backend.sqlite", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(file.find(fresh), std::string::npos) << "tokens are kept by their digest only";
}

TEST_F(LoopbackServiceTest, OnlyTokensItSignedAndIssuedOpenAnAccountsData) {
    const json account = Register("device-1");
    const std::string token = Access(account);
    // Keeps everything up to and including the last dot and puts other characters in place of the
    // signature: "h.p.s" becomes "h.p.c2ln". What the token claims is unchanged, so a refusal must
    // come from checking the signature.
    const std::string unsignedToken = token.substr(0, token.rfind('.') + 1) + "c2ln";
    // Three ways to be wrong: no token at all, a true claim with a false signature, and a token
    // the service did issue but not for opening data.
    for (const std::string& bad : {std::string("garbage"), unsignedToken, std::string(account["token"]["refresh_token"])}) {
        SCOPED_TRACE(bad);
        ExpectServiceError(Call("GET", "/v1/wallet", "", bad), 401);
        ExpectServiceError(Call("PUT", "/v1/wallet", R"({"coins":1})", bad), 401);
    }
    // Had one of the refused PUTs been carried out for this account, the wallet would read 1 coin
    // here.
    EXPECT_EQ(Call("GET", "/v1/wallet", "", token).body, "{}") << "nothing was written by the refused callers";

    RawAnswer debug = Call("GET", "/v1/wallet/debug", "", token);
    EXPECT_EQ(debug.status, 200);
    EXPECT_EQ(debug.body.find(token), std::string::npos) << "the caller's credentials are not echoed";
}

// A token that has opened data before is refused from the moment it is revoked, spent or expired,
// however often it was taken until then.
TEST_F(LoopbackServiceTest, ATokenInUseIsRefusedOnceRevokedSpentOrExpired) {
    // Seconds since the epoch, atomic because the test moves them while the server may read them
    // from its own threads. The clock function holds its own share of the pointer, since the
    // server is destroyed in TearDown, after this test's locals are gone.
    auto now = std::make_shared<std::atomic<std::int64_t>>(1'700'000'000);
    // Set before the first registration, so that the tokens' lifetimes are counted on this clock
    // and not on the real one.
    server->SetClock([now] { return std::chrono::system_clock::time_point(std::chrono::seconds(now->load())); });
    const json account = Register("device-1");
    const std::string refreshToken = account["token"]["refresh_token"];
    // Both tokens are issued while the table is being filled, before any case runs. The expiry
    // case comes last because it moves the clock for everyone: 3601 seconds is one past an hour.
    struct Case {
        const char* name;
        std::string token;
        std::function<void(const std::string&)> end;
    } cases[] = {
        {"revoked", Access(account), [&](const std::string& token) { server->RevokeToken(token); }},
        {"expired", Access(Register("device-2")), [&](const std::string&) { *now += 3601; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several accepted calls first, so that anything the server remembers about a good token
        // is in place when the token ends.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(Call("GET", "/v1/wallet", "", c.token).status, 200);
        c.end(c.token);
        ExpectServiceError(Call("GET", "/v1/wallet", "", c.token), 401);
    }
    // A refresh token serves once.
    ASSERT_EQ(Refresh(refreshToken).status, 200);
    EXPECT_EQ(Refresh(refreshToken).status, 401);
}

TEST_F(LoopbackServiceTest, RegistrationNeedsADeviceIdAndHandsAKnownDeviceItsAccountOnlyWithProof) {
    const json first = Register("device-1");
    // The same device id with no proof: it must get a new account, since a device id is something
    // another caller could simply name.
    const json stranger = Register("device-1");
    EXPECT_EQ(stranger["result"], "CREATED");
    EXPECT_NE(stranger["user"]["id"], first["user"]["id"]) << "no tokens of another's account without proof";
    // The two accounts share the device id, so only the token can tell which one is meant; the
    // stranger's token must lead to the stranger's account and not to the first.
    const json proven = Register("device-1", Access(stranger));
    EXPECT_EQ(proven["result"], "EXISTING");
    EXPECT_EQ(proven["user"]["id"], stranger["user"]["id"]);

    // In turn: an empty id, none, one that is a number, a good id beside a model that is not a
    // string, JSON that is not an object, and text that is not JSON.
    for (const char* body : {R"({"deviceId":""})", R"({"brand":"b"})", R"({"deviceId":7})", R"({"deviceId":"d","model":[1]})",
                             R"([1,2])", "{not json"}) {
        SCOPED_TRACE(body);
        ExpectServiceError(Call("POST", "/v1/users", body), 400);
    }
    // The body would be accepted as JSON, so the refusal is for its declared type alone.
    ExpectServiceError(Call("POST", "/v1/users", R"({"deviceId":"d"})", "", {{"Content-Type", "text/plain"}}), 415);
}

TEST_F(LoopbackServiceTest, AFirstSeenIdentityJoinsTheCallersAccountAndBringsLaterDevicesToIt) {
    const std::string key = "social-key";
    // Signs a social token with the key the server was just given and links it with the caller's
    // access token. Any provider other than GOOGLE takes the Facebook branch.
    auto link = [&](const std::string& token, const std::string& provider, const std::string& identity) {
        // Set on each call because Start builds a new server, which does not have the key given to
        // the last one.
        server->SetSocialTokenKey(key);
        const std::int64_t now = platform::SocialIdentity::Now();
        const std::string social = provider == "GOOGLE"
                                       ? platform::SocialIdentity::GoogleIdToken(key, "client", identity, "", now, 3600)
                                       : platform::SocialIdentity::FacebookAccessToken(key, identity, now, 3600);
        RawAnswer answer = Call("POST", "/v1/social/link-user", json{{"provider", provider}, {"token", social}}.dump(), token);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body);
    };
    const json a = Register("device-a");
    ASSERT_EQ(Call("PUT", "/v1/wallet", R"({"coins":7})", Access(a)).status, 200);

    // Each row links from the device's current token and names the account it must end on.
    const json b = Register("device-b");
    // The rows build on each other and must stay in this order: the conflict in the fourth needs
    // the identity that the first attached to the other account.
    struct Case {
        const char* what;
        const json* device;
        const char* provider;
        const char* identity;
        const char* result;
        const json* account;
    } cases[] = {
        {"first link of the identity", &a, "GOOGLE", "player-1", "ATTACHED", &a},
        {"the same identity again", &a, "GOOGLE", "player-1", "ALREADY_ATTACHED", &a},
        {"a second identity of the account", &a, "FACEBOOK", "fb-1", "ATTACHED", &a},
        {"another device, the identity linked elsewhere", &b, "GOOGLE", "player-1", "CONFLICT_SWITCHED_TO_EXISTING_ACCOUNT", &a},
        {"another device, its own identity", &b, "GOOGLE", "player-2", "ATTACHED", &b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The token is the one from the device's registration, whatever earlier rows answered. So
        // the last row still speaks for device-b's own account, although the row before it was
        // answered with a token of device-a's.
        const json answer = link(Access(*c.device), c.provider, c.identity);
        EXPECT_EQ(answer["result"], c.result);
        EXPECT_EQ(answer["user"]["id"], (*c.account)["user"]["id"]);
        // The returned token is tried on data, not just compared by id: 7 coins were stored for
        // device-a's account, and device-b's never had a wallet written.
        EXPECT_EQ(Call("GET", "/v1/wallet", "", answer["token"]["access_token"]).body,
                  c.account == &a ? R"({"coins":7})" : "{}");
    }

    Start();  // the links outlive the back end
    const json c = Register("device-c");
    EXPECT_EQ(link(Access(c), "GOOGLE", "player-1")["user"]["id"], a["user"]["id"]);
    EXPECT_EQ(link(Access(c), "FACEBOOK", "fb-1")["user"]["id"], a["user"]["id"]);
    EXPECT_EQ(Register("device-a", Access(a))["user"]["id"], a["user"]["id"]) << "the linked device keeps its account";
}

TEST_F(LoopbackServiceTest, QaPairingsAndDeletionBelongToTheAccount) {
    const std::string ann = Access(Register("device-ann")), bob = Access(Register("device-bob"));
    ASSERT_EQ(Call("POST", "/v1/qa/pairing", R"({"deviceId":"qa-1","deviceAlias":"Ann's phone"})", ann).status, 200);
    EXPECT_EQ(Call("GET", "/v1/qa/pairing?deviceId=qa-1", "", ann).status, 200);
    // The pairing exists, but for another account; the answer is the same 404 as for one that does
    // not exist, as the check after the deletion shows.
    ExpectServiceError(Call("GET", "/v1/qa/pairing?deviceId=qa-1", "", bob), 404);
    ExpectServiceError(Call("POST", "/v1/qa/pairing", R"({"deviceId":5})", ann), 400);

    ASSERT_EQ(Call("PUT", "/v1/wallet", R"({"coins":3})", ann).status, 200);
    ASSERT_EQ(Call("POST", "/v1/deletion-requests", R"({"reason":"gone"})", ann).status, 200);
    // The token itself still opens the account after the deletion: the answer is an empty wallet,
    // not a refusal.
    EXPECT_EQ(Call("GET", "/v1/wallet", "", ann).body, "{}") << "the account's data is gone";
    ExpectServiceError(Call("GET", "/v1/qa/pairing?deviceId=qa-1", "", ann), 404);
    EXPECT_EQ(Call("GET", "/v1/wallet", "", bob).status, 200) << "another account is untouched";
}

TEST_F(LoopbackServiceTest, TeamsTournamentsScoresAndBuildsOutliveTheServer) {
    const std::string ann = Access(Register("device-ann")), bob = Access(Register("device-bob"));
    // An answer that is not JSON gives a discarded value instead of an exception, so calls whose
    // result is ignored may answer with anything as long as the status is 200.
    auto ok = [&](const std::string& method, const std::string& target, const std::string& body, const std::string& token) {
        RawAnswer answer = Call(method, target, body, token);
        EXPECT_EQ(answer.status, 200) << method << " " << target << ": " << answer.body;
        return json::parse(answer.body, nullptr, false);
    };
    const json team = ok("POST", "/v1/team/create",
                         R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})", ann);
    const std::string teamId = team["id"], room = team["roomId"];
    ok("POST", "/v1/team/participation/" + teamId + "/join", "", bob);
    ok("POST", "/v1/messages/" + room + "/send", R"({"content":"hello"})", bob);
    ok("POST", "/v1/team/help/request?amount=1&type=LIFE", "", ann);
    const json asked = ok("GET", "/v1/team/help/" + teamId + "/requests", "", bob);
    // An ASSERT, because the next line takes element 0, which an empty list does not have.
    ASSERT_EQ(asked.size(), 1u);
    ok("POST", "/v1/team/help/" + std::string(asked[0]["id"]) + "/response", "", bob);
    const std::string cup = ok("GET", "/v1/tournaments", "", ann)[0]["id"];
    // Joining gives back the id of the player in this tournament; scores are submitted under that
    // id and not under the account's.
    const std::string player = ok("GET", "/v1/tournaments/join/" + cup, "", ann)["id"];
    ok("POST", "/v1/tournaments/submit-score?player=" + player + "&score=7", "", ann);
    ok("POST", "/v1/scores?region=WORLD_WIDE&value=120", "", ann);
    ok("POST", "/v1/buildinfo", R"({"versionName":"1.0","versionCode":1,"platform":"ANDROID","published":true,"data":{}})", ann);

    Start();  // the next run of the back end on the same folder
    // Two members: ann, who created the team, and bob, who joined it.
    EXPECT_EQ(ok("GET", "/v1/team/" + teamId + "/info", "", bob)["memberCount"], 2);
    EXPECT_EQ(ok("GET", "/v1/messages/" + room + "/get-messages", "", ann)[0]["content"], "hello");
    EXPECT_EQ(ok("GET", "/v1/team/help/inventory/list", "", ann).size(), 1u) << "the help received";
    EXPECT_EQ(ok("GET", "/v1/team/help/" + teamId + "/count", "", ann), 1);
    EXPECT_EQ(ok("GET", "/v1/tournaments", "", ann)[0]["id"], cup) << "the same tournaments";
    EXPECT_EQ(ok("GET", "/v1/tournaments/active-player/" + cup, "", ann)["score"], 7);
    EXPECT_EQ(ok("POST", "/v1/rankings/top", R"({"region":"WORLD_WIDE","size":5})", bob)[0]["value"], 120);
    // The key is made of the platform, the version code and the version name posted above:
    // ANDROID, 1 and 1.0.
    EXPECT_EQ(ok("GET", "/v1/buildinfo/ANDROID-1-1.0", "", ann)["versionName"], "1.0");
    // This server has not created a team since it started, so the conflict can only come from
    // records it read back.
    ExpectServiceError(Call("POST", "/v1/team/create",
                            R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})", bob),
                       409);
    ExpectServiceError(Call("GET", "/v1/team/" + teamId + "/info", "", "garbage"), 401);
    // Bob is a known caller who never joined this tournament, so he gets a 404 where the bad token
    // above gets a 401.
    ExpectServiceError(Call("GET", "/v1/tournaments/active-player/" + cup, "", bob), 404);
}

TEST_F(LoopbackServiceTest, ADamagedServiceRecordIsPassedOverAndTheBackEndStillStarts) {
    const std::string ann = Access(Register("device-ann")), bob = Access(Register("device-bob"));
    auto create = [&](const char* name, const std::string& token) {
        RawAnswer answer = Call("POST", "/v1/team/create",
                                std::string(R"({"name":")") + name +
                                    R"(","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})",
                                token);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return std::string(json::parse(answer.body)["id"]);
    };
    const std::string owls = create("Owls", ann), larks = create("Larks", bob);
    // Two kinds of damage: text that cannot be parsed, and good JSON that lacks what a team record
    // holds.
    for (const char* damage : {"not json", R"({"record":1})"}) {
        SCOPED_TRACE(damage);
        // The back end is stopped before its file is changed by hand, so the next Start has to
        // read the damaged row from the database.
        server.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "backend.sqlite").c_str(), &db), SQLITE_OK);
        // Pasted into the statement as it is, which works because neither damage text contains a
        // single quote.
        const std::string sql = "UPDATE records SET body='" + std::string(damage) + "' WHERE kind='team' AND id='" + owls + "'";
        // An EXPECT, so that the connection is closed even when the update fails. An update that
        // matches no row also returns SQLITE_OK; the 404 below is what shows that the row was hit.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        Start();
        ExpectServiceError(Call("GET", "/v1/team/" + owls + "/info", "", ann), 404);
        EXPECT_EQ(Call("GET", "/v1/team/" + larks + "/info", "", ann).status, 200) << "the other records are read";
    }
}

TEST_F(LoopbackServiceTest, LevelProgressRecordsAreCheckedKeptPerAccountAndDeletedWithIt) {
    const json ann = Register("device-ann");
    const std::string token = Access(ann), id = ann["user"]["id"];
    // Kept as text because the stored progress is compared with it character by character further
    // down.
    const std::string record = R"({"levelType":"TYPE_1","platform":"ANDROID","level":12,"deviceId":"device-ann"})";
    ASSERT_EQ(Call("POST", "/v2/progress", record, token).status, 200);
    // Each body breaks one rule of a record, such as a level sent as text or a platform outside
    // the accepted names, and must leave nothing behind.
    for (const char* wrong : {R"([1])", R"({"level":"12"})", R"({"levelType":"TYPE_9"})", R"({"platform":"PC"})",
                              R"({"deviceId":7})", R"({"level":1,"score":3})", R"({"vendorAdId":"v"})",
                              R"({"offerId":"not a guid"})"}) {
        SCOPED_TRACE(wrong);
        ExpectServiceError(Call("POST", "/v2/progress/without-ad-ids", wrong, token), 400);
    }
    // A record holds what the game writes in it: a member of its own is refused, however it is sent.
    const auto padded = Call("POST", "/v2/progress", json{{"level", 1}, {"pad", std::string(900 * 1024, 'p')}}.dump(), token);
    ExpectServiceError(padded, 400);
    EXPECT_NE(padded.body.find("pad is not a member of a progress record"), std::string::npos) << padded.body;
    Start();
    // Exactly one entry: the good record survived the restart unchanged, and none of the refused
    // ones was stored.
    EXPECT_EQ(server->StoredProgress(id), std::vector<std::string>{record}) << "kept, and only what was checked";
    ASSERT_EQ(Call("POST", "/v1/deletion-requests", R"({"reason":"gone"})", token).status, 200);
    EXPECT_TRUE(server->StoredProgress(id).empty());
}

TEST_F(LoopbackServiceTest, ADeletionRequestAlsoForgetsTheAccountsTeamCompetitionAndEventRecords) {
    const std::string ann = Access(Register("device-ann")), bob = Access(Register("device-bob"));
    auto ok = [&](const std::string& method, const std::string& target, const std::string& body, const std::string& token) {
        RawAnswer answer = Call(method, target, body, token);
        EXPECT_EQ(answer.status, 200) << method << " " << target << ": " << answer.body;
        return json::parse(answer.body, nullptr, false);
    };
    const std::string teamId = ok("POST", "/v1/team/create",
                                  R"({"name":"Owls","description":"d","avatarUrl":"u","type":"PUBLIC","requiredLevel":1})",
                                  ann)["id"];
    ok("POST", "/v1/team/participation/" + teamId + "/join", "", bob);
    ok("POST", "/v1/team/help/request?amount=1&type=LIFE", "", ann);
    ok("POST", "/v1/team/help/request?amount=1&type=BOOST", "", bob);
    const std::string cup = ok("GET", "/v1/tournaments", "", ann)[0]["id"];
    // Ann scores 50 and bob 40, so ann leads until she is forgotten; a first place of 40 below
    // then proves that her score went, not merely that bob's stayed.
    for (const std::string& who : {ann, bob}) {
        ok("GET", "/v1/tournaments/join/" + cup, "", who);
        ok("POST", std::string("/v1/scores?region=WORLD_WIDE&value=") + (who == ann ? "50" : "40"), "", who);
    }
    ASSERT_EQ(Call("POST", "/v1/deletion-requests", R"({"reason":"gone"})", ann).status, 200);

    Start();  // what was forgotten stays forgotten
    const json members = ok("GET", "/v1/team/members/" + teamId + "/list", "", bob);
    ASSERT_EQ(members.size(), 1u);
    // Ann created the team and bob only joined, so his role must have been raised when she was
    // removed.
    EXPECT_EQ(members[0]["role"], "LEADER") << "the team goes on with the one left";
    EXPECT_EQ(ok("GET", "/v1/team/help/" + teamId + "/requests", "", bob).size(), 1u) << "only bob's request is left";
    const json top = ok("POST", "/v1/rankings/top", R"({"region":"WORLD_WIDE","size":5})", bob);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]["value"], 40);
    ExpectServiceError(Call("GET", "/v1/tournaments/active-player/" + cup, "", ann), 404);
    // Bob joined the same tournament, so his record shows that the deletion took ann's entry and
    // not the tournament's players as a whole.
    EXPECT_EQ(ok("GET", "/v1/tournaments/active-player/" + cup, "", bob)["status"], "ACTIVE");
}

// Compresses in a single call: deflateBound gives a buffer large enough for the whole result, so
// one deflate with Z_FINISH completes it. The string is then cut to the bytes really written.
std::string Gzip(const std::string& plain) {
    z_stream z{};
    // Window bits of 31 are 15, the largest window, plus 16, which asks zlib for a gzip header and
    // trailer instead of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, plain.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST_F(LoopbackServiceTest, HostileBodiesGetTheirStatusAndTheServerGoesOn) {
    const std::string token = Access(Register("device-1"));
    // 100,000 arrays inside each other: small in bytes, but a parser that calls itself for each
    // level could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    ExpectServiceError(Call("PUT", "/v1/wallet", R"({"k":)" + deep + "}", token), 400);
    ExpectServiceError(Call("POST", "/v2/progress", deep, token), 400);

    // 60 MB of one JSON string, compressed to a few dozen KB.
    const std::string bomb = Gzip(R"({"k":")" + std::string(60 * 1024 * 1024, 'a') + R"("})");
    // Makes sure that the body is small as sent, so the 413 that follows must come from its
    // unpacked size.
    ASSERT_LT(bomb.size(), 200u * 1024);
    ExpectServiceError(Call("PUT", "/v1/wallet", bomb, token, {{"Content-Encoding", "gzip"}}), 413);
    // 17 MiB sent uncompressed, to reach the limit without the gzip path. Spaces alone are not
    // JSON either, so a 413 and not a 400 shows that the size is judged first.
    ExpectServiceError(Call("PUT", "/v1/wallet", std::string(17 * 1024 * 1024, ' '), token), 413);

    ExpectServiceError(Call("PUT", "/v1/wallet", R"({"coins":1})", token, {{"Content-Type", "text/plain"}}), 415);
    ExpectServiceError(Call("PUT", "/v1/profiles", R"({"displayName":42})", token), 400);
    ExpectServiceError(Call("POST", "/v1/social/link-user", R"({"provider":1,"token":{}})", token), 400);

    EXPECT_EQ(Call("PUT", "/v1/wallet", R"({"coins":1})", token).status, 200) << "the server still serves";
}

// A body framed both by its length and as chunks would end in two places; the server refuses
// it before any work and shuts the connection, whose next bytes it could not place. Either
// framing alone is served.
TEST_F(LoopbackServiceTest, ARequestFramedByLengthAndAsChunksIsRefused) {
    const std::string token = Access(Register("device-1"));
    // Writes the request out by hand so that the framing headers can contradict each other. The
    // framing text must end with its own line break, because the one added after it is the blank
    // line that closes the header.
    auto put = [&](const std::string& framing, const std::string& body) {
        return "PUT /v1/wallet HTTP/1.1\r\nHost: 127.0.0.1\r\nX-GAME-ID: 42\r\nAuthorization: Bearer " + token +
               "\r\nContent-Type: application/json\r\n" + framing + "\r\n" + body;
    };
    const std::string coins = R"({"coins":5})";
    // One chunk and the closing empty one. The size is in hex: b is 11, the length of {"coins":5}.
    // Read by Content-Length: 11 instead, the body would be the size line's 3 bytes and {"coins",
    // and the rest would pass for the start of another request.
    const std::string chunked = "b\r\n" + coins + "\r\n0\r\n\r\n";
    // Both orders and two spellings of the length header, since header names are the same in any
    // letter case.
    for (const char* framing : {"Content-Length: 11\r\nTransfer-Encoding: chunked\r\n",
                                       "Transfer-Encoding: chunked\r\ncontent-length: 11\r\n"}) {
        SCOPED_TRACE(framing);
        test::RawConnection connection(server->Port());
        ExpectServiceError(connection.Exchange(put(framing, chunked)), 400);
        EXPECT_TRUE(connection.ClosedByServer(std::chrono::seconds(5))) << "the connection stays open after it";
    }
    EXPECT_EQ(Call("GET", "/v1/wallet", "", token).body, "{}") << "the refused body was stored";

    // Both requests use one connection, so the second is answered only if the server found the
    // exact end of the chunked body before it.
    test::RawConnection connection(server->Port());
    EXPECT_EQ(connection.Exchange(put("Transfer-Encoding: chunked\r\n", chunked)).status, 200);
    EXPECT_EQ(connection.Exchange(put("Content-Length: 11\r\n", coins)).status, 200);
    EXPECT_EQ(Call("GET", "/v1/wallet", "", token).body, coins);
}

TEST_F(LoopbackServiceTest, SlowClientsAreShutAndDoNotStarveTheOthers) {
    // The server judges idle connections by a clock the test moves on.
    auto passed = std::make_shared<std::atomic<int>>(0);  // milliseconds
    const auto start = std::chrono::steady_clock::now();
    // The timeout of 500 ms is measured on the test's clock, which stands still unless the test
    // adds to it; five rounds of 100 ms below make up one timeout.
    Start(std::chrono::milliseconds(500), [start, passed] { return start + std::chrono::milliseconds(passed->load()); });
    const std::string token = Access(Register("device-1"));
    std::vector<std::unique_ptr<test::RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {  // more than the server's workers
        slow.push_back(std::make_unique<test::RawConnection>(server->Port()));
        // No blank line follows, so the header stays unfinished and the server has nothing to
        // answer yet.
        slow.back()->Send("GET /v1/wallet HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    // Each keeps trickling its header, a byte at a time, as time passes.
    int shut = 0;
    // The bound of 2000 rounds, 200 seconds on the test's clock, ends the loop if some connection
    // is never shut.
    for (int round = 0; round < 2000 && shut < 40; ++round) {
        *passed += 100;
        // Counted afresh each round, because a connection that is already shut is counted again by
        // the line below.
        shut = 0;
        // A failed send already means shut; otherwise the server gets a real millisecond to close
        // its end.
        for (auto& c : slow) shut += !c->Send("X") || c->ClosedByServer(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(shut, 40) << "every trickling connection is shut";
    // Their workers serve the others again. (A caller queued behind them meanwhile would idle
    // on the same clock and could be shut with them.)
    auto hurried = std::async(std::launch::async, [&] { return Call("GET", "/v1/wallet", "", token).status; });
    ASSERT_EQ(hurried.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(hurried.get(), 200);
}

// A back end that serves its own game process alone: another process, which does not know the
// secret made at its start, is refused before anything is served, and a process of the same data
// folder finds it (and its secret) through the database it holds.
TEST_F(LoopbackServiceTest, ABackEndOfItsOwnProcessRefusesWhoeverLacksItsSecretBeforeServingAnything) {
    // A null clock leaves the real one in use; the last argument turns on the check of the secret.
    Start(std::chrono::seconds(5), nullptr, true);
    const std::string secret = server->ClientSecret();
    ASSERT_GE(secret.size(), 32u);
    // No secret, a wrong one of the right length, and the right one short of its last character,
    // which a comparison of just the common part would let through.
    const std::map<std::string, std::string> strangers[] = {
        {},
        {{api::OriginCredential::Header, std::string(secret.size(), 'x')}},
        {{api::OriginCredential::Header, secret.substr(0, secret.size() - 1)}},
    };
    const std::string registration = json{{"deviceId", "d"}}.dump();
    for (const auto& headers : strangers) {
        SCOPED_TRACE(headers.empty() ? "no secret" : headers.begin()->second);
        ExpectServiceError(Call("POST", "/v1/users", registration, "", headers), 403);
    }
    // The counter shows what the status cannot: a request answered with 403 did not register an
    // account first.
    EXPECT_EQ(server->Registrations(), 0) << "nothing of a refused request is served";
    EXPECT_EQ(Call("POST", "/v1/users", registration, "", {{api::OriginCredential::Header, secret}}).status, 200);
    EXPECT_EQ(server->Registrations(), 1);

    // Stopped before the files are read, so that whatever the back end writes on closing is
    // searched as well.
    server.reset();
    // Goes through all that lies in the folder and not just the database, so files SQLite may
    // leave beside it are covered too.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(secret), std::string::npos) << "the secret is kept in no file: " << entry.path();
    }
}

}  // namespace
