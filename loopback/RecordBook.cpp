#include "loopback/RecordBook.h"

namespace loopback {
namespace {

// What the store holds was written here, from bodies that passed the nesting limit, so it is read
// without that limit (its wrapper adds a level or two).
std::optional<ordered_json> Stored(const std::string& text) {
  ordered_json body = ordered_json::parse(text, nullptr, false);
  if (body.is_discarded()) return std::nullopt;
  return body;
}

}  // namespace

void RecordBook::Keep(const char* kind, const std::string& id, const ordered_json& body, const std::string& account,
                      const std::string& parent) {
  store_.PutRecord(kind, {id, account, parent, body.dump()});
}

std::vector<RecordBook::Row> RecordBook::All(const char* kind) const {
  std::vector<Row> out;
  for (const auto& record : store_.Records(kind))
    if (auto body = Stored(record.Body)) out.push_back({record.Id, record.Account, record.Parent, std::move(*body)});
  return out;
}

std::vector<ordered_json> RecordBook::Under(const char* kind, const std::string& parent) const {
  std::vector<ordered_json> out;
  for (const auto& record : store_.RecordsUnder(kind, parent))
    if (auto body = Stored(record.Body)) out.push_back(std::move(*body));
  return out;
}

}  // namespace loopback
