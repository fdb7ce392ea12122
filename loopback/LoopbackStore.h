#pragma once
// The loopback back end's state in SQLite: accounts, the tokens it granted (kept by their digest,
// never in the clear), one JSON document per account and kind (wallet, profile, tag, QA pairing),
// and the records of the team, competition and event services. A file keeps it across runs and lets one back end serve several game processes; an
// empty path keeps it in memory. A file is held by one store at a time, across processes. Every
// write is committed before the call returns, except on a thread that serves a request under an
// Acknowledgement: its writes commit in a group with those of the requests served beside it, and
// the request is answered once the group is committed. Thread-safe: one thread at a time holds the
// store; a call made meanwhile is queued and run by the holder, back to back with the others, before
// it lets go, so that a crowd's calls cost no hand-over of the lock each.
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
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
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

// A write found no room: the database reached its size limit, or its disk is full, or the room
// left is kept for other accounts, or the account holds its whole share. Nothing of the write is kept.
struct StoreFull : std::runtime_error {
  enum class Why { Limit, Disk, Kept, Share };
  StoreFull(Why why, const std::string& what) : std::runtime_error(what), Reason(why) {}
  Why Reason;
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
  // request of the group. A request's calls may fall in several groups (a commit can come between
  // them): Settle() waits until the last of them is committed, and throws the failure of any of
  // them (StoreFull, or what else failed), so that nothing is answered before all of it is on disk.
  // The group commits once the calls queued with the settling one have run: a request that settles
  // while a commit is under way joins the next group, which commits as soon as that one is done.
  class Acknowledgement {
   public:
    explicit Acknowledgement(LoopbackStore& store);
    ~Acknowledgement();  // settles, without throwing, what Settle() was not called for
    Acknowledgement(const Acknowledgement&) = delete;
    Acknowledgement& operator=(const Acknowledgement&) = delete;
    void Settle();
    // Whether it wrote anything (a write that failed too): a request that only read may be read again.
    bool Wrote() const { return wrote_; }
    // From now on its reads see only what is committed: before each, the open group is committed
    // (or fails) without it. For a read served again after the group it read from failed.
    void ReadCommitted() { readCommitted_ = true; }

   private:
    friend class LoopbackStore;
    LoopbackStore& store_;
    Acknowledgement* outer_;
    std::uint64_t observed_ = 0;  // the latest group it wrote in or read from
    std::exception_ptr failure_;  // of the first group it touched that failed, under the store's settleMutex_
    bool wrote_ = false, readCommitted_ = false, settled_ = false;
  };

  // The store held by one thread (again and again on the same one); letting go, it first runs what
  // other threads queued meanwhile, a few rounds of it, and hands the rest to a thread waiting in
  // the queue.
  class Holding {
   public:
    explicit Holding(LoopbackStore& store) : store_(store) {}
    void lock();
    bool try_lock();
    void unlock();

   private:
    LoopbackStore& store_;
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
    std::unique_lock<Holding> lock_;
    bool outermost_, done_ = false;
  };

  // Keeps every other caller out while it lives: for a read and the write made from it.
  std::unique_lock<Holding> Exclusive() { return std::unique_lock(holding_); }
  // Runs `call` (a read and the write made from it) with every other caller kept out, queued like
  // any call of the store: it may run on the thread that holds the store. Throws what it threw.
  template <class Call>
  auto Exclusively(Call&& call) -> decltype(call()) {
    return Held(std::forward<Call>(call));
  }

  // The database grows to at most this many bytes (0: as far as its disk allows).
  void SetSizeLimit(std::int64_t bytes);
  // What one account may hold, and the room kept under the size limit for each account: its
  // documents and records (0: no bound, none kept). An account holds at most `shareBytes`; while
  // it holds at most `keptBytes` it writes into room kept for it, and past them it writes (and a
  // new account registers) only while the database leaves every account its kept room. So no
  // flood, of new accounts or of old ones, crowds out an account that writes what the game does.
  void SetAccountRoom(std::int64_t shareBytes, std::int64_t keptBytes);
  // A document or record body holds at most `bodyBytes`; an account keeps at most `perAccount`
  // records of each kind (0: no limit). Past them PutDocument and PutRecord throw StoreLimit.
  void SetRecordLimits(size_t bodyBytes, long long perAccount);
  // The next `count` commits fail and are undone, as on a disk that refuses them (for tests).
  void FailCommits(int count) { failCommits_ = count; }
  // The accounts a device id has made.
  std::int64_t AccountsOfDevice(const std::string& deviceId);

  // Who serves this store, for a second back end refused on it to name.
  void NoteServer(const std::string& who);
  // A setting of the store at `path`, read while another store may hold it; none when unreadable.
  static std::optional<std::string> StoredSetting(const std::string& path, const std::string& name);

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
  void Touch(Acknowledgement* served);
  void CommitGroup();
  void CommitOutsideRequest(bool throws);
  void EndGroup(const std::exception_ptr& failure);
  // Waits, without the store's lock, until `group` is settled.
  void AwaitSettled(std::uint64_t group);
  void Redo(const std::exception_ptr& failure);
  std::exception_ptr Failure(int code);
  // The bytes the disk (and the size a file may have) still takes, and those left under the size limit.
  std::int64_t DiskRoom() const;
  std::int64_t RoomUnderLimit();
  Acknowledgement* Current();

  static std::string Holder(const std::string& path);
  // After each commit, with the log's length in pages.
  static int LogCommitted(void* self, sqlite3* db, const char* name, int frames);
  static int Committing(void* self);
  void CheckBody(const std::string& body) const;
  // Throws StoreFull when the account would outgrow its share, or, past the room kept for it,
  // take room kept for the others; `growth` is what the write adds to what it holds.
  void CheckRoomOf(const std::string& accountId, std::int64_t growth);
  // Throws StoreFull when the database cannot keep room for one account more.
  void CheckRoomForAccount();
  StoreFull KeptRoomFull() const;
  // The room kept for every account but those past it, and the bytes the database uses.
  bool LeavesKeptRoom(std::int64_t growth, std::int64_t accountsMore);
  // What an account holds, counted once and then kept along.
  std::int64_t BytesOf(const std::string& accountId);
  // How many records of `kind` the account keeps, counted once and then kept along.
  long long KeptCount(const std::string& kind, const std::string& accountId);
  void ForgetCounts(const std::string& kind);
  // Forgets every count kept along: SQLite undid writes they may have counted.
  void ForgetKept();
  void Unlock();

  // A call of another thread, queued while the store is held.
  struct Queued {
    void (*run)(void*);
    void* call;
    Acknowledgement* served;
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool promoted = false;  // handed the queue to run
  };
  // Runs `call` holding the store: at once on the thread that holds it, else queued for the holder
  // (or for this thread, when it finds the store free). Throws what `call` threw.
  template <class Call>
  auto Held(Call&& call) -> decltype(call()) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
      RunHeld(+[](void* c) { (*static_cast<std::remove_reference_t<Call>*>(c))(); }, &call);
    } else {
      std::optional<Result> out;
      auto keep = [&] { out.emplace(call()); };
      RunHeld(+[](void* c) { (*static_cast<decltype(keep)*>(c))(); }, &keep);
      return std::move(*out);
    }
  }
  void RunHeld(void (*run)(void*), void* call);
  bool HeldHere() const { return owner_.load() == std::this_thread::get_id(); }
  void Enter();
  void Leave();
  // Runs what is queued, and the commit asked; false when it stopped with calls left for another.
  bool RunQueue();
  // Hands the queue to the first caller waiting in it; false when none waits.
  bool PassQueue();
  void CommitAsked();

  std::recursive_mutex mutex_;
  Holding holding_{*this};
  std::atomic<std::thread::id> owner_{};
  int depth_ = 0;  // of the holding thread's holds
  std::mutex queueMutex_;
  std::vector<Queued*> queue_, running_;
  std::atomic<size_t> queued_ = 0;
  std::atomic<int> blocked_ = 0;  // threads waiting to hold the store (Exclusive, Batch)
  std::atomic<int> failCommits_ = 0;
  std::atomic<bool> commitWanted_ = false;  // by a request of the open group, told to the holder
  size_t commitAsked_ = 0;  // calls run since the holder took up that wish (0: none)
  // What a request waiting for its group reads, under a lock of its own: the committed (or failed) groups.
  std::mutex settleMutex_;
  std::condition_variable settled_;
  int batchDepth_ = 0;
  std::uint64_t group_ = 0;     // the open group transaction, 0 when none
  std::uint64_t lastGroup_ = 0;  // the latest group opened: groups are numbered in order
  std::atomic<std::uint64_t> settledGroup_ = 0;  // every group up to this one is committed or failed
  // The requests that wrote in or read from the open group, told its failure when it ends.
  std::vector<Acknowledgement*> groupRequests_;
  // The open group's writes, in order, to be made again when SQLite undoes the whole transaction
  // for one that failed; and where the open batch's start among them.
  std::vector<std::pair<const char*, std::vector<std::string>>> groupWrites_;
  size_t batchStart_ = 0;
  size_t bodyBytes_ = 0;
  std::int64_t pageBytes_ = 4096, maxPages_ = 0, shareBytes_ = 0, keptBytes_ = 0;
  std::unordered_map<std::string, std::int64_t> held_;  // by account
  std::int64_t accounts_ = -1;  // counted once and then kept along; -1 when not
  long long recordsPerAccount_ = 0;
  // By kind and account; forgotten whenever SQLite undoes writes it may have counted.
  std::map<std::pair<std::string, std::string>, long long> keptCounts_;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  int lock_ = -1;  // the database file, locked while this store serves it
  std::unique_ptr<WalCheckpointer> checkpointer_;  // for a file
  std::string path_;
};

}  // namespace loopback
