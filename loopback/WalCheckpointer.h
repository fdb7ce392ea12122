#pragma once
// Copies a database's write-ahead log back into its file on a thread and connection of its own,
// so that the syncs a checkpoint makes keep no request waiting: the store's writes go on beside it.
// Told the log's length after each commit, it copies once the log has grown by a step since its
// last copy: not after every commit, whose syncs would keep the disk busy for nothing.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace loopback {

class WalCheckpointer {
 public:
  // Opens its own connection to the database at `path` (in WAL mode already); throws when it cannot.
  WalCheckpointer(const std::string& path, int stepFrames);
  ~WalCheckpointer();  // lets a checkpoint under way end, then closes its connection
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // The log holds `frames` pages now: a checkpoint starts (after the one under way, if any) once
  // they are a step past the last one's. Returns at once.
  void Committed(int frames);

 private:
  void Run();
  void SyncDatabase();

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  const int stepFrames_;
  int copiedFrames_ = 0;  // the log's length at the last checkpoint
  bool asked_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace loopback
