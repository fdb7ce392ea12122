#include "loopback/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/io/SqliteErrorText.h"

namespace loopback {

WalCheckpointer::WalCheckpointer(const std::string& path, int stepFrames) : stepFrames_(stepFrames) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    const std::string message = engine::SqliteErrorText(db_);
    sqlite3_close(db_);
    throw std::runtime_error("the back end's database " + path + " has no checkpoint connection: " + message);
  }
  // The log is synced before it is copied, and the file after: the same safety as the store's own.
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void WalCheckpointer::Committed(int frames) {
  {
    std::lock_guard lock(mutex_);
    if (frames < copiedFrames_) copiedFrames_ = 0;  // the log started over
    if (asked_ || frames - copiedFrames_ < stepFrames_) return;
    asked_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return asked_ || stopping_; });
    if (stopping_) return;
    asked_ = false;
    lock.unlock();
    // Passive: it copies what no reader still needs and never waits for the writer. A busy
    // answer (a checkpoint of the store's own under way) leaves the work to that one.
    int frames = 0, copied = 0;
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    // SQLite syncs the database after a copy only when the copy reached the log's end, which under
    // a steady crowd only the store's own catch-up does: that sync would then flush every page
    // copied here since the log started over, with each request waiting on it.
    if (copied > 0) SyncDatabase();
    lock.lock();
    copiedFrames_ = std::max(copiedFrames_, frames);
  }
}

void WalCheckpointer::SyncDatabase() {
  // Through this connection's own handle of the file: a descriptor opened and closed beside
  // SQLite's would drop the locks it holds on the file.
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods)
    file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

}  // namespace loopback
