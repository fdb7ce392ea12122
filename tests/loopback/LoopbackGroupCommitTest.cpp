// Requests served at once share their commits: each is answered only once its write is on disk,
// and one request's failure takes none of the others' writes with it. Against a kill -9 of
// `puzzle backend`, every write it acknowledged is still there at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "loopback/LoopbackStore.h"
#include "support/RawHttp.h"

using loopback::LoopbackStore;
using nlohmann::json;

namespace {

class LoopbackGroupCommitTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("loopback-group-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::path file = dir / "backend.sqlite";

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The wallet body of an account as another connection reads the file: only what is committed.
    std::string OnDisk(const std::string& account) const {
        sqlite3* db = nullptr;
        std::string body;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT body FROM documents WHERE kind='wallet' AND account_id=?", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, account.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) body = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return body;
    }
};

TEST_F(LoopbackGroupCommitTest, EachRequestOfACrowdIsSettledOnlyOnceItsWriteIsOnDisk) {
    LoopbackStore store(file.string());
    constexpr int kRequests = 24, kRounds = 20;
    std::vector<std::string> missing(kRequests);
    std::vector<std::thread> threads;
    for (int r = 0; r < kRequests; ++r)
        threads.emplace_back([&, r] {
            const std::string account = "account-" + std::to_string(r);
            for (int round = 0; round < kRounds && missing[r].empty(); ++round) {
                const std::string body = json{{"coins", round}}.dump();
                LoopbackStore::Acknowledgement request(store);
                store.PutDocument("wallet", account, body);
                request.Settle();
                if (OnDisk(account) != body) missing[r] = "round " + std::to_string(round) + " read " + OnDisk(account);
            }
        });
    for (auto& t : threads) t.join();
    for (int r = 0; r < kRequests; ++r) EXPECT_EQ(missing[r], "") << "request " << r;
}

TEST_F(LoopbackGroupCommitTest, AFailedWriteOrAnUndoneBatchTakesOnlyItsOwnWritesFromTheGroup) {
    LoopbackStore store(file.string());
    store.PutDocument("wallet", "filler", std::string(64 * 1024, 'x'));
    store.SetSizeLimit(1);  // no page more than the file holds now
    struct Case {
        const char* name;
        std::function<void()> fail;  // within the group the other request keeps open
    } cases[] = {
        {"a write past the size limit",
         [&] { EXPECT_THROW(store.PutDocument("wallet", "failing", std::string(256 * 1024, 'y')), loopback::StoreFull); }},
        {"a batch undone",
         [&] {
             LoopbackStore::Batch batch(store);
             store.PutDocument("wallet", "failing", "{}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = json{{"case", c.name}}.dump();
        std::barrier written(2), failed(2);
        std::string settled = "not settled";
        std::thread other([&] {
            LoopbackStore::Acknowledgement request(store);
            store.PutDocument("wallet", "kept", kept);
            written.arrive_and_wait();
            failed.arrive_and_wait();
            try {
                request.Settle();
                settled = "";
            } catch (const std::exception& e) {
                settled = e.what();
            }
        });
        written.arrive_and_wait();
        {
            LoopbackStore::Acknowledgement request(store);
            c.fail();
            failed.arrive_and_wait();
        }
        other.join();
        EXPECT_EQ(settled, "");
        EXPECT_EQ(OnDisk("kept"), kept);
        EXPECT_EQ(OnDisk("failing"), "");
    }
}

TEST_F(LoopbackGroupCommitTest, TheLogIsCopiedBackIntoTheDatabaseFileWhileTheStoreServes) {
    LoopbackStore store(file.string());
    const std::string body(3000, 'x');
    constexpr int kWrites = 1500;  // some 4,000 log pages, past the point where a checkpoint is asked for
    for (int i = 0; i < kWrites; ++i) store.PutDocument("wallet", "account-" + std::to_string(i), body);
    // Only a checkpoint moves the pages out of the log into the file; the store stays open meanwhile.
    const auto copied = [&] { return std::filesystem::file_size(file) >= kWrites * body.size(); };
    for (int i = 0; i < 600 && !copied(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(copied()) << std::filesystem::file_size(file) << " bytes in the file";
    EXPECT_EQ(OnDisk("account-0"), body);
    EXPECT_EQ(OnDisk("account-" + std::to_string(kWrites - 1)), body);
}

// `puzzle backend` on a folder, for as long as this lives or until it is killed.
class BackendUnderKill {
public:
    explicit BackendUnderKill(const std::filesystem::path& data) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            const std::string program =
                (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "puzzle").string();
            ::execl(program.c_str(), program.c_str(), "backend", "--data", data.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::FILE* f = ::fdopen(out[0], "r");
        char line[512];
        if (f && std::fgets(line, sizeof line, f)) {
            const std::string text = line;
            if (const size_t at = text.find("127.0.0.1:"); at != std::string::npos) port_ = std::atoi(text.c_str() + at + 10);
        }
        if (f) std::fclose(f);
    }
    ~BackendUnderKill() { Stop(SIGTERM); }
    int Port() const { return port_; }
    void Stop(int signal) {
        if (pid_ <= 0) return;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

test::RawAnswer Exchange(test::RawConnection& connection, const std::string& method, const std::string& target,
                         const std::string& body, const std::string& token) {
    std::map<std::string, std::string> headers{{"X-GAME-ID", "42"}, {"Content-Type", "application/json"}};
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return connection.Exchange(test::RawRequest(method, target, body, headers, true));
}

// A request's calls may fall in several groups: a commit of another caller can come between them.
// A group of them that fails fails the request, though a later one commits; a request that only
// read from a failed group reads again what is committed.
TEST_F(LoopbackGroupCommitTest, ARequestFailsWhenAnyGroupItTouchedFailedNotOnlyItsLast) {
    LoopbackStore store(file.string());
    auto elsewhere = [&](const std::function<void()>& call) { std::thread(call).join(); };

    LoopbackStore::Acknowledgement registration(store);
    store.AddAccount({"account-1", "player1", "device-1", ""});
    // Another caller's write commits the open group (a write outside a request commits at once): it fails.
    store.FailCommits(1);
    elsewhere([&] { EXPECT_ANY_THROW(store.PutDocument("wallet", "outside", "{}")); });
    // The registration's next write opens a later group, which commits.
    store.AddToken("digest-1", {"access", "account-1", 4102444800, false});
    EXPECT_ANY_THROW(registration.Settle()) << "the account it wrote in the failed group is not kept";
    EXPECT_FALSE(store.Account("account-1").has_value());
    EXPECT_TRUE(store.Token("digest-1").has_value());

    std::optional<std::string> read;
    // A read of a group that fails: told to the reader, which wrote nothing and so may read again.
    std::thread([&] {
        LoopbackStore::Acknowledgement request(store);
        store.PutDocument("wallet", "writer", R"({"coins":2})");
        std::thread([&] {
            LoopbackStore::Acknowledgement readOnly(store);
            read = store.Document("wallet", "writer");
            store.FailCommits(1);
            EXPECT_ANY_THROW(readOnly.Settle());
            EXPECT_FALSE(readOnly.Wrote());
        }).join();
        EXPECT_ANY_THROW(request.Settle());
    }).join();
    EXPECT_EQ(read, R"({"coins":2})") << "it read the write the failed group held";
    std::thread([&] {
        LoopbackStore::Acknowledgement request(store);
        store.PutDocument("wallet", "writer", R"({"coins":3})");
        std::thread([&] {
            LoopbackStore::Acknowledgement again(store);
            again.ReadCommitted();
            store.FailCommits(1);
            read = store.Document("wallet", "writer");
            EXPECT_NO_THROW(again.Settle());
        }).join();
        EXPECT_ANY_THROW(request.Settle());
    }).join();
    EXPECT_EQ(read, std::nullopt) << "read again, it reads only what is committed";
    EXPECT_EQ(OnDisk("writer"), "");
}

TEST_F(LoopbackGroupCommitTest, EveryWriteAcknowledgedBeforeAKillIsThereAtTheNextStart) {
    constexpr int kSessions = 16, kAcknowledgedEach = 40;
    std::vector<std::string> tokens(kSessions);
    std::vector<std::atomic<long long>> acknowledged(kSessions);
    for (auto& a : acknowledged) a = -1;
    {
        BackendUnderKill backend(dir);
        ASSERT_GT(backend.Port(), 0);
        std::vector<std::thread> sessions;
        for (int s = 0; s < kSessions; ++s)
            sessions.emplace_back([&, s] {
                test::RawConnection connection(backend.Port());
                const auto registered =
                    json::parse(Exchange(connection, "POST", "/v1/users", json{{"deviceId", "kill-" + std::to_string(s)}}.dump(), "").body,
                                nullptr, false);
                if (!registered.is_object()) return;
                tokens[s] = registered["token"]["access_token"];
                for (long long i = 0;; ++i) {
                    if (Exchange(connection, "PUT", "/v1/wallet", json{{"coins", i}}.dump(), tokens[s]).status != 200) return;
                    acknowledged[s] = i;
                }
            });
        auto everyoneWrote = [&] {
            for (const auto& a : acknowledged)
                if (a < kAcknowledgedEach) return false;
            return true;
        };
        for (int wait = 0; wait < 6000 && !everyoneWrote(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const bool wrote = everyoneWrote();
        backend.Stop(SIGKILL);  // in the middle of the sessions' writes
        for (auto& t : sessions) t.join();
        ASSERT_TRUE(wrote);
    }
    BackendUnderKill restarted(dir);
    ASSERT_GT(restarted.Port(), 0);
    for (int s = 0; s < kSessions; ++s) {
        test::RawConnection connection(restarted.Port());
        const auto wallet = json::parse(Exchange(connection, "GET", "/v1/wallet", "", tokens[s]).body, nullptr, false);
        ASSERT_TRUE(wallet.is_object()) << "session " << s;
        // The write under way at the kill may have been kept too, unanswered.
        EXPECT_GE(wallet.value("coins", -1LL), acknowledged[s].load()) << "session " << s;
    }
}

}  // namespace
