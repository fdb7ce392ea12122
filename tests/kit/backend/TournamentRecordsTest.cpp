// The plain REST helper's tournament notification records: their camel-case members, a match
// status as its number (or, read leniently, its name), and the tournament client's Match inside.
#include <gtest/gtest.h>

#include "api/CustomJsonCodec.h"
#include "api/JsonTree.h"
#include "kit/backend/TournamentRecords.h"

namespace {

// Parses the text into a tree and lets the shared-pointer reader build the record. Errors are not
// caught here, which the check on a bad status relies on.
template <class R>
std::shared_ptr<R> Read(const std::string& json) {
  return api::JsonValue<std::shared_ptr<R>>::Read(api::jsontree::Parse(json));
}

TEST(TournamentRecords, ReadAndWriteUnderCamelCaseNames) {
  // This text is also the expected output after the round trip, so its members stand in the order
  // in which the writer puts them.
  const std::string scores =
      R"({"deviceId":"d1","match":{"status":"STARTED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"m",)"
      R"("dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":5,)"
      R"("currentUtcTime":"2026-01-02T03:04:05Z"}},"scores":[{"score":-5,"rank":2,"userId":"u","createdAt":)"
      R"("2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z"}]})";
  auto list = Read<kit::ScoreInfoList>(scores);
  EXPECT_EQ(list->Match->Status, api::tournamentapi::model::Match::StatusEnum::STARTED);
  ASSERT_EQ(list->Scores->size(), 1u);
  EXPECT_EQ((*list->Scores)[0]->Score, -5);
  EXPECT_EQ(api::CustomJsonCodec::Serialize(list), scores);

  EXPECT_EQ(Read<kit::MatchFinishedInfo>(R"({"MatchId":"m","status":2})")->Status, kit::MatchStatus::FINISHED)
      << "names match whatever their letter case";
  EXPECT_EQ(Read<kit::UserJoinedInfo>(R"({"matchStatus":"started"})")->Status, kit::MatchStatus::STARTED);
  // No status has the number 7, so the read throws instead of storing a value outside the enum.
  EXPECT_THROW(Read<kit::MatchFinishedInfo>(R"({"status":7})"), api::JsonReadError);
  // The status is left unset, yet it is written as 0, because it is a plain value and not a null.
  auto joined = std::make_shared<kit::UserJoinedInfo>();
  joined->TournamentName = "Cup";
  EXPECT_EQ(api::CustomJsonCodec::Serialize(joined), R"({"tournamentName":"Cup","matchStatus":0})") << "nulls left out";
  // The content has no fixed shape: the nested object and array must come back unchanged.
  auto message = Read<kit::WebSocketMessage>(R"({"type":"SCORES","content":{"a":[1]}})");
  EXPECT_EQ(api::CustomJsonCodec::Serialize(message), R"({"type":"SCORES","content":{"a":[1]}})");
  EXPECT_EQ(Read<kit::ServerSentEvent>(R"({"id":3,"timestamp":99,"channel":"c"})")->Timestamp, 99);
}

}  // namespace
