#pragma once
// A service's records in the back end's store, as JSON: what the services keep in memory to answer
// quickly is written here as it changes and read back when the back end starts on its store.
#include <string>
#include <utility>
#include <vector>

#include "loopback/LoopbackHttp.h"
#include "loopback/LoopbackStore.h"

namespace loopback {

class RecordBook {
 public:
  struct Row {
    std::string Id, Account, Parent;
    ordered_json Body;
  };

  explicit RecordBook(LoopbackStore& store) : store_(store) {}

  void Keep(const char* kind, const std::string& id, const ordered_json& body, const std::string& account = "",
            const std::string& parent = "");
  // The writes of one change, committed together (see LoopbackStore::Batch).
  LoopbackStore::Batch Change() { return LoopbackStore::Batch(store_); }
  void Drop(const char* kind, const std::string& id) { store_.DeleteRecord(kind, id); }
  void DropUnder(const char* kind, const std::string& parent) { store_.DeleteRecordsUnder(kind, parent); }
  void DropOf(const char* kind, const std::string& account) { store_.DeleteRecordsOf(kind, account); }
  // In the order first kept; a body that no longer reads is passed over.
  std::vector<Row> All(const char* kind) const;
  // Hands each row to `take`, in order; a row whose members are not what `take` reads is passed
  // over, so that one damaged record does not keep the back end from starting.
  template <class Take>
  void Each(const char* kind, Take&& take) const {
    for (Row& row : All(kind)) {
      try {
        take(row);
      } catch (const nlohmann::json::exception&) {
      }
    }
  }
  std::vector<ordered_json> Under(const char* kind, const std::string& parent) const;

 private:
  LoopbackStore& store_;
};

}  // namespace loopback
