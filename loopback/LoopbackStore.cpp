#include "loopback/LoopbackStore.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/io/SqliteErrorText.h"
#include "loopback/StoreOpenError.h"
#include "loopback/WalCheckpointer.h"

namespace loopback {
namespace {

// One transaction: a fresh database commits its schema once rather than once a statement.
constexpr const char* kSchema = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, username TEXT NOT NULL, device_id TEXT NOT NULL,
  vendor_ad_id TEXT NOT NULL, social_key TEXT UNIQUE, serial INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS accounts_by_device ON accounts(device_id, serial);
CREATE TABLE IF NOT EXISTS social_links(social_key TEXT PRIMARY KEY, account_id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS social_links_by_account ON social_links(account_id);
INSERT OR IGNORE INTO social_links SELECT social_key, id FROM accounts WHERE social_key IS NOT NULL;
CREATE TABLE IF NOT EXISTS tokens(digest TEXT PRIMARY KEY, kind TEXT NOT NULL, account_id TEXT NOT NULL,
  expiry INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account_id);
CREATE TABLE IF NOT EXISTS documents(kind TEXT NOT NULL, account_id TEXT NOT NULL, body TEXT NOT NULL,
  PRIMARY KEY(kind, account_id));
CREATE TABLE IF NOT EXISTS records(kind TEXT NOT NULL, id TEXT NOT NULL, account_id TEXT NOT NULL,
  parent TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY(kind, id));
CREATE INDEX IF NOT EXISTS records_by_parent ON records(kind, parent);
DROP INDEX IF EXISTS records_by_account;
CREATE INDEX IF NOT EXISTS records_by_account_kind ON records(account_id, kind);
CREATE INDEX IF NOT EXISTS documents_by_account ON documents(account_id);
COMMIT;
)";

std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

// Calls run after a request asked for its group's commit, past which the group commits although
// more are queued.
constexpr size_t kGroupCalls = 64;
// Rounds of queued calls one holder runs before it hands the rest to a caller waiting in the queue:
// its own request is answered only once it lets go.
constexpr int kHolderRounds = 2;
// The log's growth in pages after which the checkpointer copies it back (1 MiB, a quarter of
// SQLite's own default, so that the embedded back end's log leaves room on a small disk for the
// player's store beside it), and the length past which the commit itself catches it up. Once it starts over, the log's file is cut
// back to about the bytes of the latter (a frame is a 4 KiB page and its 24-byte header), with room
// for the commits made while that catch-up waits for a copy under way: a log cut on every restart
// would only grow again.
constexpr int kCheckpointFrames = 256;
constexpr int kLogLimitFrames = 16384;
constexpr long long kLogLimitBytes = (kLogLimitFrames + 2LL * kCheckpointFrames) * (4096 + 24);
// What a document or record holds of an account beyond its body: its keys and index entries (the
// figure in the account's count below too).
constexpr std::int64_t kRowBytes = 256;
// The pages a database takes for the bytes of its rows, at most: a page of rows added in no
// order is about half full.
constexpr std::int64_t kPageSpread = 2;

std::string Size(std::int64_t bytes) {
  return bytes >= 1024 * 1024 ? std::to_string(bytes / (1024 * 1024)) + " MB" : std::to_string(bytes / 1024) + " KB";
}

// The request this thread serves, if any.
thread_local LoopbackStore::Acknowledgement* tServedRequest = nullptr;

StoreOpenError::Kind OpenErrorKind(sqlite3* db) {
  switch (db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StoreOpenError::Kind::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return StoreOpenError::Kind::Unwritable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreOpenError::Kind::Busy;
    default: return StoreOpenError::Kind::Other;
  }
}

}  // namespace

LoopbackStore::LoopbackStore(const std::string& path) : path_(path.empty() ? ":memory:" : path) {
  if (!path.empty()) {
    // Made private before SQLite opens it; its journal files take the same mode.
    lock_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    const int openError = errno;
    struct stat info {};
    const bool regular = lock_ >= 0 && ::fstat(lock_, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular) {
      const bool openFailed = lock_ < 0;
      if (lock_ >= 0) ::close(lock_);
      lock_ = -1;
      if (openFailed && (openError == EACCES || openError == EROFS || openError == EPERM))
        throw StoreOpenError(StoreOpenError::Kind::Unwritable,
                             "the back end's database " + path + " cannot be written: " + std::strerror(openError));
      if (openFailed && openError != ELOOP && openError != EISDIR)
        throw StoreOpenError(StoreOpenError::Kind::Other,
                             "the back end's database " + path + " cannot be opened: " + std::strerror(openError));
      throw StoreOpenError(StoreOpenError::Kind::Other, "the back end's database " + path + " is not a regular file");
    }
    ::fchmod(lock_, 0600);
    // One back end per database: two would each answer from what they read and overwrite the
    // other's acknowledged writes. The lock (apart from SQLite's own) lasts while this store does.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
      ::close(lock_);
      lock_ = -1;
      throw DatabaseInUse("the back end's database " + path + " is served by another back end (" + Holder(path) + ")");
    }
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string message = engine::SqliteErrorText(db_);
    const StoreOpenError::Kind kind = OpenErrorKind(db_);
    sqlite3_close(db_);
    Unlock();
    throw StoreOpenError(kind, "the back end's database " + path_ + " cannot be opened: " + message);
  }
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_commit_hook(db_, &LoopbackStore::Committing, this);
  try {
    if (!path.empty()) Run("PRAGMA journal_mode=WAL");
    Run("PRAGMA synchronous=NORMAL");
    char* error = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
      sqlite3_free(error);
      throw std::runtime_error(engine::SqliteErrorText(db_));
    }
    if (!path.empty()) {
      // A file that another process holds a write lock on is told now, not by the first write.
      if (sqlite3_exec(db_, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(engine::SqliteErrorText(db_));
      // The log is copied back beside the writes, not by the commit that finds it grown; once it
      // starts over, a log that a crowd grew large is cut back.
      Run(("PRAGMA journal_size_limit=" + std::to_string(kLogLimitBytes)).c_str());
      checkpointer_ = std::make_unique<WalCheckpointer>(path_, kCheckpointFrames);
      sqlite3_wal_hook(db_, &LoopbackStore::LogCommitted, this);
    }
  } catch (const std::exception& e) {
    const StoreOpenError::Kind kind = OpenErrorKind(db_);
    Close();
    Unlock();
    throw StoreOpenError(kind, "the back end's database " + path_ + " is not usable: " + e.what());
  }
}

void LoopbackStore::Close() {
  if (group_ != 0) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  checkpointer_.reset();  // before the store's connection, whose close copies the rest of the log
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  sqlite3_close(db_);
}

int LoopbackStore::LogCommitted(void* self, sqlite3* db, const char*, int frames) {
  auto* store = static_cast<LoopbackStore*>(self);
  // A log the checkpointer never sees end (writes keep coming while it copies) is caught up here,
  // with the store's lock held and no group open, so that the next write can start it over.
  if (frames >= kLogLimitFrames) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  else if (store->checkpointer_) store->checkpointer_->Committed(frames);
  return SQLITE_OK;
}

int LoopbackStore::Committing(void* self) {
  auto& left = static_cast<LoopbackStore*>(self)->failCommits_;
  for (int n = left.load(); n > 0;)
    if (left.compare_exchange_weak(n, n - 1)) return 1;  // SQLite then undoes the transaction
  return 0;
}

LoopbackStore::~LoopbackStore() {
  Close();
  Unlock();
}

void LoopbackStore::Unlock() {
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

std::string LoopbackStore::Holder(const std::string& path) {
  return StoredSetting(path, "served-by").value_or("another process");
}

std::optional<std::string> LoopbackStore::StoredSetting(const std::string& path, const std::string& name) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 500);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE name=?", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

LoopbackStore::Acknowledgement::Acknowledgement(LoopbackStore& store) : store_(store), outer_(tServedRequest) {
  tServedRequest = this;
}

LoopbackStore::Acknowledgement::~Acknowledgement() {
  try {
    Settle();
  } catch (...) {
    // The request already failed; what it wrote shares its group's fate.
  }
  tServedRequest = outer_;
}

void LoopbackStore::Acknowledgement::Settle() {
  if (settled_) return;
  settled_ = true;
  const std::uint64_t mine = observed_;
  // Groups settle in order, so a group of ours not yet settled is the open one. Its commit is asked
  // of the thread that holds the store (this one, when it finds the store free), made once that has
  // run the calls queued beside this one; this request waits apart from the store, and the commit
  // wakes it.
  bool committed = false;
  if (store_.settledGroup_ < mine) {
    if (store_.HeldHere()) {
      if (store_.group_ != 0 && store_.batchDepth_ == 0) {
        try {
          store_.CommitGroup();
        } catch (...) {
          // Told to this request, as to every other of the group, by its failure below.
        }
        committed = true;
      }
    } else {
      store_.commitWanted_ = true;
      if (store_.blocked_ == 0 && store_.holding_.try_lock()) store_.holding_.unlock();
    }
  }
  if (!committed) store_.AwaitSettled(mine);
  // An earlier group of this request may have failed although the last one committed.
  std::lock_guard settledLock(store_.settleMutex_);
  if (failure_) std::rethrow_exception(failure_);
}

void LoopbackStore::AwaitSettled(std::uint64_t group) {
  std::unique_lock lock(settleMutex_);
  settled_.wait(lock, [&] { return settledGroup_ >= group; });
}

void LoopbackStore::Holding::lock() {
  if (!store_.mutex_.try_lock()) {
    // Told to the holder, which then lets go after its round rather than run the queue on and on.
    ++store_.blocked_;
    store_.mutex_.lock();
    --store_.blocked_;
  }
  store_.Enter();
}

bool LoopbackStore::Holding::try_lock() {
  if (!store_.mutex_.try_lock()) return false;
  store_.Enter();
  return true;
}

void LoopbackStore::Holding::unlock() { store_.Leave(); }

void LoopbackStore::Enter() {
  if (depth_++ == 0) owner_ = std::this_thread::get_id();
}

void LoopbackStore::Leave() {
  for (;;) {
    const bool last = depth_ == 1;
    const bool callsLeft = last && !RunQueue();
    if (--depth_ == 0) owner_ = std::thread::id();
    mutex_.unlock();
    // A call queued after the queue was run, while the lock was still held, found the store taken:
    // a caller waiting in the queue runs it (this thread's own request waits while it runs others'),
    // unless the thread that holds the store now (or waits to) runs it. A commit wished with no call
    // queued is made here.
    if (!last || blocked_ > 0) return;
    if ((callsLeft || queued_ > 0) && PassQueue()) return;
    if (!commitWanted_ || !mutex_.try_lock()) return;
    Enter();
  }
}

bool LoopbackStore::PassQueue() {
  std::lock_guard lock(queueMutex_);
  if (queue_.empty()) return false;
  // Under the queue's lock the call is neither run nor done, so its caller is still waiting on it.
  Queued* next = queue_.front();
  std::lock_guard callLock(next->mutex);
  next->promoted = true;
  next->finished.notify_one();
  return true;
}

void LoopbackStore::RunHeld(void (*run)(void*), void* call) {
  if (HeldHere()) return run(call);
  Queued queued{run, call, Current(), nullptr, {}, {}, false};
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(&queued);
    ++queued_;
  }
  // A thread waiting to hold the store (Exclusive, Batch) runs the queue next: taking the store
  // ahead of it again and again would keep it waiting while the crowd goes on.
  if (blocked_ == 0 && holding_.try_lock()) holding_.unlock();  // runs the queue, this call among them
  std::unique_lock lock(queued.mutex);
  for (;;) {
    queued.finished.wait(lock, [&] { return queued.done || queued.promoted; });
    if (queued.done) break;
    // Handed the queue by the holder that let go: runs it, unless another holder took the store first.
    queued.promoted = false;
    lock.unlock();
    if (holding_.try_lock()) holding_.unlock();
    lock.lock();
  }
  if (queued.failure) std::rethrow_exception(queued.failure);
}

bool LoopbackStore::RunQueue() {
  for (int round = 1;; ++round) {
    running_.clear();
    {
      std::lock_guard lock(queueMutex_);
      std::swap(running_, queue_);
      queued_ = 0;
    }
    if (commitWanted_.exchange(false) && commitAsked_ == 0) commitAsked_ = 1;
    if (running_.empty()) break;
    for (Queued* call : running_) {
      Acknowledgement* const own = tServedRequest;
      tServedRequest = call->served;  // the call's request, for the group it joins
      try {
        call->run(call->call);
      } catch (...) {
        call->failure = std::current_exception();
      }
      tServedRequest = own;
      std::lock_guard lock(call->mutex);
      call->done = true;
      call->finished.notify_one();
    }
    if (commitAsked_ > 0) commitAsked_ += running_.size();
    // Calls queued meanwhile run first, their writes in the group; past a bound of them the group
    // commits all the same, so that a crowd that never lets the queue empty still sees commits.
    if (commitAsked_ > kGroupCalls) CommitAsked();
    if (blocked_ > 0) break;  // a thread waiting to hold the store runs the rest when it lets go
    // The rest, and the commit, are a waiting caller's: one that queued is woken to run them.
    if (round >= kHolderRounds && queued_ > 0) return false;
  }
  if (commitAsked_ > 0) CommitAsked();
  return true;
}

void LoopbackStore::CommitAsked() {
  commitAsked_ = 0;
  if (group_ == 0 || batchDepth_ > 0) return;
  try {
    CommitGroup();
  } catch (...) {
    // The group's requests read its failure when they settle.
  }
}

LoopbackStore::Acknowledgement* LoopbackStore::Current() {
  return tServedRequest && &tServedRequest->store_ == this ? tServedRequest : nullptr;
}

void LoopbackStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    std::rethrow_exception(Failure(sqlite3_errcode(db_)));
}

void LoopbackStore::JoinGroup() {
  if (group_ == 0) {
    Exec("BEGIN IMMEDIATE");
    group_ = ++lastGroup_;
  }
  if (Acknowledgement* served = Current()) {
    served->wrote_ = true;
    Touch(served);
  }
}

void LoopbackStore::ObserveGroup() {
  // What a request reads of a group not yet committed is answered only once the group is; one that
  // reads what is committed alone has the group committed first (a failure leaves the last commit).
  Acknowledgement* served = Current();
  if (group_ != 0 && served && served->readCommitted_ && batchDepth_ == 0) {
    try {
      CommitGroup();
    } catch (...) {
      // The group's own requests are told.
    }
  }
  if (group_ != 0 && served) Touch(served);
}

void LoopbackStore::Touch(Acknowledgement* served) {
  if (served->observed_ == group_) return;
  served->observed_ = group_;
  groupRequests_.push_back(served);
}

void LoopbackStore::CommitGroup() {
  std::exception_ptr failure;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    failure = Failure(sqlite3_errcode(db_));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  EndGroup(failure);
  if (failure) std::rethrow_exception(failure);
}

void LoopbackStore::EndGroup(const std::exception_ptr& failure) {
  {
    std::lock_guard lock(settleMutex_);
    // Each request waits until its last group settles, so every one listed here still waits.
    if (failure)
      for (Acknowledgement* served : groupRequests_)
        if (!served->failure_) served->failure_ = failure;
    settledGroup_ = group_;
  }
  groupRequests_.clear();
  settled_.notify_all();
  group_ = 0;
  commitAsked_ = 0;
  groupWrites_.clear();
  if (failure) ForgetKept();
}

LoopbackStore::Batch::Batch(LoopbackStore& store) : store_(store), lock_(store.holding_), outermost_(store.batchDepth_ == 0) {
  if (outermost_) {
    store_.JoinGroup();
    store_.Exec("SAVEPOINT batch");
    store_.batchStart_ = store_.groupWrites_.size();
  }
  ++store_.batchDepth_;
}

LoopbackStore::Batch::~Batch() {
  --store_.batchDepth_;
  if (!outermost_) return;
  // What the batch wrote goes; the group's other writes stay (unless SQLite undid the whole transaction).
  if (!done_ && store_.group_ != 0 && !sqlite3_get_autocommit(store_.db_)) {
    sqlite3_exec(store_.db_, "ROLLBACK TO batch", nullptr, nullptr, nullptr);
    sqlite3_exec(store_.db_, "RELEASE batch", nullptr, nullptr, nullptr);
    store_.groupWrites_.resize(std::min(store_.batchStart_, store_.groupWrites_.size()));
    store_.ForgetKept();
  }
  store_.CommitOutsideRequest(false);  // outside a request nobody settles the group later
}

void LoopbackStore::Batch::Commit() {
  if (outermost_ && !done_) {
    store_.Exec("RELEASE batch");
    done_ = true;
    store_.CommitGroup();
  }
  done_ = true;
}

void LoopbackStore::SetSizeLimit(std::int64_t bytes) {
  Held([&] {
    const std::int64_t page = std::stoll(Query("PRAGMA page_size", {})[0][0]);
    // At least what the file holds already: a smaller cap would not shrink it, only stop every write.
    const std::int64_t held = std::stoll(Query("PRAGMA page_count", {})[0][0]);
    const std::int64_t pages = bytes <= 0 ? 4294967294LL : std::max(held, bytes / page);
    Query(("PRAGMA max_page_count=" + std::to_string(pages)).c_str(), {});
    pageBytes_ = page;
    maxPages_ = bytes <= 0 ? 0 : pages;
  });
}

void LoopbackStore::SetAccountRoom(std::int64_t shareBytes, std::int64_t keptBytes) {
  Held([&] {
    shareBytes_ = std::max<std::int64_t>(0, shareBytes);
    keptBytes_ = std::max<std::int64_t>(0, keptBytes);
  });
}

void LoopbackStore::ForgetKept() {
  keptCounts_.clear();
  held_.clear();
  accounts_ = -1;
}

std::int64_t LoopbackStore::BytesOf(const std::string& accountId) {
  if (auto held = held_.find(accountId); held != held_.end()) return held->second;
  // Counted before it is kept: a failed read may make SQLite undo the group, and the counts with it.
  const std::int64_t bytes = std::stoll(Query(
      "SELECT (SELECT COALESCE(SUM(length(CAST(body AS BLOB))), 0) + 256 * COUNT(*) FROM documents WHERE account_id=?1) + "
      "(SELECT COALESCE(SUM(length(CAST(body AS BLOB))), 0) + 256 * COUNT(*) FROM records WHERE account_id=?1)",
      {accountId})[0][0]);
  return held_[accountId] = bytes;
}

bool LoopbackStore::LeavesKeptRoom(std::int64_t growth, std::int64_t accountsMore) {
  if (keptBytes_ <= 0 || maxPages_ <= 0) return true;
  if (accounts_ < 0) accounts_ = std::stoll(Query("SELECT COUNT(*) FROM accounts", {})[0][0]);
  const std::int64_t used = (std::stoll(Query("PRAGMA page_count", {})[0][0]) -
                             std::stoll(Query("PRAGMA freelist_count", {})[0][0])) * pageBytes_;
  // Each account's kept room counts whole, also for one that used it already: the bound holds
  // without a count of every account's bytes.
  return used + kPageSpread * (growth + (accounts_ + accountsMore) * keptBytes_) <= maxPages_ * pageBytes_;
}

void LoopbackStore::CheckRoomOf(const std::string& accountId, std::int64_t growth) {
  if (accountId.empty() || growth <= 0) return;
  if (shareBytes_ <= 0 && (keptBytes_ <= 0 || maxPages_ <= 0)) return;
  const std::int64_t after = BytesOf(accountId) + growth;
  if (shareBytes_ > 0 && after > shareBytes_)
    throw StoreFull(StoreFull::Why::Share, "an account of the back end's database " + path_ + " holds its share of " +
                                               Size(shareBytes_) + ": its writes that would hold more are refused");
  if (after <= keptBytes_ || LeavesKeptRoom(growth, 0)) return;
  throw KeptRoomFull();
}

StoreFull LoopbackStore::KeptRoomFull() const {
  return StoreFull(StoreFull::Why::Kept, "the back end's database " + path_ + " keeps the room it has left for every " +
                                             "account's first " + Size(keptBytes_) +
                                             ": the writes of accounts past them, and new accounts, are refused");
}

void LoopbackStore::CheckRoomForAccount() {
  if (LeavesKeptRoom(0, 1)) return;
  throw KeptRoomFull();
}

std::int64_t LoopbackStore::AccountsOfDevice(const std::string& deviceId) {
  return Held([&]() -> std::int64_t {
    return std::stoll(Query("SELECT COUNT(*) FROM accounts WHERE device_id=?", {deviceId})[0][0]);
  });
}

void LoopbackStore::NoteServer(const std::string& who) {
  Batch batch(*this);
  Run("INSERT OR REPLACE INTO settings(name, value) VALUES('served-by', ?)", {who});
  // An older back end kept its clients' secret here; none is kept any more.
  Run("DELETE FROM settings WHERE name='client-secret'");
  batch.Commit();
}

sqlite3_stmt* LoopbackStore::Statement(const char* sql, bool& kept) {
  // The services' statements are few and fixed: each is prepared once. A pragma is made up on the spot.
  kept = std::strncmp(sql, "PRAGMA", 6) != 0;
  if (kept)
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, kept ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error("back end database: " + engine::SqliteErrorText(db_));
  if (kept) statements_.emplace(sql, stmt);
  return stmt;
}

std::vector<LoopbackStore::Row> LoopbackStore::Query(const char* sql, const std::vector<std::string>& args) {
  bool kept = false;
  sqlite3_stmt* stmt = Statement(sql, kept);
  // A pragma stands outside the groups (some cannot run in a transaction).
  const bool writes = kept && !sqlite3_stmt_readonly(stmt);
  if (writes) JoinGroup();
  else if (kept) ObserveGroup();
  for (size_t i = 0; i < args.size(); ++i)
    sqlite3_bind_text64(stmt, static_cast<int>(i + 1), args[i].data(), args[i].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  std::vector<Row> rows;
  int code;
  while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      row.emplace_back(text ? std::string(text, sqlite3_column_bytes(stmt, c)) : std::string());
    }
    rows.push_back(std::move(row));
  }
  if (kept) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  } else {
    sqlite3_finalize(stmt);
  }
  if (code != SQLITE_DONE) {
    const std::exception_ptr failure = Failure(code);
    if (group_ != 0 && sqlite3_get_autocommit(db_)) Redo(failure);
    if (writes) CommitOutsideRequest(false);
    std::rethrow_exception(failure);
  }
  if (writes && group_ != 0) groupWrites_.emplace_back(sql, args);
  if (writes) CommitOutsideRequest(true);
  return rows;
}

void LoopbackStore::Redo(const std::exception_ptr& failure) {
  // On some failures (the size limit, a full disk) SQLite undoes the whole transaction, and with it
  // the writes of the group's other requests: they are made again, without the one that failed (a
  // batch fails whole). Only when they fail too does the group fail.
  if (batchDepth_ > 0) groupWrites_.resize(batchStart_);
  ForgetKept();
  bool redone = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (size_t w = 0; redone && w < groupWrites_.size(); ++w) {
    const auto& [sql, args] = groupWrites_[w];
    sqlite3_stmt* stmt = nullptr;
    redone = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
    for (size_t i = 0; redone && i < args.size(); ++i)
      sqlite3_bind_text64(stmt, static_cast<int>(i + 1), args[i].data(), args[i].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    int code = SQLITE_DONE;
    while (redone && (code = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_finalize(stmt);
    redone = redone && code == SQLITE_DONE;
  }
  if (redone) return;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  EndGroup(failure);
}

void LoopbackStore::CommitOutsideRequest(bool throws) {
  // A write outside a request is committed before the call returns, as it always was; a request's
  // waits for its group, and a batch's for the batch.
  if (group_ == 0 || batchDepth_ > 0 || Current()) return;
  try {
    CommitGroup();
  } catch (...) {
    if (throws) throw;
  }
}

std::exception_ptr LoopbackStore::Failure(int code) {
  // The system's reason tells a full disk (or a file past its size limit) from the store's own cap;
  // a short write leaves no reason, and then whichever of the two has less room left is it. A write
  // past the size a file may have fails as an I/O error in SQLite's terms. When SQLite kept no
  // system error of its own, the failed write's is still in errno.
  const int left = errno;
  int reason = sqlite3_system_errno(db_);
  if (reason == 0 && (left == ENOSPC || left == EFBIG || left == EDQUOT)) reason = left;
  const bool noRoom = reason == ENOSPC || reason == EFBIG || reason == EDQUOT;
  if ((code & 0xff) == SQLITE_FULL || ((code & 0xff) == SQLITE_IOERR && noRoom)) {
    const bool disk = noRoom || DiskRoom() < RoomUnderLimit();
    return std::make_exception_ptr(
        StoreFull(disk ? StoreFull::Why::Disk : StoreFull::Why::Limit,
                  disk ? "the disk of the back end's database " + path_ + " has no room" +
                             (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string())
                       : "the back end's database " + path_ + " reached its size limit"));
  }
  return std::make_exception_ptr(std::runtime_error("back end database: " + engine::SqliteErrorText(db_)));
}

std::int64_t LoopbackStore::DiskRoom() const {
  std::int64_t room = std::numeric_limits<std::int64_t>::max();
  if (lock_ < 0) return room;
  struct statvfs disk {};
  if (::fstatvfs(lock_, &disk) == 0) room = static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
  // The size a file may grow to, for the database and for its log, which takes the writes.
  struct rlimit files {};
  if (::getrlimit(RLIMIT_FSIZE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    std::error_code ec;
    std::int64_t largest = 0;
    for (const char* suffix : {"", "-wal"}) {
      const auto size = std::filesystem::file_size(path_ + suffix, ec);
      if (!ec) largest = std::max<std::int64_t>(largest, static_cast<std::int64_t>(size));
    }
    room = std::min<std::int64_t>(room, static_cast<std::int64_t>(files.rlim_cur) - largest);
  }
  return room;
}

std::int64_t LoopbackStore::RoomUnderLimit() {
  if (maxPages_ <= 0) return std::numeric_limits<std::int64_t>::max();
  try {
    return (maxPages_ - std::stoll(Query("PRAGMA page_count", {})[0][0])) * pageBytes_;
  } catch (const std::exception&) {
    return 0;  // unread: the cap is the likelier
  }
}

void LoopbackStore::Run(const char* sql, const std::vector<std::string>& args) { Query(sql, args); }

std::string LoopbackStore::SigningKey() {
  return Held([&]() -> std::string {
    auto rows = Query("SELECT value FROM settings WHERE name='signing-key'", {});
    if (!rows.empty()) return rows[0][0];
    unsigned char key[32];
    if (RAND_bytes(key, sizeof key) != 1) throw std::runtime_error("no random bytes for the back end's signing key");
    const std::string text = Hex(key, sizeof key);
    Run("INSERT INTO settings(name, value) VALUES('signing-key', ?)", {text});
    return text;
  });
}

void LoopbackStore::AddAccount(const LoopbackAccount& a) {
  Held([&] {
    CheckRoomForAccount();
    Run("INSERT INTO accounts VALUES(?, ?, ?, ?, NULL, (SELECT COALESCE(MAX(serial), 0) + 1 FROM accounts))",
        {a.Id, a.Username, a.DeviceId, a.VendorAdId});
    if (accounts_ >= 0) ++accounts_;
  });
}

std::optional<LoopbackAccount> LoopbackStore::Account(const std::string& id) {
  return Held([&]() -> std::optional<LoopbackAccount> {
    auto rows = Query("SELECT id, username, device_id, vendor_ad_id FROM accounts WHERE id=?", {id});
    if (rows.empty()) return std::nullopt;
    return LoopbackAccount{rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
  });
}

std::optional<std::string> LoopbackStore::AccountOfDevice(const std::string& deviceId) {
  return Held([&]() -> std::optional<std::string> {
    auto rows = Query("SELECT id FROM accounts WHERE device_id=? AND social_key IS NULL ORDER BY serial DESC LIMIT 1",
                      {deviceId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
  });
}

std::optional<std::string> LoopbackStore::AccountOfSocial(const std::string& socialKey) {
  return Held([&]() -> std::optional<std::string> {
    auto rows = Query("SELECT account_id FROM social_links WHERE social_key=?", {socialKey});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
  });
}

std::string LoopbackStore::AttachSocial(const std::string& socialKey, const std::string& accountId) {
  return Held([&]() -> std::string {
    // One statement claims the identity, so two devices linking it at once cannot both keep it.
    Run("INSERT OR IGNORE INTO social_links VALUES(?, ?)", {socialKey, accountId});
    return Query("SELECT account_id FROM social_links WHERE social_key=?", {socialKey})[0][0];
  });
}

int LoopbackStore::AccountCount() {
  return Held([&]() -> int {
    return std::stoi(Query("SELECT COUNT(*) FROM accounts", {})[0][0]);
  });
}

void LoopbackStore::DeleteAccount(const std::string& id) {
  Batch batch(*this);
  Run("DELETE FROM documents WHERE account_id=?", {id});
  Run("DELETE FROM tokens WHERE account_id=?", {id});
  Run("DELETE FROM social_links WHERE account_id=?", {id});
  Run("DELETE FROM accounts WHERE id=?", {id});
  held_.erase(id);
  accounts_ = -1;
  batch.Commit();
}

void LoopbackStore::AddToken(const std::string& digest, const GrantedToken& t) {
  Held([&] {
    Run("INSERT OR REPLACE INTO tokens VALUES(?, ?, ?, ?, ?)",
        {digest, t.Kind, t.AccountId, std::to_string(t.Expiry), t.Revoked ? "1" : "0"});
  });
}

std::optional<GrantedToken> LoopbackStore::Token(const std::string& digest) {
  return Held([&]() -> std::optional<GrantedToken> {
    auto rows = Query("SELECT kind, account_id, expiry, revoked FROM tokens WHERE digest=?", {digest});
    if (rows.empty()) return std::nullopt;
    return GrantedToken{rows[0][0], rows[0][1], std::stoll(rows[0][2]), rows[0][3] != "0"};
  });
}

void LoopbackStore::RevokeToken(const std::string& digest) {
  Held([&] {
    Run("UPDATE tokens SET revoked=1 WHERE digest=?", {digest});
  });
}

void LoopbackStore::PruneTokens(std::int64_t now) {
  Held([&] {
    Run("DELETE FROM tokens WHERE expiry < ?", {std::to_string(now)});
  });
}

std::optional<std::string> LoopbackStore::Document(const std::string& kind, const std::string& accountId) {
  return Held([&]() -> std::optional<std::string> {
    auto rows = Query("SELECT body FROM documents WHERE kind=? AND account_id=?", {kind, accountId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
  });
}

void LoopbackStore::SetRecordLimits(size_t bodyBytes, long long perAccount) {
  Held([&] {
    bodyBytes_ = bodyBytes;
    recordsPerAccount_ = perAccount;
    keptCounts_.clear();
  });
}

void LoopbackStore::CheckBody(const std::string& body) const {
  if (bodyBytes_ > 0 && body.size() > bodyBytes_)
    throw StoreLimit(413, "The record is larger than its limit of " + std::to_string(bodyBytes_) + " bytes");
}

void LoopbackStore::PutDocument(const std::string& kind, const std::string& accountId, const std::string& body) {
  Held([&] {
    CheckBody(body);
    std::int64_t growth = static_cast<std::int64_t>(body.size()) + kRowBytes;
    if (shareBytes_ > 0 || keptBytes_ > 0)
      if (auto rows = Query("SELECT length(CAST(body AS BLOB)) FROM documents WHERE kind=? AND account_id=?", {kind, accountId});
          !rows.empty())
        growth = static_cast<std::int64_t>(body.size()) - std::stoll(rows[0][0]);
    CheckRoomOf(accountId, growth);
    // An upsert: the row is changed where it stands, rather than deleted and added anew with its index entry.
    Run("INSERT INTO documents VALUES(?, ?, ?) ON CONFLICT(kind, account_id) DO UPDATE SET body=excluded.body",
        {kind, accountId, body});
    if (auto held = held_.find(accountId); held != held_.end()) held->second += growth;
  });
}

void LoopbackStore::DeleteDocument(const std::string& kind, const std::string& accountId) {
  Held([&] {
    Run("DELETE FROM documents WHERE kind=? AND account_id=?", {kind, accountId});
    held_.erase(accountId);
  });
}

void LoopbackStore::PutRecord(const std::string& kind, const StoredRecord& r) {
  Held([&] {
    CheckBody(r.Body);
    // The account the record belonged to, if it was stored before: a new record counts against its
    // account's limit, and one that changes account moves in the kept counts and bytes.
    std::optional<std::string> before;
    std::int64_t bytesBefore = 0;
    if (recordsPerAccount_ > 0 || shareBytes_ > 0 || keptBytes_ > 0)
      if (auto rows = Query("SELECT account_id, length(CAST(body AS BLOB)) FROM records WHERE kind=? AND id=?", {kind, r.Id});
          !rows.empty()) {
        before = rows[0][0];
        bytesBefore = std::stoll(rows[0][1]) + kRowBytes;
      }
    const std::int64_t growth = static_cast<std::int64_t>(r.Body.size()) + kRowBytes - (before == r.Account ? bytesBefore : 0);
    CheckRoomOf(r.Account, growth);
    const bool comes = recordsPerAccount_ > 0 && before != r.Account;
    if (comes && !before && !r.Account.empty() && KeptCount(kind, r.Account) >= recordsPerAccount_)
      throw StoreLimit(429, "The account has stored " + std::to_string(recordsPerAccount_) + " " + kind +
                                " records, as many as it may");
    // An upsert, not a replace: the row keeps its rowid and so its place in the lists.
    Run("INSERT INTO records VALUES(?, ?, ?, ?, ?) ON CONFLICT(kind, id) DO UPDATE SET account_id=excluded.account_id, "
        "parent=excluded.parent, body=excluded.body",
        {kind, r.Id, r.Account, r.Parent, r.Body});
    if (auto held = held_.find(r.Account); held != held_.end()) held->second += growth;
    if (before && *before != r.Account)
      if (auto held = held_.find(*before); held != held_.end()) held->second -= bytesBefore;
    if (!comes) return;
    if (auto kept = keptCounts_.find({kind, r.Account}); kept != keptCounts_.end()) ++kept->second;
    if (before)
      if (auto kept = keptCounts_.find({kind, *before}); kept != keptCounts_.end()) --kept->second;
  });
}

long long LoopbackStore::KeptCount(const std::string& kind, const std::string& accountId) {
  if (auto kept = keptCounts_.find({kind, accountId}); kept != keptCounts_.end()) return kept->second;
  // Counted before it is kept: a failed read may make SQLite undo the group, and the counts with it.
  const long long count =
      std::stoll(Query("SELECT COUNT(*) FROM records WHERE account_id=? AND kind=?", {accountId, kind})[0][0]);
  return keptCounts_[{kind, accountId}] = count;
}

void LoopbackStore::ForgetCounts(const std::string& kind) {
  keptCounts_.erase(keptCounts_.lower_bound({kind, ""}), keptCounts_.lower_bound({kind + '\0', ""}));
}

void LoopbackStore::DeleteRecord(const std::string& kind, const std::string& id) {
  Held([&] {
    Run("DELETE FROM records WHERE kind=? AND id=?", {kind, id});
    ForgetCounts(kind);
    held_.clear();
  });
}

void LoopbackStore::DeleteRecordsUnder(const std::string& kind, const std::string& parent) {
  Held([&] {
    Run("DELETE FROM records WHERE kind=? AND parent=?", {kind, parent});
    ForgetCounts(kind);
    held_.clear();
  });
}

void LoopbackStore::DeleteRecordsOf(const std::string& kind, const std::string& accountId) {
  Held([&] {
    Run("DELETE FROM records WHERE account_id=? AND kind=?", {accountId, kind});
    keptCounts_.erase({kind, accountId});
    held_.erase(accountId);
  });
}

namespace {
std::vector<StoredRecord> ToRecords(const std::vector<std::vector<std::string>>& rows) {
  std::vector<StoredRecord> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back({row[0], row[1], row[2], row[3]});
  return out;
}
}  // namespace

std::vector<StoredRecord> LoopbackStore::Records(const std::string& kind) {
  return Held([&]() -> std::vector<StoredRecord> {
    return ToRecords(Query("SELECT id, account_id, parent, body FROM records WHERE kind=? ORDER BY rowid", {kind}));
  });
}

std::vector<StoredRecord> LoopbackStore::RecordsUnder(const std::string& kind, const std::string& parent) {
  return Held([&]() -> std::vector<StoredRecord> {
    return ToRecords(
        Query("SELECT id, account_id, parent, body FROM records WHERE kind=? AND parent=? ORDER BY rowid", {kind, parent}));
  });
}

}  // namespace loopback
