// The store under callers of several threads: a call made while another thread holds the store is
// run by the holder before it lets go, and answers (or throws) to its own caller; the records an
// account keeps are counted along as they come and go, not recounted at each write.
#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <string>
#include <thread>

#include "loopback/LoopbackStore.h"

using loopback::LoopbackStore;
using loopback::StoredRecord;
using loopback::StoreLimit;

namespace {

TEST(LoopbackStoreTest, CallsMadeWhileTheStoreIsHeldAreRunByTheHolderAndAnswerTheirOwnCallers) {
    LoopbackStore store;
    store.SetRecordLimits(16, 0);
    std::string refused, read;
    std::thread tooLarge, reader;
    {
        const auto exclusive = store.Exclusive();
        tooLarge = std::thread([&] {
            try {
                store.PutDocument("wallet", "a", std::string(17, 'x'));
            } catch (const StoreLimit& limit) {
                refused = limit.what();
            }
        });
        reader = std::thread([&] {
            store.PutDocument("wallet", "b", "{}");
            read = store.Document("wallet", "b").value_or("none");
        });
        store.PutDocument("wallet", "held", "{}");  // the holder's own calls run at once
    }
    tooLarge.join();
    reader.join();
    EXPECT_NE(refused.find("limit of 16 bytes"), std::string::npos) << refused;
    EXPECT_EQ(read, "{}");
    EXPECT_FALSE(store.Document("wallet", "a").has_value());
    // A call run for another thread may call the store again: it holds it already.
    std::string seen;
    std::thread([&] {
        seen = store.Exclusively([&] {
            store.PutDocument("wallet", "c", R"({"coins":1})");
            return store.Document("wallet", "c").value_or("none");
        });
    }).join();
    EXPECT_EQ(seen, R"({"coins":1})");
}

TEST(LoopbackStoreTest, AnAccountsKeptRecordCountFollowsWhatIsStoredUndoneDeletedAndMoved) {
    LoopbackStore store;
    store.SetRecordLimits(0, 2);
    auto put = [&](const std::string& id, const std::string& account) {
        try {
            store.PutRecord("log", {id, account, "", "{}"});
            return true;
        } catch (const StoreLimit&) {
            return false;
        }
    };
    struct Step {
        const char* what;
        std::function<bool()> change;
        bool stored;
    } steps[] = {
        {"a's first", [&] { return put("1", "a"); }, true},
        {"a's second", [&] { return put("2", "a"); }, true},
        {"a's third, past the limit", [&] { return put("3", "a"); }, false},
        {"one of a's replaced in place", [&] { return put("2", "a"); }, true},
        {"a's third after the replacement", [&] { return put("3", "a"); }, false},
        {"a move to b that is undone", [&] {
             LoopbackStore::Batch batch(store);
             return put("2", "b");
         }, true},
        {"a's third after the undone move", [&] { return put("3", "a"); }, false},
        {"a move to b", [&] { return put("2", "b"); }, true},
        {"a's record in the room it left", [&] { return put("3", "a"); }, true},
        {"a's third after that", [&] { return put("4", "a"); }, false},
        {"b's second", [&] { return put("5", "b"); }, true},
        {"b's third", [&] { return put("6", "b"); }, false},
        {"a's after all of a's are deleted", [&] {
             store.DeleteRecordsOf("log", "a");
             return put("7", "a") && put("8", "a");
         }, true},
        {"b's after one of b's is deleted", [&] {
             store.DeleteRecord("log", "5");
             return put("9", "b");
         }, true},
        {"b's third again", [&] { return put("10", "b"); }, false},
    };
    for (const Step& step : steps) EXPECT_EQ(step.change(), step.stored) << step.what;
}

}  // namespace
