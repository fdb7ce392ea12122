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
    int frames = 0;
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
    lock.lock();
    copiedFrames_ = std::max(copiedFrames_, frames);
  }
}

}  // namespace loopback
