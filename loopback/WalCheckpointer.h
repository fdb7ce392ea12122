#pragma once
// Copies a database's write-ahead log back into its file on a thread and connection of its own,
// so that the syncs a checkpoint makes keep no request waiting: the store's writes go on beside it.
// Asked after each commit once the log has grown; a request is never answered from it.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace loopback {

class WalCheckpointer {
 public:
  // Opens its own connection to the database at `path` (in WAL mode already); throws when it cannot.
  explicit WalCheckpointer(const std::string& path);
  ~WalCheckpointer();  // lets a checkpoint under way end, then closes its connection
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Starts a checkpoint once the one under way (if any) has ended; returns at once.
  void Ask();

 private:
  void Run();

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace loopback
