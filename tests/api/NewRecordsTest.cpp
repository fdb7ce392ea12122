// The record rules over every record of the social, tournament, leaderboard, configuration,
// ad-event, external-event and profanity clients, in one table: member order with enumerations
// first, the wire strings of enumerations, dates, optional members left out at their default,
// required members that must be present, and how a null is read.
#include <gtest/gtest.h>

#include <functional>

#include "api/CustomJsonCodec.h"
#include "api/adeventapi/model/AdEvent.h"
#include "api/configapi/model/BuildInfo.h"
#include "api/configapi/model/EventDataLogEntry.h"
#include "api/configapi/model/GameConfig.h"
#include "api/configapi/model/LibraryVersion.h"
#include "api/configapi/model/LocalizationData.h"
#include "api/configapi/model/PerformanceLogEntry.h"
#include "api/configapi/model/ProfilerLog.h"
#include "api/externaleventapi/model/ExternalEventRequest.h"
#include "api/externaleventapi/model/ExternalEventResponse.h"
#include "api/externaleventapi/model/StatusResponse.h"
#include "api/gameapi/model/DateRange.h"
#include "api/gameapi/model/EventDates.h"
#include "api/gameapi/model/GoalSnapshot.h"
#include "api/gameapi/model/HelpRequestDto.h"
#include "api/gameapi/model/InventoryResponse.h"
#include "api/gameapi/model/MemberResponse.h"
#include "api/gameapi/model/Message.h"
#include "api/gameapi/model/MessageDto.h"
#include "api/gameapi/model/ParticipationResponse.h"
#include "api/gameapi/model/RankClaimResult.h"
#include "api/gameapi/model/RankStatsDTO.h"
#include "api/gameapi/model/Room.h"
#include "api/gameapi/model/RoomDto.h"
#include "api/gameapi/model/RoomMemberDto.h"
#include "api/gameapi/model/SendMessageRequest.h"
#include "api/gameapi/model/TeamCreateRequest.h"
#include "api/gameapi/model/TeamRankInfoDTO.h"
#include "api/gameapi/model/TeamResponse.h"
#include "api/gameapi/model/TeamUpdateRequest.h"
#include "api/gameapi/model/Tournament.h"
#include "api/gameapi/model/TournamentReward.h"
#include "api/leaderboardapi/model/EnumEntriesRegion.h"
#include "api/leaderboardapi/model/Leaderboard.h"
#include "api/leaderboardapi/model/Profile.h"
#include "api/leaderboardapi/model/Ranking.h"
#include "api/leaderboardapi/model/RankingRequest.h"
#include "api/profanityapi/model/ProfanityCheckRequest.h"
#include "api/profanityapi/model/ProfanityCheckResponse.h"
#include "api/profanityapi/model/ProfanityProbabilityResponse.h"
#include "api/tournamentapi/model/DateRange.h"
#include "api/tournamentapi/model/Event.h"
#include "api/tournamentapi/model/EventInfo.h"
#include "api/tournamentapi/model/Match.h"
#include "api/tournamentapi/model/Player.h"
#include "api/tournamentapi/model/Profile.h"
#include "api/tournamentapi/model/Rank.h"
#include "api/tournamentapi/model/Tournament.h"
#include "api/tournamentapi/model/User.h"

namespace {

using api::JsonReadError;
namespace jsontree = api::jsontree;

// One row of the table. The two functions hide the record type, so rows for unrelated C++ classes
// fit in one vector and one loop can check them. Rows are built by position in Of, and five of the
// texts stand next to each other, so a change of field order here needs the same change there;
// swapped texts would still compile.
struct RecordCase {
  // Shown only in the trace of a failed check. The client prefix matters, because several short
  // names occur under more than one client: DateRange and Tournament exist for both gameapi and
  // tournamentapi, and Profile for both tournamentapi and leaderboardapi.
  std::string name;
  // An exception from the read passes through to the caller. The checks for missing members and
  // for nulls depend on that, so nothing may be caught inside this function.
  std::function<std::string(const std::string&)> roundTrip;  // read, then write
  // Called with `full` alone. It goes through the pointer that the read returns, so it needs a
  // document that yields a record and not a bare null.
  std::function<std::string(const std::string&)> text;       // read, then ToString
  // Compared with the written output character by character, so it has to be spelled exactly as
  // the writer spells it: no spaces, members in the written order, and numbers with the same
  // digits. A revenue of 2.50 must come back as 2.50, while a frameTime of 2.5 stays 2.5. It is
  // also the base document from which the damaged variants are made.
  std::string full;                                          // every member, in wire order
  // Optional members are dropped from the outer record only. In the gameapi.Message row the
  // message loses its id, senderId and data, but the room inside it keeps its own id, which the
  // row for Room treats as optional. For a record without optional members this equals `full`.
  std::string minimal;                                       // the required members alone
  // One member stands for all the required ones, so the others are not tried. It has to be a name
  // from `minimal`, since removing an optional member would not make the read fail. Empty skips
  // the check, as for EnumEntriesRegion, which has no members.
  std::string required;                                      // a member whose absence fails the read
  // May be the same member as `required`, because a null and an absence are different inputs with
  // separate checks. Empty skips the check, as for gameapi.SendMessageRequest, whose one member is
  // a text.
  std::string nullValue;                                     // a required number, flag, id, date or enumeration
  // Kept apart from `nullValue` because the expected outcome differs: a null here must be accepted
  // whatever `strictNulls` says. In the AdEvent row a null session fails the read, while a null
  // mediationName does not. Empty skips the check.
  std::string nullText;                                      // a required text
  // Decides the outcome for `nullValue` and nothing else, so it has no effect in a row where that
  // name is empty, such as ProfanityCheckRequest. It is true for the ad-event, external-event and
  // profanity rows and false for the game, tournament, leaderboard and configuration rows.
  bool strictNulls;                                          // a null value fails the read
  // Searched for as a piece of the text, so it may stop early. A piece that ends in a line break
  // pins the value too: "  Type: WEEKLYMEMBERCOUNT\n" shows that the text form drops the
  // underscores of the wire string WEEKLY_MEMBER_COUNT. A piece that ends after the colon pins the
  // label alone, as in "  VarRank: ", the label that tournamentapi.Rank gives to its member
  // `rank`.
  std::string line;                                          // a line of the text form of `full`
};

// Builds a row for the record type R. No parameter mentions R, so it cannot be deduced and each
// row has to name it in angle brackets. The texts arrive by value, which lets them be moved into
// the row. The type is fixed inside the two lambdas, and after this call nothing in the row
// depends on the template any more.
template <class R>
RecordCase Of(std::string name, std::string full, std::string minimal, std::string required, std::string nullValue,
              std::string nullText, bool strict, std::string line) {
  // Both functions of the row share this reader, so the JSON form and the text form are always
  // made from a record that was read in the same way. The text is first parsed into a tree and the
  // record is then read from the tree; failures of either step leave as exceptions.
  auto read = [](const std::string& json) { return api::JsonValue<std::shared_ptr<R>>::Read(jsontree::Parse(json)); };
  // The values follow the field order of RecordCase. The lambdas hold `read` by copy, since it is
  // a local of this function and a reference to it would dangle as soon as the row is returned.
  // Each parameter is moved from once and not used afterwards.
  return {std::move(name),
          [read](const std::string& json) { return api::CustomJsonCodec::Serialize(read(json)); },
          [read](const std::string& json) { return read(json)->ToString(); },
          std::move(full), std::move(minimal), std::move(required), std::move(nullValue), std::move(nullText), strict,
          std::move(line)};
}

// Gives the document with one member absent. It edits the parsed tree and not the text, so the
// place of the member and the kind of its value make no difference and no stray comma is left:
// {"totalCoins":7,"success":true} without totalCoins becomes {"success":true}. Callers check only
// whether the read throws, so the exact spelling of the result does not matter.
std::string Without(const std::string& json, const std::string& key) {
  // A fresh tree for each call keeps the edit away from the caller's text, so `full` can serve
  // again for the next check.
  auto tree = jsontree::Parse(json);
  // Works on the outermost object, so a nested member cannot be named. A member that holds an
  // object goes with all its content, as currentWeek does in the TeamRankInfoDTO row.
  tree.erase(key);
  // Turned back into text because the functions of a row take text. The damaged document therefore
  // passes through the same parse and read as an intact one.
  return jsontree::Dump(tree);
}

// Gives the document with one member present but null. That is not the same input as the one from
// Without: for TeamCreateRequest an absent type must fail the read, while a type of null must be
// accepted.
std::string WithNull(const std::string& json, const std::string& key) {
  auto tree = jsontree::Parse(json);
  // Replaces the whole value, whatever its kind: for LocalizationData, "level":7 becomes
  // "level":null. The other members stay as they were, so the outcome of the read can be put down
  // to this one null.
  tree[key] = nullptr;
  return jsontree::Dump(tree);
}

// Runs the same checks on every row, so a new record is covered by adding a row and needs no test
// of its own. The expectations do not stop at a failure, and one run can report several records.
// An exception that escapes from one of the round trips outside the throw checks does end the
// test, and the rows after it are then not reached.
TEST(NewRecords, EveryRecordKeepsTheRecordRules) {
  // In `full` every optional member needs a value other than its default, or the writer would
  // leave it out and the comparison would fail; that is why an optional number such as
  // requiredLevel in TeamUpdateRequest is 7. The free-form data {"k":[1,null]} carries a null
  // inside a list, which has to survive although optional members may be left out around it. After
  // the two documents come the member names for the required, null value and null text checks,
  // then the strict flag and the expected piece of text.
  const std::vector<RecordCase> cases = {
      Of<api::gameapi::model::TeamCreateRequest>("gameapi.TeamCreateRequest", R"({"type":"PRIVATE","region":"WORLD_WIDE","name":"t","description":"t","avatarUrl":"t","requiredLevel":7})",
         R"({"type":"PRIVATE","name":"t","description":"t","avatarUrl":"t","requiredLevel":7})", "type", "type", "name", false, "  Type: PRIVATE\n"),
      Of<api::gameapi::model::TeamResponse>("gameapi.TeamResponse", R"({"type":"PRIVATE","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","code":"t","description":"t","avatarUrl":"t","totalScore":7,"requiredLevel":7,"memberCount":7,"ownerUserId":"0f8fad5b-d9cb-469f-a165-70867728950e","roomId":"0f8fad5b-d9cb-469f-a165-70867728950e"})",
         R"({"type":"PRIVATE","region":"WORLD_WIDE","name":"t","code":"t","description":"t","avatarUrl":"t","totalScore":7,"requiredLevel":7,"memberCount":7,"ownerUserId":"0f8fad5b-d9cb-469f-a165-70867728950e","roomId":"0f8fad5b-d9cb-469f-a165-70867728950e"})", "type", "totalScore", "name", false, "  Type: PRIVATE\n"),
      Of<api::gameapi::model::TeamUpdateRequest>("gameapi.TeamUpdateRequest", R"({"type":"PRIVATE","description":"t","requiredLevel":7})",
         R"({"description":"t"})", "description", "", "description", false, "  Type: PRIVATE\n"),
      Of<api::gameapi::model::TeamRankInfoDTO>("gameapi.TeamRankInfoDTO", R"({"currentWeek":{"weekKey":"t","totalStars":7,"goals":[{"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7}]},"lastWeek":{"weekKey":"t","totalStars":7,"goals":[{"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7}]},"canClaimLastWeek":true})",
         R"({"currentWeek":{"weekKey":"t","totalStars":7,"goals":[{"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7}]},"canClaimLastWeek":true})", "currentWeek", "canClaimLastWeek", "", false, "  CurrentWeek: "),
      Of<api::gameapi::model::RankStatsDTO>("gameapi.RankStatsDTO", R"({"weekKey":"t","totalStars":7,"goals":[{"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7}]})",
         R"({"weekKey":"t","totalStars":7,"goals":[{"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7}]})", "weekKey", "totalStars", "weekKey", false, "  WeekKey: "),
      Of<api::gameapi::model::GoalSnapshot>("gameapi.GoalSnapshot", R"({"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7})",
         R"({"type":"WEEKLY_MEMBER_COUNT","targetValue":7,"currentValue":7,"isCompleted":true,"rewardCoins":7,"order":7})", "type", "type", "", false, "  Type: WEEKLYMEMBERCOUNT\n"),
      Of<api::gameapi::model::RankClaimResult>("gameapi.RankClaimResult", R"({"totalCoins":7,"success":true})",
         R"({"totalCoins":7,"success":true})", "totalCoins", "totalCoins", "", false, "  TotalCoins: "),
      Of<api::gameapi::model::Tournament>("gameapi.Tournament", R"({"type":"TREASURE","region":"WORLD_WIDE","status":"FINISHED","level":"SUPER_HARD","initStrategy":"ON_TIME","matchType":"TIME_BASED","scoreSubmissionType":"INCREMENT","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","groupThreshold":7,"description":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"},"minMemberLevel":7,"minMemberCount":7,"treasureMilestones":[1,2],"eventDays":["SUNDAY"],"eventDuration":7,"topTeamCount":7,"topContributorCount":7})",
         R"({"type":"TREASURE","region":"WORLD_WIDE","status":"FINISHED","level":"SUPER_HARD","initStrategy":"ON_TIME","matchType":"TIME_BASED","scoreSubmissionType":"INCREMENT","createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","groupThreshold":7,"description":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"},"minMemberLevel":7,"minMemberCount":7,"treasureMilestones":[1,2],"eventDays":["SUNDAY"],"eventDuration":7,"topTeamCount":7,"topContributorCount":7})", "type", "createdAt", "name", false, "  Type: TREASURE\n"),
      Of<api::gameapi::model::DateRange>("gameapi.DateRange", R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"})",
         R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"})", "startDate", "startDate", "", false, "  StartDate: "),
      Of<api::gameapi::model::EventDates>("gameapi.EventDates", R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})",
         R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})", "dayOfWeek", "dayOfWeek", "", false, "  DayOfWeek: SUNDAY\n"),
      Of<api::gameapi::model::TournamentReward>("gameapi.TournamentReward", R"({"rewardType":"BATTLE_NORMAL_TEAM_REWARD","rewardId":"0f8fad5b-d9cb-469f-a165-70867728950e","tournamentId":"0f8fad5b-d9cb-469f-a165-70867728950e","teamId":"0f8fad5b-d9cb-469f-a165-70867728950e","matchId":"0f8fad5b-d9cb-469f-a165-70867728950e"})",
         R"({"rewardType":"BATTLE_NORMAL_TEAM_REWARD","rewardId":"0f8fad5b-d9cb-469f-a165-70867728950e","tournamentId":"0f8fad5b-d9cb-469f-a165-70867728950e","teamId":"0f8fad5b-d9cb-469f-a165-70867728950e","matchId":"0f8fad5b-d9cb-469f-a165-70867728950e"})", "rewardType", "rewardId", "", false, "  RewardType: BATTLENORMALTEAMREWARD\n"),
      Of<api::gameapi::model::MemberResponse>("gameapi.MemberResponse", R"({"role":"CO_LEADER","memberId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","userName":"t","userLevel":7})",
         R"({"role":"CO_LEADER","memberId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","userName":"t","userLevel":7})", "role", "memberId", "userName", false, "  Role: COLEADER\n"),
      Of<api::gameapi::model::ParticipationResponse>("gameapi.ParticipationResponse", R"({"status":"CANCELED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z"})",
         R"({"status":"CANCELED","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z"})", "status", "userId", "", false, "  Status: CANCELED\n"),
      Of<api::gameapi::model::HelpRequestDto>("gameapi.HelpRequestDto", R"({"status":"EXPIRED","type":"BOOST","id":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","cooldownAt":"2026-01-02T03:04:05Z","amount":7,"received":7})",
         R"({"status":"EXPIRED","type":"BOOST","id":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","cooldownAt":"2026-01-02T03:04:05Z","amount":7,"received":7})", "status", "id", "", false, "  Status: EXPIRED\n"),
      Of<api::gameapi::model::InventoryResponse>("gameapi.InventoryResponse", R"({"type":"BOOST","status":"USED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","teamId":"0f8fad5b-d9cb-469f-a165-70867728950e","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})",
         R"({"type":"BOOST","status":"USED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","teamId":"0f8fad5b-d9cb-469f-a165-70867728950e","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})", "type", "id", "", false, "  Type: BOOST\n"),
      Of<api::gameapi::model::RoomDto>("gameapi.RoomDto", R"({"type":"GROUP","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t","createdAt":"2026-01-02T03:04:05Z"})",
         R"({"type":"GROUP","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t","createdAt":"2026-01-02T03:04:05Z"})", "type", "id", "name", false, "  Type: GROUP\n"),
      Of<api::gameapi::model::RoomMemberDto>("gameapi.RoomMemberDto", R"({"role":"MEMBER","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","joinedAt":"2026-01-02T03:04:05Z"})",
         R"({"role":"MEMBER","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","joinedAt":"2026-01-02T03:04:05Z"})", "role", "userId", "", false, "  Role: MEMBER\n"),
      Of<api::gameapi::model::Room>("gameapi.Room", R"({"type":"GROUP","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","tenantId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t"})",
         R"({"type":"GROUP","createdAt":"2026-01-02T03:04:05Z","tenantId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t"})", "type", "createdAt", "name", false, "  Type: GROUP\n"),
      Of<api::gameapi::model::SendMessageRequest>("gameapi.SendMessageRequest", R"({"content":"t"})",
         R"({"content":"t"})", "content", "", "content", false, "  Content: "),
      Of<api::gameapi::model::Message>("gameapi.Message", R"({"type":"ADMIN_ACTION","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","room":{"type":"GROUP","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","tenantId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t"},"senderId":"0f8fad5b-d9cb-469f-a165-70867728950e","content":"t","data":{"k":[1,null]}})",
         R"({"type":"ADMIN_ACTION","createdAt":"2026-01-02T03:04:05Z","room":{"type":"GROUP","id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","tenantId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","photoUrl":"t"},"content":"t"})", "type", "createdAt", "content", false, "  Type: ADMINACTION\n"),
      Of<api::gameapi::model::MessageDto>("gameapi.MessageDto", R"({"type":"ADMIN_ACTION","id":"0f8fad5b-d9cb-469f-a165-70867728950e","senderId":"0f8fad5b-d9cb-469f-a165-70867728950e","content":"t","createdAt":"2026-01-02T03:04:05Z","data":{"k":[1,null]}})",
         R"({"type":"ADMIN_ACTION","id":"0f8fad5b-d9cb-469f-a165-70867728950e","content":"t","createdAt":"2026-01-02T03:04:05Z"})", "type", "id", "content", false, "  Type: ADMINACTION\n"),
      Of<api::tournamentapi::model::DateRange>("tournamentapi.DateRange", R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"})",
         R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"})", "startDate", "startDate", "", false, "  StartDate: "),
      Of<api::tournamentapi::model::Event>("tournamentapi.Event", R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})",
         R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})", "dayOfWeek", "dayOfWeek", "", false, "  DayOfWeek: SUNDAY\n"),
      Of<api::tournamentapi::model::EventInfo>("tournamentapi.EventInfo", R"({"active":true,"eventData":{"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}}})",
         R"({"active":true,"eventData":{"dayOfWeek":"SUNDAY","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}}})", "active", "active", "", false, "  Active: "),
      Of<api::tournamentapi::model::Match>("tournamentapi.Match", R"({"status":"FINISHED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})",
         R"({"status":"FINISHED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})", "status", "id", "name", false, "  Status: FINISHED\n"),
      Of<api::tournamentapi::model::Player>("tournamentapi.Player", R"({"status":"LEFT","id":"0f8fad5b-d9cb-469f-a165-70867728950e","score":-9,"user":{"platform":"ANDROID","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}},"match":{"status":"FINISHED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}}})",
         R"({"status":"LEFT","id":"0f8fad5b-d9cb-469f-a165-70867728950e","score":-9,"user":{"platform":"ANDROID","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}},"match":{"status":"FINISHED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}}})", "status", "id", "", false, "  Status: LEFT\n"),
      Of<api::tournamentapi::model::Profile>("tournamentapi.Profile", R"({"displayName":"t","avatarIconUrl":"t"})",
         R"({"displayName":"t","avatarIconUrl":"t"})", "displayName", "", "displayName", false, "  DisplayName: "),
      Of<api::tournamentapi::model::Rank>("tournamentapi.Rank", R"({"rank":7,"score":-9,"createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z","user":{"platform":"ANDROID","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}}})",
         R"({"rank":7,"score":-9,"createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z","user":{"platform":"ANDROID","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}}})", "rank", "rank", "", false, "  VarRank: "),
      Of<api::tournamentapi::model::Tournament>("tournamentapi.Tournament", R"({"region":"WORLD_WIDE","matchType":"SCORE_THRESHOLD","scoreSubmissionType":"TEAM_BASED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","eventDays":["SUNDAY"],"eventDuration":7,"matchDuration":7,"dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})",
         R"({"region":"WORLD_WIDE","matchType":"SCORE_THRESHOLD","scoreSubmissionType":"TEAM_BASED","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","eventDays":["SUNDAY"],"eventDuration":7,"matchDuration":7,"dateRange":{"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-02T03:04:05Z","remainingTime":-9,"currentUtcTime":"2026-01-02T03:04:05Z"}})", "region", "id", "name", false, "  Region: WORLDWIDE\n"),
      Of<api::tournamentapi::model::User>("tournamentapi.User", R"({"platform":"ANDROID","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}})",
         R"({"region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"t","deviceId":"t","vendorAdId":"t","game":"t","profile":{"displayName":"t","avatarIconUrl":"t"},"gameData":{"k":[1,null]}})", "region", "id", "username", false, "  Platform: ANDROID\n"),
      Of<api::leaderboardapi::model::Leaderboard>("leaderboardapi.Leaderboard", R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","period":"t"})",
         R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t"})", "type", "id", "name", false, "  Type: ALLTIME\n"),
      Of<api::leaderboardapi::model::Profile>("leaderboardapi.Profile", R"({"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"t","avatarIconUrl":"t","avatarIconIndex":7,"backgroundIndex":7,"frameIndex":7})",
         R"({"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"t","avatarIconUrl":"t","avatarIconIndex":7,"backgroundIndex":7,"frameIndex":7})", "userId", "userId", "displayName", false, "  UserId: "),
      Of<api::leaderboardapi::model::Ranking>("leaderboardapi.Ranking", R"({"rank":7,"value":-9,"profile":{"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"t","avatarIconUrl":"t","avatarIconIndex":7,"backgroundIndex":7,"frameIndex":7}})",
         R"({"rank":7,"value":-9,"profile":{"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"t","avatarIconUrl":"t","avatarIconIndex":7,"backgroundIndex":7,"frameIndex":7}})", "rank", "rank", "", false, "  Rank: "),
      Of<api::leaderboardapi::model::RankingRequest>("leaderboardapi.RankingRequest", R"({"region":"WORLD_WIDE","period":"t","referenceRank":7,"threshold":7,"size":7})",
         R"({"region":"WORLD_WIDE","referenceRank":7,"threshold":7,"size":7})", "region", "region", "", false, "  Region: WORLDWIDE\n"),
      Of<api::leaderboardapi::model::EnumEntriesRegion>("leaderboardapi.EnumEntriesRegion", R"({})",
         R"({})", "", "", "", false, "class EnumEntriesRegion {"),
      Of<api::configapi::model::BuildInfo>("configapi.BuildInfo", R"({"platform":"BOTH","versionName":"t","versionCode":7,"published":true,"data":{"k":[1,null]}})",
         R"({"platform":"BOTH","versionName":"t","versionCode":7,"published":true,"data":{"k":[1,null]}})", "platform", "versionCode", "versionName", false, "  Platform: BOTH\n"),
      Of<api::configapi::model::EventDataLogEntry>("configapi.EventDataLogEntry", R"({"time":7,"name":"t"})",
         R"({"time":7,"name":"t"})", "time", "time", "name", false, "  Time: "),
      Of<api::configapi::model::GameConfig>("configapi.GameConfig", R"({"tag":"t","data":{"k":[1,null]}})",
         R"({"tag":"t","data":{"k":[1,null]}})", "tag", "", "tag", false, "  Tag: "),
      Of<api::configapi::model::LibraryVersion>("configapi.LibraryVersion", R"({"platform":"BOTH","sdkGroup":"APPLOVIN_MAX","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"t","minVersion":"t","maxVersion":"t","active":true,"excludedVersions":["a"],"recommended":["a"],"exact":["a"]})",
         R"({"platform":"BOTH","sdkGroup":"APPLOVIN_MAX","name":"t","minVersion":"t","maxVersion":"t","active":true,"excludedVersions":["a"],"recommended":["a"],"exact":["a"]})", "platform", "platform", "name", false, "  Platform: BOTH\n"),
      Of<api::configapi::model::LocalizationData>("configapi.LocalizationData", R"({"name":"t","category":"t","level":7})",
         R"({"name":"t","category":"t","level":7})", "name", "level", "name", false, "  Name: "),
      Of<api::configapi::model::PerformanceLogEntry>("configapi.PerformanceLogEntry", R"({"time":7,"fps":7,"frameTime":2.5,"systemMemory":7,"gcMemory":7,"totalUsedMemory":7})",
         R"({"time":7,"fps":7,"frameTime":2.5,"systemMemory":7,"gcMemory":7,"totalUsedMemory":7})", "time", "time", "", false, "  Time: "),
      Of<api::configapi::model::ProfilerLog>("configapi.ProfilerLog", R"({"platform":"BOTH","versionName":"t","versionCode":7,"device":"t","ram":1.5,"profiledAt":"2026-01-02T03:04:05Z","profilerData":[{"time":7,"fps":7,"frameTime":2.5,"systemMemory":7,"gcMemory":7,"totalUsedMemory":7}],"eventData":[{"time":7,"name":"t"}]})",
         R"({"platform":"BOTH","versionName":"t","versionCode":7,"device":"t","ram":1.5,"profiledAt":"2026-01-02T03:04:05Z","profilerData":[{"time":7,"fps":7,"frameTime":2.5,"systemMemory":7,"gcMemory":7,"totalUsedMemory":7}],"eventData":[{"time":7,"name":"t"}]})", "platform", "versionCode", "versionName", false, "  Platform: BOTH\n"),
      Of<api::adeventapi::model::AdEvent>("adeventapi.AdEvent", R"({"session":7,"mediationName":"t","adType":"t","revenue":2.50,"currency":"t","networkName":"t","adLoadTime":"2026-01-02T03:04:05Z","adWatchTime":"2026-01-02T03:04:05Z","timeSinceLastLoadedAd":7,"adPlacement":"t","campaignType":7,"country":"t","cmp":"t","att":7,"adLoadedRevenue":2.50,"adUnitIdIndex":7,"adUnitId":"t"})",
         R"({"session":7,"mediationName":"t","adType":"t","revenue":2.50,"currency":"t","networkName":"t","adLoadTime":"2026-01-02T03:04:05Z","adWatchTime":"2026-01-02T03:04:05Z","timeSinceLastLoadedAd":7,"adPlacement":"t","campaignType":7,"country":"t","cmp":"t","att":7,"adLoadedRevenue":2.50,"adUnitIdIndex":7,"adUnitId":"t"})", "session", "session", "mediationName", true, "  Session: "),
      Of<api::externaleventapi::model::ExternalEventRequest>("externaleventapi.ExternalEventRequest", R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","mobilePlatform":"t","data":{"k":[1,null]}})",
         R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","mobilePlatform":"t","data":{"k":[1,null]}})", "gameId", "gameId", "mobilePlatform", true, "  GameId: "),
      Of<api::externaleventapi::model::ExternalEventResponse>("externaleventapi.ExternalEventResponse", R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","platform":"t","externalPlatformName":"t","data":{"k":[1,null]}})",
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":"2026-01-02T03:04:05Z","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"0f8fad5b-d9cb-469f-a165-70867728950e","platform":"t","externalPlatformName":"t","data":{"k":[1,null]}})", "id", "id", "platform", true, "  Id: "),
      Of<api::externaleventapi::model::StatusResponse>("externaleventapi.StatusResponse", R"({"success":true,"message":"t"})",
         R"({"success":true,"message":"t"})", "success", "success", "message", true, "  Success: "),
      Of<api::profanityapi::model::ProfanityCheckRequest>("profanityapi.ProfanityCheckRequest", R"({"text":"t"})",
         R"({"text":"t"})", "text", "", "text", true, "  Text: "),
      Of<api::profanityapi::model::ProfanityCheckResponse>("profanityapi.ProfanityCheckResponse", R"({"text":"t","is_offensive":true,"prediction":7})",
         R"({"text":"t","is_offensive":true,"prediction":7})", "text", "is_offensive", "text", true, "  Text: "),
      Of<api::profanityapi::model::ProfanityProbabilityResponse>("profanityapi.ProfanityProbabilityResponse", R"({"text":"t","probability":2.50})",
         R"({"text":"t","probability":2.50})", "text", "probability", "text", true, "  Text: "),
  };
  // Rows do not affect one another, since every check reads its record anew from text; their order
  // is free. The reference avoids copying the documents and functions of each row.
  for (const auto& c : cases) {
    // All rows fail on the same source lines, so without this trace a report would not tell which
    // record broke. It lasts until the end of the pass through the loop and so covers each check
    // below.
    SCOPED_TRACE(c.name);
    // Comparing whole texts covers several rules at once. A member written in another place, an
    // enumeration written by its C++ name, a date in another format or a member lost on the way
    // would each make the two texts differ.
    EXPECT_EQ(c.roundTrip(c.full), c.full) << "order, wire strings and dates survive a round trip";
    // Checks the reader and the writer together. For ParticipationResponse the document has no id:
    // the read must accept that, and the write must not add an id, neither as null nor as a
    // default value. Either one would appear as an extra member and break the equality.
    EXPECT_EQ(c.roundTrip(c.minimal), c.minimal) << "optional members at their default are left out";
    // The whole text form is added to the report because the search by itself says only that the
    // piece was not found. The streamed part is evaluated only on failure, so a passing row makes
    // the text once.
    EXPECT_NE(c.text(c.full).find(c.line), std::string::npos) << c.text(c.full);
    // Starts from `full`, so the removed member is the only thing that can cause the error. The
    // exception type is part of the rule: a read that fails with an unrelated type does not pass,
    // and neither does a read that quietly fills in a default.
    if (!c.required.empty()) { EXPECT_THROW(c.roundTrip(Without(c.full, c.required)), JsonReadError); }
    // Applies to strict and lenient records alike, so `strictNulls` is not consulted. The call
    // also writes the record again, so writing after a null text must not throw either. What the
    // member then holds is not compared here.
    if (!c.nullText.empty()) { EXPECT_NO_THROW(c.roundTrip(WithNull(c.full, c.nullText))) << "a null text is read"; }
    // Some records have no required member of this kind. GameConfig, for example, has only a text
    // and free-form data, and its row leaves the name empty.
    if (!c.nullValue.empty()) {
      // The same input has opposite outcomes depending on the client. A null session in AdEvent
      // must raise JsonReadError, while a null totalCoins in RankClaimResult must be read without
      // an exception. A record moved from one group to the other needs its flag changed along with
      // it. The lenient branch looks only at whether something was thrown and not at the value
      // that results.
      if (c.strictNulls) { EXPECT_THROW(c.roundTrip(WithNull(c.full, c.nullValue)), JsonReadError); }
      else EXPECT_NO_THROW(c.roundTrip(WithNull(c.full, c.nullValue))) << "a null value keeps its default";
    }
  }
}

}  // namespace
