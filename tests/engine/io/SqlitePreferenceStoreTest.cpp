#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithLog(const fs::path& file) { return file.string() + "-wal"; }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(p, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::temp_directory_path() / ("puzzle-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        file_ = dir_ / "data" / "prefs.sqlite";
    }
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        WallClock::UseSystem();
        fs::remove_all(dir_);
    }
    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(file_); }
    // A store whose every frame with changes commits them, as for a commit spacing of zero.
    std::unique_ptr<SqlitePreferenceStore> OpenCommittingEveryFrame() {
        return std::make_unique<SqlitePreferenceStore>(file_, std::chrono::milliseconds(0));
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SqlitePreferenceStoreTest, ValuesOfEveryKindSurviveReopening) {
    const std::string binaryText("nul\0inside \xC3\xBC\xF0\x9F\x98\x80", 17);
    {
        auto store = Open();
        EXPECT_TRUE(store->persistent());
        store->Set("coins", 1250);
        store->Set("min", INT32_MIN);
        store->Set("volume", 0.35f);
        store->Set("tiny", 1e-30f);
        store->Set("nan", std::nanf(""));
        store->Set("name", std::string("Zeynep"));
        store->Set("blob", binaryText);
        store->Set("empty", std::string());
        store->Set("", 7);
        store->Set("changesKind", 3);
        store->Set("changesKind", std::string("now text"));
    }
    auto store = Open();
    EXPECT_EQ(store->Get("coins"), PrefValue(1250));
    EXPECT_EQ(store->Get("min"), PrefValue(INT32_MIN));
    EXPECT_EQ(store->Get("volume"), PrefValue(0.35f));
    EXPECT_EQ(store->Get("tiny"), PrefValue(1e-30f));
    ASSERT_TRUE(store->Get("nan") && std::holds_alternative<float>(*store->Get("nan")));
    EXPECT_TRUE(std::isnan(std::get<float>(*store->Get("nan"))));
    EXPECT_EQ(store->Get("name"), PrefValue(std::string("Zeynep")));
    EXPECT_EQ(store->Get("blob"), PrefValue(binaryText));
    EXPECT_EQ(store->Get("empty"), PrefValue(std::string()));
    EXPECT_EQ(store->Get(""), PrefValue(7));
    EXPECT_EQ(store->Get("changesKind"), PrefValue(std::string("now text")));
    EXPECT_FALSE(store->Get("missing").has_value());
}

// The changes of a session's first frame are committed at its end: a process that dies after it,
// without Save or closing, keeps them; what changed after that commit is not half there.
TEST_F(SqlitePreferenceStoreTest, ChangesSurviveACrash) {
    { Open()->Set("old", 1); }
    EXPECT_EXIT(
        {
            SqlitePreferenceStore store(file_);
            store.Delete("old");
            store.Set("coins", 99);
            store.Set("name", std::string("kept"));
            store.Poll();
            store.Set("coins", 100);
            store.Set("late", 1);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    auto store = Open();
    EXPECT_EQ(store->Get("coins"), PrefValue(99));
    EXPECT_EQ(store->Get("name"), PrefValue(std::string("kept")));
    EXPECT_FALSE(store->Has("old"));
    EXPECT_FALSE(store->Has("late"));
}

// A process killed at any moment, amid frames that each change two keys together and Saves
// that copy the journal on the store's thread: the file opens undamaged and holds the last
// committed frame whole. The kills come after more and more frames, each at a frame's end
// seen through a pipe, while the process goes on writing.
TEST_F(SqlitePreferenceStoreTest, AKillAtAnyMomentLeavesTheLastCommittedFrameWhole) {
    for (int frames : {1, 3, 20, 150, 600}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            SqlitePreferenceStore store(file_, std::chrono::milliseconds(0));
            for (int frame = 1;; ++frame) {
                store.Set("a", frame);
                store.Set("text", std::string(static_cast<size_t>(100 + frame % 5000), 'x'));
                store.Set("b", frame);
                if (frame % 50 == 0) store.Save();
                store.Poll();
                char done = 1;
                if (write(ends[1], &done, 1) != 1) std::_Exit(1);
            }
        }
        close(ends[1]);
        char done;
        for (int seen = 0; seen < frames; ++seen) ASSERT_EQ(read(ends[0], &done, 1), 1);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        LogCapture log;
        auto store = Open();
        EXPECT_EQ(log.Count(LogType::Error), 0) << "after " << frames << " frames";
        auto a = store->Get("a");
        ASSERT_TRUE(a) << "after " << frames << " frames";
        EXPECT_GE(std::get<int>(*a), frames);
        EXPECT_EQ(store->Get("b"), a);
        EXPECT_EQ(store->Get("text"), PrefValue(std::string(static_cast<size_t>(100 + std::get<int>(*a) % 5000), 'x')));
    }
}

TEST_F(SqlitePreferenceStoreTest, DeletionsPersist) {
    {
        auto store = Open();
        store->Set("a", 1);
        store->Set("b", 2);
        store->Delete("a");
        store->Delete("never there");
        EXPECT_FALSE(store->Has("a"));
        EXPECT_TRUE(store->Has("b"));
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->Has("a"));
        EXPECT_TRUE(store->Has("b"));
        store->Set("c", 3);
        store->DeleteAll();
        EXPECT_FALSE(store->Has("b"));
        store->Set("after", 4);
    }
    auto store = Open();
    EXPECT_FALSE(store->Has("b"));
    EXPECT_FALSE(store->Has("c"));
    EXPECT_EQ(store->Get("after"), PrefValue(4));
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredLiterally) {
    const std::string keys[] = {"it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "%", "_", "a' OR '1'='1", "?1", ";"};
    {
        auto store = Open();
        store->Set("keep", 1);
        for (const auto& k : keys) store->Set(k, "v:" + k + "'; DELETE FROM prefs; --");
        store->Delete("%");  // no pattern: removes only the key "%"
        store->Delete("' OR 1=1 --");
    }
    auto store = Open();
    EXPECT_EQ(store->Get("keep"), PrefValue(1));
    EXPECT_FALSE(store->Has("%"));
    for (const auto& k : keys) {
        if (k == "%") continue;
        EXPECT_EQ(store->Get(k), PrefValue("v:" + k + "'; DELETE FROM prefs; --")) << k;
    }
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Damage {
        const char* name;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"garbage bytes", [](const fs::path& f) { WriteFile(f, std::string(3000, '\x5a') + "not a database"); }},
        {"corrupt pages",
         [](const fs::path& f) {
             {
                 SqlitePreferenceStore store(f);
                 for (int i = 0; i < 400; ++i) store.Set("key" + std::to_string(i), std::string(40, 'v'));
                 store.Save();
             }
             WriteFile(f, std::string(8192, '\xA7'), 4096);
         }},
        {"another program's database",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, note TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(dir_);
        fs::create_directories(file_.parent_path());
        damage.apply(file_);
        const std::string damagedBytes = ReadFile(file_);
        WallClock::Set(DateTime::FromParts(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc));
        const fs::path aside = file_.string() + ".damaged-20240305060708";

        LogCapture log;
        {
            auto store = Open();
            EXPECT_TRUE(store->persistent());
            EXPECT_FALSE(store->Has("key1"));
            store->Set("fresh", 5);
        }
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(file_.string(), LogType::Error));
        EXPECT_TRUE(log.Contains(aside.string(), LogType::Error));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), damagedBytes);
        EXPECT_EQ(Open()->Get("fresh"), PrefValue(5));
    }
}

TEST_F(SqlitePreferenceStoreTest, RepeatedDamageKeepsEveryCopy) {
    fs::create_directories(file_.parent_path());
    WallClock::Set(DateTime::FromParts(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc));
    LogCapture log;
    WriteFile(file_, std::string(2048, 'A'));
    Open();
    fs::remove(file_);
    WriteFile(file_, std::string(2048, 'B'));
    Open();
    EXPECT_EQ(ReadFile(file_.string() + ".damaged-20240305060708"), std::string(2048, 'A'));
    EXPECT_EQ(ReadFile(file_.string() + ".damaged-20240305060708-2"), std::string(2048, 'B'));
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

// A place where no file can be made is not damage: nothing is moved and the session goes on in memory.
TEST_F(SqlitePreferenceStoreTest, UnusablePlaceKeepsChangesInMemory) {
    fs::create_directories(dir_);
    WriteFile(dir_ / "data", "a file where the folder should be");
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.Contains(file_.string(), LogType::Error));
    store->Set("coins", 3);
    store->Save();
    EXPECT_EQ(store->Get("coins"), PrefValue(3));
    EXPECT_EQ(ReadFile(dir_ / "data"), "a file where the folder should be");
}

// A changed byte in a row's key leaves the table and its key index apart: the open check
// must see it, or the next write of that key would replace the wrong row through the index.
TEST_F(SqlitePreferenceStoreTest, AKeyChangedInTheTableAloneIsDamageAndTheRowsThatStillReadAreKept) {
    {
        auto store = Open();
        store->Set("playerRecordKey", std::string(300, 'r'));
        store->Set("coins", 5);
        store->Save();
    }
    std::string bytes = ReadFile(file_);
    size_t at = bytes.find("playerRecordKey", 4096);  // the table's page comes before the index's
    ASSERT_NE(at, std::string::npos);
    WriteFile(file_, "X", static_cast<std::streamoff>(at));
    const std::string damagedBytes = ReadFile(file_);
    WallClock::Set(DateTime::FromParts(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc));
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.Contains("integrity", LogType::Error));
    EXPECT_EQ(ReadFile(file_.string() + ".damaged-20240305060708"), damagedBytes) << "the damaged file is kept aside";
    EXPECT_EQ(store->Get("coins"), PrefValue(5)) << "a row that still reads is not lost with the bad index";
    EXPECT_TRUE(log.Contains("still read in the damaged store", LogType::Warning));
    store.reset();
    EXPECT_EQ(Open()->Get("coins"), PrefValue(5)) << "and it is in the new file";
}

// The player's files are the player's alone, and a path that is no file is told, not waited on.
TEST_F(SqlitePreferenceStoreTest, TheStoreIsPrivateAndAPathThatIsNoFileIsRefusedAtOnce) {
    Open()->Set("coins", 1);
    EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* side : {"", "-wal", "-shm"}) {
        const fs::path f = file_.string() + side;
        if (fs::exists(f)) { EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << f; }
    }
    fs::remove_all(dir_);
    fs::create_directories(file_.parent_path());
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    LogCapture log;
    auto store = Open();  // would block for ever if it opened the FIFO
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.Contains("is a FIFO", LogType::Error));
    EXPECT_TRUE(log.Contains(file_.string(), LogType::Error));
}

// A row whose kind is not one of the store's is kept, as text, before a change of its key
// replaces it; a later open finds the same copy and makes no other.
TEST_F(SqlitePreferenceStoreTest, AMalformedRowIsKeptUnderABackupKey) {
    {
        auto store = Open();
        store->Set("record", std::string("precious"));
        store->Set("coins", 7);
    }
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_exec(db, "UPDATE prefs SET kind = 9 WHERE key = 'record'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
        LogCapture log;
        auto store = Open();
        EXPECT_FALSE(store->Has("record"));
        EXPECT_EQ(store->Get("record_malformed_backup"), PrefValue(std::string("precious")));
        EXPECT_TRUE(log.Contains("record_malformed_backup", LogType::Warning));
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->Has("record_malformed_backup_2"));
        store->Set("record", std::string("new"));
    }
    auto store = Open();
    EXPECT_EQ(store->Get("record"), PrefValue(std::string("new")));
    EXPECT_EQ(store->Get("record_malformed_backup"), PrefValue(std::string("precious")));
    EXPECT_EQ(store->Get("coins"), PrefValue(7));
}

// Another process holding the write lock: no write waits for it; the changes stay in memory
// and go to the file at the first frame after it lets go.
TEST_F(SqlitePreferenceStoreTest, ChangesWaitInMemoryWhileAnotherProcessHoldsTheLock) {
    auto store = Open();
    store->Set("coins", 1);
    sqlite3* other = nullptr;
    sqlite3_open(file_.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->Set("coins", 2);
    store->Set("name", std::string("Ada"));
    store->Poll();
    EXPECT_EQ(store->Get("coins"), PrefValue(2));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->Poll();
    EXPECT_FALSE(store->Unkept());
    SqlitePreferenceStore reader(file_);
    EXPECT_EQ(reader.Get("coins"), PrefValue(2));
    EXPECT_EQ(reader.Get("name"), PrefValue(std::string("Ada")));
}

// A healthy store that cannot be written is read, left where it is, and says that this
// session's changes are not kept: a journal link that leads nowhere, and (as a user without
// rights over them) a read-only file in a read-only folder.
TEST_F(SqlitePreferenceStoreTest, AStoreThatCannotBeWrittenIsReadAndLeftInPlace) {
    auto fill = [&] {
        fs::remove_all(dir_);
        auto store = Open();
        store->Set("coins", 1250);
    };
    auto expectKept = [&] {
        EXPECT_EQ(Open()->Get("coins"), PrefValue(1250));
        for (auto& entry : fs::directory_iterator(file_.parent_path()))
            EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    };
    fill();
    fs::create_symlink(dir_ / "nowhere" / "wal", file_.string() + "-wal");
    {
        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(store->readOnly());
        EXPECT_EQ(store->Get("coins"), PrefValue(1250));
        ASSERT_TRUE(store->Unkept());
        EXPECT_NE(store->Unkept()->find("not be kept"), std::string::npos);
        EXPECT_TRUE(log.Contains(file_.string(), LogType::Error));
        store->Set("coins", 3);
        EXPECT_EQ(store->Get("coins"), PrefValue(3));
    }
    fs::remove(file_.string() + "-wal");
    expectKept();

    fill();
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(
        {
            // Root is never refused a write: the check runs as a user without rights.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            SqlitePreferenceStore store(file_);
            bool good = store.readOnly() && store.Get("coins") == PrefValue(1250) && store.Unkept();
            store.Set("coins", 3);
            std::_Exit(good ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(file_.parent_path(), fs::perms::owner_all, fs::perm_options::add);
    expectKept();
}

// A full disk: the write fails, the value stays in memory, and the store says why it is not kept,
// naming the system's reason (a file past its size limit here), not only "disk I/O error". The
// frames that follow do not try again (each would write the whole store in vain); the next save does.
TEST_F(SqlitePreferenceStoreTest, AFailedWriteIsToldByUnkeptAndTriedAgainAtTheNextSaveNotAtEveryFrame) {
    EXPECT_EXIT(
        {
            SqlitePreferenceStore store(file_);
            bool opened = store.persistent() && !store.Unkept();
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t unlimited = limit.rlim_cur;
            limit.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            store.Set("big", std::string(256 * 1024, 'x'));
            store.Poll();
            bool told = store.Unkept().has_value() && store.Unkept()->find("File too large") != std::string::npos &&
                        store.Get("big") == PrefValue(std::string(256 * 1024, 'x'));
            limit.rlim_cur = unlimited;  // room again: a frame would now write, were it to try
            setrlimit(RLIMIT_FSIZE, &limit);
            store.Set("coins", 7);
            for (int frame = 0; frame < 3; ++frame) store.Poll();
            const bool framesWait = store.Unkept().has_value();
            store.Save();
            const bool saved = !store.Unkept();
            store.Close();
            std::_Exit((opened ? 0 : 1) + (told ? 0 : 2) + (framesWait ? 0 : 4) + (saved ? 0 : 8));
        },
        ::testing::ExitedWithCode(0), "");
}

// What a raw connection of another process reads from `file` (and its log, if any).
std::optional<int> Committed(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// What the file alone holds, without its log: a copy of it read where no log lies beside it.
std::optional<PrefValue> InFileAlone(const fs::path& file, const std::string& key) {
    const fs::path copy = file.parent_path() / "alone.sqlite";
    fs::remove(copy);
    fs::copy_file(file, copy);
    std::optional<int> value = Committed(copy, key);
    fs::remove(copy);
    if (!value) return std::nullopt;
    return PrefValue(*value);
}

uintmax_t LogBytes(const fs::path& file) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(WithLog(file), ec);
    return ec ? 0 : size;
}

// The log is copied into the file while the session goes on, once it has grown: what a long
// session changed reaches the file itself before the exit, not only at it.
TEST_F(SqlitePreferenceStoreTest, TheLogIsCopiedIntoTheFileDuringTheSession) {
    auto store = OpenCommittingEveryFrame();
    std::optional<PrefValue> copied;
    auto reached = [&](int frame) { return copied && std::get<int>(*copied) >= frame; };
    // Frames of some 3 pages each, on and on, as a session runs: past frame 300 a copy comes
    // within the next 1 MB of log.
    for (int frame = 1; frame <= 20000 && !reached(300); ++frame) {
        store->Set("record", std::string(8 * 1024, static_cast<char>('a' + frame % 26)));
        store->Set("frame", frame);
        store->Poll();
        if (frame % 50 == 0) copied = InFileAlone(file_, "frame");
    }
    EXPECT_TRUE(reached(300)) << "the file itself holds no frame past 300 of 20000";
}

// Frames that each commit, with the copies running beside them: the log starts over rather than
// grow with the session, and stays a few MB at most (a 4 MB disk keeps the store).
TEST_F(SqlitePreferenceStoreTest, TheLogStaysShortWhenEveryFrameCommits) {
    auto store = OpenCommittingEveryFrame();
    uintmax_t largest = 0;
    for (int frame = 1; frame <= 3000; ++frame) {
        store->Set("record", std::string(8 * 1024, static_cast<char>('a' + frame % 26)));
        store->Set("frame", frame);
        if (frame % 100 == 0) store->Save();
        store->Poll();
        largest = std::max(largest, LogBytes(file_));
    }
    EXPECT_LT(largest, 4u * 1024 * 1024) << "the log grew to " << largest << " bytes over 3000 frames of 8 KB";
    store.reset();
    EXPECT_EQ(Open()->Get("frame"), PrefValue(3000));
}

// Frames that each change a little, as a level does, share their commits: each commit writes
// whole pages of the log, so a commit a frame wrote megabytes for a store of a few pages. A Save
// is in the file at once all the same, and the close writes the rest.
TEST_F(SqlitePreferenceStoreTest, FramesShareTheirCommitsAndASaveIsInTheFileAtOnce) {
    auto store = Open();
    for (int frame = 1; frame <= 2000; ++frame) {
        store->Set("frame", frame);
        store->Set("record", std::string(1500, static_cast<char>('a' + frame % 26)));
        if (frame % 100 == 0) store->Save();
        store->Poll();
    }
    // Per frame, 2000 commits of two pages or more would be some 16 MB.
    EXPECT_LT(LogBytes(file_), 1024u * 1024) << "2000 frames of small changes wrote a long log";
    store->Set("saved", 1);
    store->Save();
    EXPECT_EQ(Committed(file_, "saved"), 1) << "a Save was not committed at once";
    store->Set("frame", 2001);
    store->Poll();
    store.reset();
    EXPECT_EQ(Open()->Get("frame"), PrefValue(2001));
}

TEST_F(SqlitePreferenceStoreTest, PlayerPrefsOverSqlite) {
    PlayerPrefs::Use(Open());
    PlayerPrefs::SetInt("soundOn", 1);
    PlayerPrefs::SetFloat("musicVolume", 0.5f);
    PlayerPrefs::SetString("lastDate", "5250134129727387904");
    PlayerPrefs::Save();
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::Use(Open());
    EXPECT_EQ(PlayerPrefs::GetInt("soundOn"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("lastDate"), "5250134129727387904");
}

}  // namespace
}  // namespace engine
