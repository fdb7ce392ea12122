#pragma once
// The loopback back end's state in SQLite: accounts, the tokens it granted (kept by their digest,
// never in the clear), one JSON document per account and kind (wallet, profile, tag, QA pairing),
// and the records of the team, competition and event services. A file keeps it across runs and lets one back end serve several game processes; an
// empty path keeps it in memory. A file is held by one store at a time, across processes. Every
// write is committed before the call returns, except on a thread that serves a request under an
// Acknowledgement: its writes commit in a group with those of the requests served beside it, and
// the request is answered once the group is committed. Thread-safe: every call takes the store's lock.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace loopback {

class WalCheckpointer;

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

// The database is served by another live back end (its lock is held).
struct DatabaseInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A write found no room: the database reached its size limit, or its disk is full. Nothing of
// the write is kept.
struct StoreFull : std::runtime_error {
  using std::runtime_error::runtime_error;
  bool DiskFull = false;  // the disk (or the file size the system allows), not the store's own limit
};

// A write past what one client may store: a document or record larger than its limit (413), or
// one record more of a kind than an account may keep (429). Nothing of the write is kept.
struct StoreLimit : std::runtime_error {
  StoreLimit(int status, const std::string& what) : std::runtime_error(what), Status(status) {}
  int Status;
};

class LoopbackStore {
 public:
  // Opens (or makes) the database at `path`, 0600 in a folder the caller made; "" keeps it in
  // memory. Throws StoreOpenError naming the path, and what kind of failure it is, when it
  // cannot be opened, DatabaseInUse (naming the holder) while another store of any process holds
  // the file.
  explicit LoopbackStore(const std::string& path = "");
  ~LoopbackStore();
  LoopbackStore(const LoopbackStore&) = delete;
  LoopbackStore& operator=(const LoopbackStore&) = delete;

  // One request served on this thread. Its writes, and what it reads of writes not yet committed,
  // join the open group transaction instead of each committing alone: one commit then serves every
  // request of the group. Settle() waits until the group is committed, and throws the group's
  // failure (StoreFull, or what else failed), so that nothing is answered before it is on disk.
  // The group commits once no other request is under way, or a short window after it opened.
  class Acknowledgement {
   public:
    explicit Acknowledgement(LoopbackStore& store);
    ~Acknowledgement();  // settles, without throwing, what Settle() was not called for
    Acknowledgement(const Acknowledgement&) = delete;
    Acknowledgement& operator=(const Acknowledgement&) = delete;
    void Settle();

   private:
    friend class LoopbackStore;
    LoopbackStore& store_;
    Acknowledgement* outer_;
    std::uint64_t observed_ = 0;  // the latest group it wrote in or read from
    bool settled_ = false;
  };

  // Writes made while a batch lives (on any thread's behalf: it holds the store) commit together when
  // it commits, or none of them. A batch inside another joins it. A batch's commit is made durable at
  // once, with the group it stands in, so that a service's memory never runs ahead of a commit that failed.
  class Batch {
   public:
    explicit Batch(LoopbackStore& store);
    ~Batch();  // rolls back what was not committed
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void Commit();

   private:
    LoopbackStore& store_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool outermost_, done_ = false;
  };

  // Keeps every other caller out while it lives: for a read and the write made from it.
  std::unique_lock<std::recursive_mutex> Exclusive() { return std::unique_lock(mutex_); }

  // The database grows to at most this many bytes (0: as far as its disk allows).
  void SetSizeLimit(std::int64_t bytes);
  // A document or record body holds at most `bodyBytes`; an account keeps at most `perAccount`
  // records of each kind (0: no limit). Past them PutDocument and PutRecord throw StoreLimit.
  void SetRecordLimits(size_t bodyBytes, long long perAccount);
  // The accounts a device id has made.
  std::int64_t AccountsOfDevice(const std::string& deviceId);

  // Who serves this store, for a second back end refused on it to name.
  void NoteServer(const std::string& who);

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
  sqlite3_stmt* Statement(const char* sql, bool& kept);
  void Close();

  // The group transaction, with mutex_ held.
  void Exec(const char* sql);
  void JoinGroup();
  void ObserveGroup();
  void CommitGroup();
  void CommitOutsideRequest(bool throws);
  void EndGroup(const std::exception_ptr& failure);
  // Waits, without the store's lock, until `group` is settled (true), a nudge since `nudged`, or `deadline`.
  bool AwaitSettled(std::uint64_t group, std::uint64_t nudged, std::chrono::steady_clock::time_point deadline);
  void Nudge();
  // Whether the open group, opened a window before `deadline`, should commit now.
  bool Ripe(std::chrono::steady_clock::time_point deadline) const;
  void Redo(const std::exception_ptr& failure);
  std::exception_ptr Failure(int code);
  Acknowledgement* Current();

  static std::string Holder(const std::string& path);
  // After each commit, with the log's length in pages.
  static int LogCommitted(void* self, sqlite3* db, const char* name, int frames);
  void CheckBody(const std::string& body) const;
  void Unlock();

  std::recursive_mutex mutex_;
  // What a request waiting for its group reads, under a lock of its own: the committed (or failed)
  // groups and the nudges that tell a waiter to look whether its group is ripe.
  std::mutex settleMutex_;
  std::condition_variable settled_;
  std::atomic<std::uint64_t> nudges_ = 0;
  int batchDepth_ = 0;
  std::uint64_t group_ = 0;     // the open group transaction, 0 when none
  std::uint64_t lastGroup_ = 0;  // the latest group opened: groups are numbered in order
  std::atomic<std::uint64_t> settledGroup_ = 0;  // every group up to this one is committed or failed
  std::atomic<std::chrono::steady_clock::time_point> groupOpened_{};
  std::atomic<int> underWay_ = 0;  // requests under an Acknowledgement that have not reached Settle()
  std::atomic<int> waiting_ = 0;   // requests waiting for the open group to commit
  std::map<std::uint64_t, std::exception_ptr> failedGroups_;  // the latest few, under settleMutex_
  // The open group's writes, in order, to be made again when SQLite undoes the whole transaction
  // for one that failed; and where the open batch's start among them.
  std::vector<std::pair<const char*, std::vector<std::string>>> groupWrites_;
  size_t batchStart_ = 0;
  size_t bodyBytes_ = 0;
  long long recordsPerAccount_ = 0;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  int lock_ = -1;  // the database file, locked while this store serves it
  std::unique_ptr<WalCheckpointer> checkpointer_;  // for a file
  std::string path_;
};

}  // namespace loopback
