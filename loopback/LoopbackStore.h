#pragma once
// The loopback back end's state in SQLite: accounts, the tokens it granted (kept by their digest,
// never in the clear), one JSON document per account and kind (wallet, profile, tag, QA pairing),
// and the records of the team, competition and event services. A file keeps it across runs and lets one back end serve several game processes; an
// empty path keeps it in memory. Thread-safe: every call takes the store's lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace loopback {

struct LoopbackAccount {
  std::string Id;  // GUID text
  std::string Username;
  std::string DeviceId;
  std::string VendorAdId;
};

// A service's record, kept by its kind and id, with the account it belongs to and the record it
// stands under (a team, a room, a platform), both "" when it has none.
struct StoredRecord {
  std::string Id, Account, Parent, Body;
};

struct GrantedToken {
  std::string Kind, AccountId;
  std::int64_t Expiry = 0;
  bool Revoked = false;
};

class LoopbackStore {
 public:
  // Opens (or makes) the database at `path`, 0600 in a folder the caller made; "" keeps it in
  // memory. Throws StoreOpenError naming the path, and what kind of failure it is, when it
  // cannot be opened.
  explicit LoopbackStore(const std::string& path = "");
  ~LoopbackStore();
  LoopbackStore(const LoopbackStore&) = delete;
  LoopbackStore& operator=(const LoopbackStore&) = delete;

  // The key that signs this store's tokens: made once, then kept with the store.
  std::string SigningKey();

  void AddAccount(const LoopbackAccount& account);
  std::optional<LoopbackAccount> Account(const std::string& id);
  std::optional<std::string> AccountOfDevice(const std::string& deviceId);  // the newest
  // The account a social identity (by its key) belongs to.
  std::optional<std::string> AccountOfSocial(const std::string& socialKey);
  // Gives a first-seen identity to `accountId`; answers the account that holds it now.
  std::string AttachSocial(const std::string& socialKey, const std::string& accountId);
  int AccountCount();
  // The account, its tokens, its social identities and its documents.
  void DeleteAccount(const std::string& id);

  void AddToken(const std::string& digest, const GrantedToken& token);
  std::optional<GrantedToken> Token(const std::string& digest);
  void RevokeToken(const std::string& digest);
  // Forgets tokens that expired before `now`, so the table does not grow without end.
  void PruneTokens(std::int64_t now);

  std::optional<std::string> Document(const std::string& kind, const std::string& accountId);
  void PutDocument(const std::string& kind, const std::string& accountId, const std::string& body);
  void DeleteDocument(const std::string& kind, const std::string& accountId);

  // A record replaced keeps its place: the lists answer records in the order first stored.
  void PutRecord(const std::string& kind, const StoredRecord& record);
  void DeleteRecord(const std::string& kind, const std::string& id);
  void DeleteRecordsUnder(const std::string& kind, const std::string& parent);
  void DeleteRecordsOf(const std::string& kind, const std::string& accountId);
  std::vector<StoredRecord> Records(const std::string& kind);
  std::vector<StoredRecord> RecordsUnder(const std::string& kind, const std::string& parent);

 private:
  using Row = std::vector<std::string>;
  std::vector<Row> Query(const char* sql, const std::vector<std::string>& args);
  void Run(const char* sql, const std::vector<std::string>& args = {});

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::string path_;
};

}  // namespace loopback
