#include "engine/io/SqlitePreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/SqliteErrorText.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum Kind : int { IntKind = 0, FloatKind = 1, StringKind = 2 };

struct Failure {
    int code;
    std::string message;
};

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    int Prepare(sqlite3* db, const char* sql) {
        Finalize();
        return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Transient conditions leave the file alone; everything else means it is no usable store.
bool Transient(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

void BindKey(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* s, const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, IntKind);
        sqlite3_bind_int64(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, FloatKind);
        sqlite3_bind_double(s, 3, *f);  // NaN is stored as NULL and read back as NaN
    } else {
        auto& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, StringKind);
        sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

std::string ColumnString(sqlite3_stmt* s, int column) {
    auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
    int size = sqlite3_column_bytes(s, column);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* s) {
    int type = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int(s, 1)) {
        case IntKind: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
            return PrefValue(static_cast<int>(v));
        }
        case FloatKind:
            if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(s, 2)));
        case StringKind:
            if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
            return PrefValue(ColumnString(s, 2));
        default:
            return std::nullopt;
    }
}

std::string DamagedSuffix() {
    DateTime now = WallClock::UtcNow();
    return fmt::format(".damaged-{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// What the path is when it is there but no regular file (a FIFO would block the open for ever).
std::optional<std::string> NotARegularFile(const fs::path& p) {
    std::error_code ec;
    const fs::file_type type = fs::status(p, ec).type();
    switch (type) {
        case fs::file_type::not_found:
        case fs::file_type::regular: return std::nullopt;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return ec ? "unreadable (" + ec.message() + ")" : "not a regular file";
    }
}

// The player's data is the player's alone: a folder made here is 0700, the store's file 0600
// (its journal files take the file's mode).
void MakePrivate(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path() && !Exists(file.parent_path()) && fs::create_directories(file.parent_path(), ec))
        fs::permissions(file.parent_path(), fs::perms::owner_all, ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) ::fchmod(fd, 0600);
    ::close(fd);
}

// The integrity report lists every bad page, one a line; the first few say enough.
std::string FirstLines(const std::string& report, int lines = 3) {
    std::string out;
    size_t from = 0;
    for (int i = 0; i < lines && from < report.size(); ++i) {
        size_t end = std::min(report.find('\n', from), report.size());
        if (!out.empty()) out += "; ";
        out.append(report, from, end - from);
        from = end + 1;
    }
    if (from < report.size()) out += "; ...";
    return out;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    r += std::string(suffix);
    return r;
}

// A row that cannot be read as a value: kept under a backup key as text before anything can
// replace it.
struct Malformed {
    std::string key;
    int kind = 0;
    std::string value;
};

std::string ValueAsText(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(s, column));
        case SQLITE_FLOAT: return fmt::format("{}", sqlite3_column_double(s, column));
        default: return ColumnString(s, column);
    }
}

bool Busy(int code) { return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED; }

// The disk (or the size a file may have) took no more: a try at every frame would fail alike.
// Call it right after the failing call: when SQLite kept no system error, the failed write's is in errno.
bool NoRoom(sqlite3* db, int code) {
    const int left = errno;
    int reason = sqlite3_system_errno(db);
    if (reason == 0) reason = left;
    return (code & 0xFF) == SQLITE_FULL ||
           ((code & 0xFF) == SQLITE_IOERR && (reason == ENOSPC || reason == EFBIG || reason == EDQUOT));
}

// The least time between two syncs of the journal after Saves.
constexpr std::chrono::seconds kSyncSpacing{1};

// Syncs the journal, and copies it into the file, on a thread and a connection of its own, so
// that those disk syncs never hold up a frame. A passive checkpoint waits for no writer.
class Checkpointer {
public:
    ~Checkpointer() { Stop(); }

    enum class Work { Sync, Copy };

    // Sync: what is committed lasts a power cut (the journal's frames are replayed at the next
    // open). Copy: the journal is copied into the file, so that the next commit starts it over.
    void Request(const fs::path& file, Work work) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this, file] { Loop(file); });
        (work == Work::Copy ? copy_ : sync_) = true;
        if (work == Work::Copy) copying_.store(true, std::memory_order_relaxed);
        wake_.notify_one();
    }

    // A copy is asked for or under way.
    bool Copying() const { return copying_.load(std::memory_order_relaxed); }

    // Held while this thread writes; the thread that commits tries it and, when it is taken,
    // leaves its changes for a later frame rather than wait or meet a busy file.
    std::mutex& writing() { return writing_; }

    // Ends the thread once the work it is doing, if any, has ended.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
            wake_.notify_one();
        }
        thread_.join();
        stopping_ = sync_ = copy_ = false;
        copying_.store(false, std::memory_order_relaxed);
    }

private:
    // A connection that has read nothing does not know the file keeps a WAL journal yet: its
    // checkpoints would copy nothing. A first read opens the journal.
    static sqlite3* OpenReading(const fs::path& file) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return db;
        Log::WarningF("Preferences: the journal of '{}' cannot be synced nor copied into it during the session ({}); "
                      "that is done at the close",
                      file.string(), db ? SqliteErrorText(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return nullptr;
    }

    // Through this connection's own handle of the journal: a descriptor opened and closed beside
    // SQLite's would drop the locks it holds on the file.
    static void SyncJournal(sqlite3* db) {
        sqlite3_file* journal = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
            journal->pMethods)
            journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL);
    }

    // Once the whole journal is in the file, the next write starts it over and syncs its new
    // header: written here, so that this sync too stays off the thread that commits. Writing the
    // file's own version number again is a write that changes nothing.
    void Copy(sqlite3* db) {
        int logged = 0, copied = 0;
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) != SQLITE_OK ||
            logged <= 0 || copied != logged)
            return;
        std::lock_guard lock(writing_);
        std::string version;
        sqlite3_exec(
            db, "PRAGMA user_version",
            [](void* out, int, char** row, char**) {
                *static_cast<std::string*>(out) = row[0] ? row[0] : "0";
                return 0;
            },
            &version, nullptr);
        if (version.empty()) return;
        sqlite3_exec(db, ("PRAGMA user_version=" + version).c_str(), nullptr, nullptr, nullptr);
    }

    void Loop(const fs::path& file) {
        sqlite3* db = OpenReading(file);
        auto nextSync = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        for (;;) {
            // Saves come a few at a level's end; those of a second share one sync.
            auto due = [&] { return copy_ || stopping_ || (sync_ && std::chrono::steady_clock::now() >= nextSync); };
            if (sync_) wake_.wait_until(lock, nextSync, due);
            else wake_.wait(lock, [&] { return sync_ || due(); });
            if (stopping_) break;
            if (!due()) continue;
            const bool copy = copy_;
            sync_ = copy_ = false;
            lock.unlock();
            // A failure leaves the journal as it is: the next request, or the close, tries again.
            // A copy syncs the journal before it copies.
            if (db && copy) Copy(db);
            else if (db) SyncJournal(db);
            lock.lock();
            nextSync = std::chrono::steady_clock::now() + kSyncSpacing;
            if (!copy_) copying_.store(false, std::memory_order_relaxed);
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    std::mutex mutex_, writing_;
    std::condition_variable wake_;
    std::thread thread_;
    bool sync_ = false, copy_ = false, stopping_ = false;
    std::atomic<bool> copying_{false};
};

// A journal of this many pages (4 KB each) is copied into the file; the copy starts it over.
// Past this length a frame's changes wait in memory while a copy runs, so that the journal stays
// about this long (1 MB) even when every frame commits.
constexpr int kCheckpointPages = 256;
// What the journal file is cut back to once it starts over.
constexpr int kJournalSizeLimit = kCheckpointPages * 4096;

// Keys hashed as views, so that a lookup by string_view builds no string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The values by key. The game reads some keys every frame; a hash lookup costs one hash and
// one comparison where an ordered map compares the key with a dozen others.
using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

}  // namespace

struct SqlitePreferenceStore::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    Statement upsert, remove, removeAll;
    Statement begin, commit;  // prepared once: a frame's commit does not parse its SQL again
    ValueMap values;
    // Changes not yet committed, in key order (nullopt: removed), after a removal of every key
    // when removeAllPending; the frame's end commits them in one transaction.
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending;
    bool removeAllPending = false;
    Checkpointer checkpointer;
    std::vector<Malformed> malformed;
    // The rows a damaged store still gave, read from its table alone, for the store that replaces it.
    ValueMap recovered;
    // The file misses changes that are in memory: the whole cache is written again.
    bool resyncNeeded = false;
    // Another process held the lock at the last try; the next try comes at the next frame.
    bool waitingForLock = false;
    // The disk refused the last try: the next one comes at the next Save (or the close), not at
    // every frame, where each would write the whole cache again in vain.
    bool noRoom = false;
    // The journal's length in pages at the last commit.
    int journalPages = 0;
    // The least time between two commits, and when the last one was written. Every commit
    // writes whole pages of the journal, several for a change of a few bytes, so the changes
    // of many frames share one rather than each frame write its own.
    std::chrono::steady_clock::duration commitSpacing{};
    std::optional<std::chrono::steady_clock::time_point> lastCommit;
    // A Save asked for: it commits at once (or, the file being busy, at the next try) and then
    // has the journal synced.
    bool saveDue = false;
    // Why this session's changes are not (all) kept; empty while they are.
    std::string unkept;
    bool readOnly = false;

    ~Impl() { Close(); }

    void Close() {
        checkpointer.Stop();
        upsert.Finalize();
        remove.Finalize();
        removeAll.Finalize();
        begin.Finalize();
        commit.Finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    Failure Fail(int code) const {
        return {code, db ? SqliteErrorText(db) : sqlite3_errstr(code)};
    }

    std::optional<Failure> Exec(const char* sql) {
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        return std::nullopt;
    }

    // A pragma that answers one text row.
    std::optional<Failure> Pragma(const char* sql, std::string& answer) {
        Statement s;
        int rc = s.Prepare(db, sql);
        if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) return Fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
        answer = ColumnString(s.get(), 0);
        return std::nullopt;
    }

    // Opens the file and reads every value into memory; nothing is written.
    std::optional<Failure> OpenAndRead(const std::string& name, int flags) {
        values.clear();
        malformed.clear();
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        // At the start a short wait for another process is fine; frames never wait (below).
        sqlite3_busy_timeout(db, 2000);
        // The full check, as a quick check does not compare the table with its key index: a
        // key changed in the table alone would make a later write replace the wrong row.
        std::string answer;
        if (auto f = Pragma("PRAGMA integrity_check", answer)) return f;
        if (answer != "ok") {
            Recover();
            return Failure{SQLITE_CORRUPT, "integrity check: " + FirstLines(answer)};
        }
        if (auto f = Pragma("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", answer))
            return f;
        if (answer != "0") return Load();
        return std::nullopt;
    }

    // A full scan reads the table's own pages, not its key index, so a bad index loses nothing.
    void Recover() {
        values.clear();
        Load();  // a failure part-way keeps the rows read before it
        recovered = std::move(values);
        values.clear();
        malformed.clear();
    }

    std::optional<Failure> TryOpen() {
        MakePrivate(file);
        // Everything is read before anything is written, so a file that turns out to be
        // no store is moved aside exactly as it was found.
        if (auto f = OpenAndRead(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return f;
        if (sqlite3_db_readonly(db, "main") == 1) return Failure{SQLITE_READONLY, "the file is read-only"};
        std::string answer;
        if (auto f = Pragma("PRAGMA journal_mode=WAL", answer)) return f;
        if (answer != "wal") Log::WarningF("Preferences: '{}' keeps a '{}' journal (WAL not available)", file.string(), answer);
        // A commit writes the journal without a disk sync: a killed process loses nothing that
        // was committed, and a power cut at worst the last commits, never the file's
        // consistency. The syncs happen at checkpoints, on the checkpointer's thread.
        if (auto f = Exec("PRAGMA synchronous=NORMAL")) return f;
        if (auto f = Exec(fmt::format("PRAGMA journal_size_limit={}", kJournalSizeLimit).c_str())) return f;
        if (auto f = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
            return f;
        int rc;
        // A changed value is updated in its row: a replace would delete the row and insert it anew
        // under a new row id, rewriting the key index's page and the table's last page as well.
        if ((rc = upsert.Prepare(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO "
                                     "UPDATE SET kind = excluded.kind, value = excluded.value")) ||
            (rc = remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1")) ||
            (rc = removeAll.Prepare(db, "DELETE FROM prefs")) || (rc = begin.Prepare(db, "BEGIN IMMEDIATE")) ||
            (rc = commit.Prepare(db, "COMMIT")))
            return Fail(rc);
        // In place of automatic checkpoints, which would sync on the thread that commits.
        sqlite3_wal_hook(
            db,
            [](void* self, sqlite3*, const char*, int pages) {
                auto* impl = static_cast<Impl*>(self);
                impl->journalPages = pages;
                if (pages >= kCheckpointPages) impl->checkpointer.Request(impl->file, Checkpointer::Work::Copy);
                return SQLITE_OK;
            },
            this);
        KeepMalformed();
        Flush();
        sqlite3_busy_timeout(db, 0);
        return std::nullopt;
    }

    std::optional<Failure> Load() {
        Statement s;
        int rc = s.Prepare(db, "SELECT key, kind, value FROM prefs NOT INDEXED");
        if (rc != SQLITE_OK) return Fail(rc);
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::string key = ColumnString(s.get(), 0);
            if (auto v = ReadValue(s.get()))
                values.insert_or_assign(std::move(key), std::move(*v));
            else
                malformed.push_back({std::move(key), sqlite3_column_int(s.get(), 1), ValueAsText(s.get(), 2)});
        }
        if (rc != SQLITE_DONE) return Fail(rc);
        return std::nullopt;
    }

    // Each malformed row's value goes, as text, to the first backup key that is free or
    // already holds it; the row itself stays until a change of its key replaces it.
    void KeepMalformed() {
        for (const Malformed& m : malformed) {
            std::string base = m.key + "_malformed_backup";
            std::string key = base;
            for (int n = 2;; ++n) {
                auto it = values.find(key);
                if (it == values.end() || it->second == PrefValue(m.value)) break;
                key = base + "_" + std::to_string(n);
            }
            bool had = values.count(key) > 0;
            values.insert_or_assign(key, PrefValue(m.value));
            if (!had) pending.insert_or_assign(key, PrefValue(m.value));
            Log::WarningF("Preferences: the entry '{}' in '{}' is malformed (kind {}); its value is kept as text under '{}'",
                          m.key, file.string(), m.kind, key);
        }
        malformed.clear();
    }

    // A file that can be read but not written: its values for this session, which keeps its
    // changes in memory only.
    bool TryReadOnly(const Failure& why) {
        Close();
        std::string uri = "file:";
        for (char c : file.string()) {
            if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            else uri += c;
        }
        for (const std::string& name : {file.string(), uri + "?immutable=1"}) {
            int flags = SQLITE_OPEN_READONLY | (name == file.string() ? 0 : SQLITE_OPEN_URI);
            auto failure = OpenAndRead(name, flags);
            Close();
            if (!failure) {
                readOnly = true;
                unkept = fmt::format("the store '{}' can be read but not written ({}); progress of this session will not be kept",
                                     file.string(), why.message);
                Log::Error("Preferences: " + unkept);
                return true;
            }
        }
        values.clear();
        malformed.clear();
        return false;
    }

    void Open() {
        if (auto what = NotARegularFile(file)) {
            unkept = fmt::format("the store '{}' is {}, not a file; changes of this session will not be kept",
                                 file.string(), *what);
            Log::Error("Preferences: " + unkept);
            return;
        }
        auto failure = TryOpen();
        if (!failure) return;
        if (Exists(file) && TryReadOnly(*failure)) return;
        Close();
        values.clear();
        if (Transient(failure->code) || !Exists(file)) {
            unkept = fmt::format("cannot use the store '{}' ({}); changes of this session will not be kept", file.string(),
                                 failure->message);
            Log::Error("Preferences: " + unkept);
            return;
        }
        auto moved = MoveAside();
        if (!moved) return;
        Log::ErrorF("Preferences: the store '{}' cannot be read ({}); moved it to '{}' and started with an empty store",
                    file.string(), failure->message, moved->string());
        if (auto again = TryOpen()) {
            Close();
            values.clear();
            recovered.clear();
            unkept = fmt::format("cannot create a new store '{}' ({}); changes of this session will not be kept",
                                 file.string(), again->message);
            Log::Error("Preferences: " + unkept);
            return;
        }
        if (recovered.empty()) return;
        const size_t count = recovered.size();
        values.merge(recovered);
        recovered.clear();
        if (Resync())
            Log::WarningF("Preferences: {} entries that still read in the damaged store are kept in the new one", count);

    }

    // Renames the file and its journal files; nullopt (logged) when that fails.
    std::optional<fs::path> MoveAside() {
        std::string suffix = DamagedSuffix();
        fs::path target = WithSuffix(file, suffix);
        for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n)
            target = WithSuffix(file, fmt::format("{}-{}", suffix, n));
        std::error_code ec;
        fs::rename(file, target, ec);
        for (const char* side : {"-wal", "-shm"}) {
            fs::path from = WithSuffix(file, side);
            if (!ec && Exists(from)) fs::rename(from, WithSuffix(target, side), ec);
        }
        if (ec) {
            unkept = fmt::format("the store '{}' cannot be read and moving it to '{}' failed ({}); "
                                 "changes of this session will not be kept",
                                 file.string(), target.string(), ec.message());
            Log::Error("Preferences: " + unkept);
            return std::nullopt;
        }
        return target;
    }

    int Run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // After a failed write the file misses changes: the whole cache is written in one
    // transaction at the next change, frame or Save. Another process holding the lock is
    // waited out that way, without a frame ever waiting; other failures are errors.
    void WriteFailed(int rc, std::string_view what, const std::string& message) {
        resyncNeeded = true;
        if (Busy(rc)) {
            if (!waitingForLock)
                Log::WarningF("Preferences: another process holds '{}'; {} and later changes are kept in memory and "
                              "written when it lets go", file.string(), what);
            waitingForLock = true;
            return;
        }
        if (unkept.empty())
            Log::ErrorF("Preferences: writing {} to '{}' failed ({}); it is kept in memory and written again {}", what,
                        file.string(), message, noRoom ? "at the next save" : "later");
        unkept = fmt::format("writing the store '{}' failed ({})", file.string(), message);
    }

    bool Resync() {
        int rc = Run(begin.get());
        if (rc == SQLITE_OK) rc = Run(removeAll.get());
        for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
            BindKey(upsert.get(), it->first);
            BindValue(upsert.get(), it->second);
            rc = Run(upsert.get());
        }
        if (rc == SQLITE_OK) rc = Run(commit.get());
        if (rc == SQLITE_OK) {
            lastCommit = std::chrono::steady_clock::now();
            if (waitingForLock || !unkept.empty())
                Log::InfoF("Preferences: the changes kept in memory are written to '{}'", file.string());
            resyncNeeded = waitingForLock = noRoom = false;
            unkept.clear();
            pending.clear();
            removeAllPending = false;
            return true;
        }
        noRoom = NoRoom(db, rc);
        std::string error = SqliteErrorText(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (Busy(rc)) {
            waitingForLock = true;
            return false;
        }
        if (unkept.empty()) Log::ErrorF("Preferences: writing the store '{}' failed ({}); will try again", file.string(), error);
        unkept = fmt::format("writing the store '{}' failed ({})", file.string(), error);
        return false;
    }

    // Commits the pending changes in one transaction (or, after a failed write, the whole
    // cache). A failure leaves them in memory, to be written again at the next frame.
    void Flush() {
        if (!db) return;
        if (resyncNeeded) {
            Resync();
            return;
        }
        if (pending.empty() && !removeAllPending) return;
        int rc = Run(begin.get());
        bool begun = rc == SQLITE_OK;
        if (rc == SQLITE_OK && removeAllPending) rc = Run(removeAll.get());
        for (auto it = pending.begin(); rc == SQLITE_OK && it != pending.end(); ++it) {
            if (it->second) {
                BindKey(upsert.get(), it->first);
                BindValue(upsert.get(), *it->second);
                rc = Run(upsert.get());
            } else {
                BindKey(remove.get(), it->first);
                rc = Run(remove.get());
            }
        }
        if (rc == SQLITE_OK) rc = Run(commit.get());
        size_t changes = pending.size() + removeAllPending;
        pending.clear();
        removeAllPending = false;
        if (rc == SQLITE_OK) {
            lastCommit = std::chrono::steady_clock::now();
            return;
        }
        noRoom = NoRoom(db, rc);  // before the rollback, which forgets the system's reason
        std::string message = SqliteErrorText(db);
        if (begun) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        WriteFailed(rc, changes == 1 ? "a change" : fmt::format("{} changes", changes), message);
    }

    // A frame commits once the spacing since the last commit has passed (a failed try starts
    // no spacing, so a busy file is tried again at the next frame); a Save commits at once and
    // has the journal synced. While the store's thread copies the journal, a frame's changes to
    // a long journal wait for it, and a frame never waits for that thread's write; a Save
    // commits regardless, after that write (at most the sync of the journal's new header).
    void CommitIfDue() {
        if (!db) return;
        if (!saveDue && lastCommit && std::chrono::steady_clock::now() - *lastCommit < commitSpacing) return;
        std::unique_lock writing(checkpointer.writing(), std::defer_lock);
        if (saveDue) writing.lock();
        else if (journalPages >= kCheckpointPages && checkpointer.Copying()) return;
        else if (!writing.try_lock()) return;
        Flush();
        if (saveDue && !resyncNeeded) {
            saveDue = false;
            checkpointer.Request(file, Checkpointer::Work::Sync);
        }
    }

    // The last chance to write: a short wait for another process is fine now.
    void Finish() {
        if (!db) return;
        checkpointer.Stop();
        Flush();
        if (resyncNeeded) {
            sqlite3_busy_timeout(db, 2000);
            if (!Resync() && waitingForLock)
                unkept = fmt::format("another process held the store '{}' until the end; changes of this session "
                                     "were not written", file.string());
            if (!unkept.empty()) Log::Error("Preferences: " + unkept);
        }
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        Close();
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, std::chrono::milliseconds commitSpacing)
    : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->commitSpacing = commitSpacing;
    impl_->Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() { impl_->Finish(); }

fs::path SqlitePreferenceStore::DefaultFile() { return Application::persistentDataPath() / "prefs.sqlite"; }

std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end() && it->second == value) return;
    if (it != impl_->values.end())
        it->second = std::move(value);
    else
        it = impl_->values.emplace(std::string(key), std::move(value)).first;
    if (impl_->db) impl_->pending.insert_or_assign(it->first, it->second);
}

bool SqlitePreferenceStore::Has(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void SqlitePreferenceStore::Delete(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    if (impl_->db) impl_->pending.insert_or_assign(it->first, std::nullopt);
    impl_->values.erase(it);
}

void SqlitePreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->pending.clear();
    impl_->removeAllPending = impl_->db != nullptr;
}

void SqlitePreferenceStore::Save() {
    impl_->saveDue = impl_->db != nullptr;
    impl_->CommitIfDue();
}

void SqlitePreferenceStore::Poll() {
    // After the disk refused, the next try comes at the next Save or the close, not at every frame.
    if (impl_->noRoom) return;
    impl_->CommitIfDue();
}

void SqlitePreferenceStore::Close() { impl_->Finish(); }

std::optional<std::string> SqlitePreferenceStore::Unkept() const {
    if (impl_->unkept.empty()) return std::nullopt;
    return impl_->unkept;
}

const fs::path& SqlitePreferenceStore::file() const { return impl_->file; }
bool SqlitePreferenceStore::persistent() const { return impl_->db != nullptr; }
bool SqlitePreferenceStore::readOnly() const { return impl_->readOnly; }

}  // namespace engine
