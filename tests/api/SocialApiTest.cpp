// The game API's social and competition client over the loopback back end: every operation's
// exact request and its answer read back, played through as three players would (a team, its
// help, ranks, tournaments, rewards and chat), then the errors.
#include <gtest/gtest.h>

#include <functional>

#include "api/gameapi/HelpInventoryRestControllerApi.h"
#include "api/gameapi/HelpRestControllerApi.h"
#include "api/gameapi/MemberRestControllerApi.h"
#include "api/gameapi/MessageRestControllerApi.h"
#include "api/gameapi/ParticipationRestControllerApi.h"
#include "api/gameapi/RankRestControllerApi.h"
#include "api/gameapi/RewardRestControllerApi.h"
#include "api/gameapi/RoomRestControllerApi.h"
#include "api/gameapi/TeamRestControllerApi.h"
#include "api/gameapi/TournamentRestControllerApi.h"
#include "api/gameapi/model/DateRange.h"
#include "api/gameapi/model/GoalSnapshot.h"
#include "api/gameapi/model/RankStatsDTO.h"
#include "api/gameapi/model/Room.h"
#include "loopback/LoopbackBackend.h"
#include "api/LoopbackCases.h"

namespace gameapi = api::gameapi;
namespace model = gameapi::model;
using api::Guid;
using gameapi::ApiException;
using gameapi::Configuration;
using loopback::LoopbackBackend;

namespace {

// Drives the social client against a loopback server with three accounts and checks both what is
// sent and what is read back. The first test is one long story told as a list of cases: each step
// acts as one player, and ids read from one answer feed the paths of later steps, so the order
// matters. The second test gathers failures, some answered by the back end and some raised for a
// missing argument. The last turns the client's error check off and shows that a failed answer
// still yields no number. GoogleTest builds a new fixture for each test, so no team carries over.
class SocialApiTest : public ::testing::Test {
 public:
  // Stands before the tokens because members are initialised in the order they are declared, and
  // each token below is made by calling this server.
  LoopbackBackend server;
  // NewAccount hands back an access token, not the account's id; a step that compares or sends the
  // id goes through IdOf.
  std::string ann = server.NewAccount("device-ann"), bob = server.NewAccount("device-bob"),
              cid = server.NewAccount("device-cid");

  // Builds a new configuration on each call, so two players' api objects never share a token. The
  // token is not checked here; a bad one shows only once an operation is called.
  std::shared_ptr<Configuration> As(const std::string& token) const {
    auto config = std::make_shared<Configuration>();
    config->BasePath = server.BaseUrl();
    config->AccessToken = token;
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return config;
  }
  // The token has to be one this server handed out, since the result is dereferenced straight
  // away.
  std::string IdOf(const std::string& token) const { return *server.AccountOf(token); }
};

// The fixed values are part of the test: the CreateTeam case compares the whole JSON body, so a
// change here must be made there too. WORLDWIDE goes out as "WORLD_WIDE", and the last 0 of the
// first line as "requiredLevel":0.
std::shared_ptr<model::TeamCreateRequest> NewTeam(const std::string& name) {
  return std::make_shared<model::TeamCreateRequest>(name, "We dig", "a.png", model::TeamCreateRequest::TypeEnum::PUBLIC, 0,
                                                    model::TeamCreateRequest::RegionEnum::WORLDWIDE);
}

// The steps depend on each other and can't be reordered or dropped singly. For instance, bob's
// join is approved at once only while the team is public, cid's waits only after it is private
// again, and the member counts further down rest on both having joined.
TEST_F(SocialApiTest, EveryOperationSendsItsExactRequestAndReadsItsAnswer) {
  // What the steps learn from the answers, for the steps after them.
  Guid team, room, tournament, request, item, reward, bobMember, cidMember, annMember;
  using Team = gameapi::TeamRestControllerApi;
  using Members = gameapi::MemberRestControllerApi;
  using Participation = gameapi::ParticipationRestControllerApi;
  using Help = gameapi::HelpRestControllerApi;
  using Inventory = gameapi::HelpInventoryRestControllerApi;
  using Rank = gameapi::RankRestControllerApi;
  using Tournaments = gameapi::TournamentRestControllerApi;
  using Rewards = gameapi::RewardRestControllerApi;
  using Rooms = gameapi::RoomRestControllerApi;
  using Messages = gameapi::MessageRestControllerApi;
  // Each entry holds a name, the call, then the expected method, target and body, where "" stands
  // for no body. Calls and most targets are lambdas that capture by reference, because the ids are
  // still unset while this list is being built; a target written as a plain string would freeze an
  // empty id.
  const std::vector<apitest::RequestCase> cases = {
      {"CreateTeam",
       [&] {
         auto made = Team(As(ann)).CreateTeam(NewTeam("Ants"));
         // Nearly all later paths are built from this id.
         team = made->Id;
         // A team comes with its own chat room; the room and message steps near the end use this
         // id.
         room = made->RoomId;
         EXPECT_EQ(made->Region, model::TeamResponse::RegionEnum::WORLDWIDE);
         EXPECT_EQ(made->MemberCount, 1);
         // The request names no owner, so the back end takes it from ann's token.
         EXPECT_EQ(made->OwnerUserId.ToString(), IdOf(ann));
       },
       "POST", [] { return std::string("/v1/team/create"); },
       R"({"type":"PUBLIC","region":"WORLD_WIDE","name":"Ants","description":"We dig","avatarUrl":"a.png","requiredLevel":0})"},
      {"GetTeamInfo", [&] { EXPECT_EQ(Team(As(bob)).GetTeamInfo(team)->Name, "Ants"); }, "GET",
       [&] { return "/v1/team/" + team.ToString() + "/info"; }, ""},
      {"UpdateTeam to private, level 0",
       [&] {
         // The explicit level 0 must reach the wire: the expected body has "requiredLevel":0. The
         // next case leaves the argument out and its body has no such field, so zero and "not
         // given" stay distinct.
         auto update = std::make_shared<model::TeamUpdateRequest>("We dig deep", model::TeamUpdateRequest::TypeEnum::PRIVATE, 0);
         auto changed = Team(As(ann)).UpdateTeam(team, update);
         EXPECT_EQ(changed->Type, model::TeamResponse::TypeEnum::PRIVATE);
         EXPECT_EQ(changed->RequiredLevel, 0);
       },
       "PUT", [&] { return "/v1/team/" + team.ToString() + "/update"; },
       R"({"type":"PRIVATE","description":"We dig deep","requiredLevel":0})"},
      {"UpdateTeam back to public",
       [&] {
         // Puts the team back to public so that bob's CreateRequest below is answered APPROVED and
         // not PENDING.
         Team(As(ann)).UpdateTeam(team, std::make_shared<model::TeamUpdateRequest>(
                                            "We dig deep", model::TeamUpdateRequest::TypeEnum::PUBLIC));
       },
       "PUT", [&] { return "/v1/team/" + team.ToString() + "/update"; }, R"({"type":"PUBLIC","description":"We dig deep"})"},
      {"GetTopTeams", [&] { EXPECT_EQ(Team(As(bob)).GetTopTeams(0, 20)->size(), 1u); }, "GET",
       [] { return std::string("/v1/team/top?page=0&size=20"); }, ""},
      {"GetTopTeams of a region", [&] { EXPECT_TRUE(Team(As(bob)).GetTopTeams(1, 10, "EMEA")->empty()); }, "GET",
       [] { return std::string("/v1/team/top?page=1&size=10&region=EMEA"); }, ""},
      {"GetRandomTeams", [&] { EXPECT_EQ(Team(As(bob)).GetRandomTeams(3)->size(), 1u); }, "GET",
       [] { return std::string("/v1/team/random?count=3"); }, ""},
      {"SearchTeams", [&] { EXPECT_EQ(Team(As(bob)).SearchTeams("an ts")->size(), 0u); }, "GET",
       [] { return std::string("/v1/team/search?query=an%20ts"); }, ""},
      {"CreateRequest into a public team",
       [&] { EXPECT_EQ(Participation(As(bob)).CreateRequest(team)->Status, model::ParticipationResponse::StatusEnum::APPROVED); },
       "POST", [&] { return "/v1/team/participation/" + team.ToString() + "/join"; }, ""},
      {"GetMemberList",
       [&] {
         auto members = Members(As(ann)).GetMemberList(team);
         // ASSERT_EQ returns from this lambda on a mismatch, so the indexing below never runs on a
         // shorter list.
         ASSERT_EQ(members->size(), 2u);
         // Member ids are not account ids. The list is relied on to come in joining order: ann,
         // who made the team, is at 0 and bob at 1. ChangeRole uses bob's id and SubmitScore uses
         // ann's.
         annMember = (*members)[0]->MemberId;
         bobMember = (*members)[1]->MemberId;
         EXPECT_EQ((*members)[0]->Role, model::MemberResponse::RoleEnum::LEADER);
       },
       "GET", [&] { return "/v1/team/members/" + team.ToString() + "/list"; }, ""},
      {"ChangeRole", [&] { Members(As(ann)).ChangeRole(bobMember, "CO_LEADER"); }, "POST",
       [&] { return "/v1/team/members/" + bobMember.ToString() + "/role?role=CO_LEADER"; }, ""},
      {"UpdateTeam private again",
       [&] { Team(As(bob)).UpdateTeam(team, std::make_shared<model::TeamUpdateRequest>("Closed", model::TeamUpdateRequest::TypeEnum::PRIVATE)); },
       "PUT", [&] { return "/v1/team/" + team.ToString() + "/update"; }, R"({"type":"PRIVATE","description":"Closed"})"},
      {"CreateRequest into a private team",
       [&] {
         // The same call that gave bob APPROVED gives cid PENDING, because bob, by now a
         // co-leader, has just made the team private.
         auto asked = Participation(As(cid)).CreateRequest(team);
         // HandleRequest puts this id, not the team's, in its path. The variable is used again for
         // the help request further down, so the join has to be handled before that step
         // overwrites it.
         request = asked->Id;
         EXPECT_EQ(asked->Status, model::ParticipationResponse::StatusEnum::PENDING);
       },
       "POST", [&] { return "/v1/team/participation/" + team.ToString() + "/join"; }, ""},
      {"GetPendingRequests", [&] { EXPECT_EQ(Participation(As(bob)).GetPendingRequests(team)->size(), 1u); }, "GET",
       [&] { return "/v1/team/participation/" + team.ToString() + "/requests"; }, ""},
      {"HandleRequest",
       [&] {
         // Approval makes cid the third member. GetMembers later expects 3, and the kick step
         // looks for cid at index 2.
         auto handled = Participation(As(ann)).HandleRequest(request, "APPROVED");
         EXPECT_EQ(handled->Status, model::ParticipationResponse::StatusEnum::APPROVED);
       },
       "POST", [&] { return "/v1/team/participation/" + request.ToString() + "/handle?status=APPROVED"; }, ""},
      {"CreateHelpRequest", [&] { Help(As(bob)).CreateHelpRequest(2, "LIFE"); }, "POST",
       [] { return std::string("/v1/team/help/request?amount=2&type=LIFE"); }, ""},
      {"GetAllActiveRequestsByTeam",
       [&] {
         // Bob's request for 2 of type LIFE is read through ann's token, which shows that a
         // teammate can see it.
         auto open = Help(As(ann)).GetAllActiveRequestsByTeam(team);
         ASSERT_EQ(open->size(), 1u);
         // From here on the variable holds the help request's id, which ResponseToRequest needs.
         // That answer is then what the weekly counts see: 1 for ann, who helped, and 0 for bob,
         // who only asked.
         request = (*open)[0]->Id;
         EXPECT_EQ((*open)[0]->Amount, 2);
       },
       "GET", [&] { return "/v1/team/help/" + team.ToString() + "/requests"; }, ""},
      {"ResponseToRequest", [&] { Help(As(ann)).ResponseToRequest(request); }, "POST",
       [&] { return "/v1/team/help/" + request.ToString() + "/response"; }, ""},
      {"GetWeeklyHelpResponseCount", [&] { EXPECT_EQ(Help(As(ann)).GetWeeklyHelpResponseCount(team), 1); }, "GET",
       [&] { return "/v1/team/help/" + team.ToString() + "/count"; }, ""},
      {"GetWeeklyHelpResponseCount of one user",
       [&] { EXPECT_EQ(Help(As(ann)).GetWeeklyHelpResponseCount(team, Guid::Parse(IdOf(bob))), 0); }, "GET",
       [&] { return "/v1/team/help/" + team.ToString() + "/count?userId=" + IdOf(bob); }, ""},
      {"GetUserActiveInventoryList",
       [&] {
         // Read as bob, since help goes to the one who asked. The path carries no user id, so the
         // token alone decides whose inventory is listed.
         auto items = Inventory(As(bob)).GetUserActiveInventoryList();
         ASSERT_EQ(items->size(), 1u);
         // Kept for UseInventory, which names the item in its path and runs as bob too.
         item = (*items)[0]->Id;
         EXPECT_EQ((*items)[0]->Type, model::InventoryResponse::TypeEnum::LIFE);
       },
       "GET", [] { return std::string("/v1/team/help/inventory/list"); }, ""},
      {"UseInventory", [&] { Inventory(As(bob)).UseInventory(item); }, "POST",
       [&] { return "/v1/team/help/inventory/" + item.ToString() + "/use"; }, ""},
      {"GetTeamRankInfo",
       [&] {
         auto info = Rank(As(ann)).GetTeamRankInfo(team);
         // Checked before the claim: the next case claims as ann and expects Success.
         EXPECT_TRUE(info->CanClaimLastWeek);
         // Goes through LastWeek and Goals without a check, so the back end's answer must hold
         // both, with at least one goal.
         EXPECT_EQ(info->LastWeek->Goals->front()->Type, model::GoalSnapshot::TypeEnum::WEEKLYMEMBERCOUNT);
       },
       "GET", [&] { return "/v1/team/rank/" + team.ToString(); }, ""},
      {"ClaimReward1", [&] { EXPECT_TRUE(Rank(As(ann)).ClaimReward1(team)->Success); }, "POST",
       [&] { return "/v1/team/rank/" + team.ToString() + "/claim"; }, ""},
      {"Tournaments",
       [&] {
         auto all = Tournaments(As(ann)).Tournaments();
         ASSERT_EQ(all->size(), 2u);
         // The first of the two is the one whose events are looked up and which the team then
         // joins, scores in and leaves.
         tournament = (*all)[0]->Id;
         EXPECT_EQ((*all)[0]->Region, model::Tournament::RegionEnum::WORLDWIDE);
         // The cast compares the enum's number and not its name. With Monday as 1 the last event
         // day, 7, is Sunday; a count from 0 would end at 6.
         EXPECT_EQ(static_cast<int>((*all)[0]->EventDays->back()), 7) << "event days count Monday as 1";
       },
       "GET", [] { return std::string("/v1/team/tournaments"); }, ""},
      {"ActiveEvent",
       [&] { EXPECT_EQ(Tournaments(As(ann)).ActiveEvent(tournament)->DayOfWeek, model::EventDates::DayOfWeekEnum::WEDNESDAY); },
       "GET", [&] { return "/v1/team/tournaments/active-event/" + tournament.ToString(); }, ""},
      {"NextEvent", [&] { EXPECT_EQ(static_cast<int>(Tournaments(As(ann)).NextEvent(tournament)->DayOfWeek), 3); }, "GET",
       [&] { return "/v1/team/tournaments/next-event/" + tournament.ToString(); }, ""},
      {"PreviousEvent", [&] { EXPECT_NE(Tournaments(As(ann)).PreviousEvent(tournament)->DateRange, nullptr); }, "GET",
       [&] { return "/v1/team/tournaments/previous-event/" + tournament.ToString(); }, ""},
      {"JoinTournament", [&] { Tournaments(As(ann)).JoinTournament(tournament, team); }, "GET",
       [&] { return "/v1/team/tournaments/join/" + tournament.ToString() + "/" + team.ToString(); }, ""},
      {"TournamentsOfTeam", [&] { EXPECT_EQ(Tournaments(As(bob)).TournamentsOfTeam(team)->size(), 1u); }, "GET",
       [&] { return "/v1/team/tournaments/team-active-tournaments/" + team.ToString(); }, ""},
      {"SubmitScore", [&] { Tournaments(As(ann)).SubmitScore(tournament, annMember, 5); }, "POST",
       [&] { return "/v1/team/tournaments/submit-score/" + tournament.ToString() + "/" + annMember.ToString() + "?score=5"; },
       ""},
      {"GetEligibleRewardsForCurrentMember",
       [&] {
         // Takes no argument and has no id in its path: the member is the one behind ann's token.
         auto rewards = Rewards(As(ann)).GetEligibleRewardsForCurrentMember();
         ASSERT_EQ(rewards->size(), 1u);
         // ClaimReward builds its path from this id, so it can only run after this step.
         reward = (*rewards)[0]->RewardId;
         EXPECT_EQ((*rewards)[0]->RewardType, model::TournamentReward::RewardTypeEnum::BATTLENORMALTEAMREWARD);
       },
       "GET", [] { return std::string("/v1/team/tournaments/rewards"); }, ""},
      {"ClaimReward", [&] { Rewards(As(ann)).ClaimReward(reward); }, "POST",
       [&] { return "/v1/team/tournaments/rewards/claim/" + reward.ToString(); }, ""},
      {"LeaveTournament", [&] { Tournaments(As(ann)).LeaveTournament(tournament, team); }, "GET",
       [&] { return "/v1/team/tournaments/leave/" + tournament.ToString() + "/" + team.ToString(); }, ""},
      {"GetRoom", [&] { EXPECT_EQ(Rooms(As(cid)).GetRoom(room)->Type, model::RoomDto::TypeEnum::GROUP); }, "GET",
       [&] { return "/v1/rooms/" + room.ToString() + "/room"; }, ""},
      {"GetMembers", [&] { EXPECT_EQ(Rooms(As(ann)).GetMembers(room)->size(), 3u); }, "GET",
       [&] { return "/v1/rooms/" + room.ToString() + "/members"; }, ""},
      {"SendMessage",
       [&] {
         // The body carries just the content. Room and sender in the answer therefore come from
         // the path and from bob's token, which the two checks below confirm.
         auto sent = Messages(As(bob)).SendMessage(room, std::make_shared<model::SendMessageRequest>("hello team"));
         EXPECT_EQ(sent->Room->Id, room);
         EXPECT_EQ(sent->SenderId.ToString(), IdOf(bob));
       },
       "POST", [&] { return "/v1/messages/" + room.ToString() + "/send"; }, R"({"content":"hello team"})"},
      {"GetMessages", [&] { EXPECT_EQ(Messages(As(ann)).GetMessages(room)->front()->Content, "hello team"); }, "GET",
       [&] { return "/v1/messages/" + room.ToString() + "/get-messages"; }, ""},
      {"KickMember",
       [&] {
         // The list is read afresh because the earlier one was taken before cid joined. The id is
         // set inside the call itself, so the expected target has to be worked out after the call
         // has run.
         cidMember = (*Members(As(ann)).GetMemberList(team))[2]->MemberId;
         // This step sends two requests, and the kick has to be the last, as it is the one
         // described below. The blank in "spam bot" must arrive as %20 in the query.
         Participation(As(ann)).KickMember(cidMember, "spam bot");
       },
       "POST",
       [&] { return "/v1/team/participation/kick?memberId=" + cidMember.ToString() + "&reason=spam%20bot"; }, ""},
      {"LeaveTeam", [&] { Participation(As(bob)).LeaveTeam(); }, "POST",
       [] { return std::string("/v1/team/participation/leave"); }, ""},
  };
  // Building the list sent nothing; the calls run from here.
  apitest::ExpectRequests(server, cases);
  // Of three members cid was kicked and bob left, so ann alone remains. The check stands outside
  // the list because it looks at the final state and not at a request.
  EXPECT_EQ(Members(As(ann)).GetMemberList(team)->size(), 1u) << "one kicked, one left";
}

// Two sources of errors have to end in the same exception type. The cases marked true carry the
// back end's answer, so their text is the operation's name followed by the start of a JSON body.
// Those marked false come from the client's own argument check and name the parameter and the
// operation.
TEST_F(SocialApiTest, ErrorsAreTheClientsOwnApiExceptions) {
  // Making the team already makes ann a member, which is why her CreateRequest into it is a
  // conflict, 409.
  const auto team = gameapi::TeamRestControllerApi(As(ann)).CreateTeam(NewTeam("Ants"))->Id;
  // Well formed but belonging to no team, so it parses here and the 404 is the back end's own
  // answer.
  const Guid unknown = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  // A 400 can come from either side: ChangeRole with "BOSS" is refused by the back end, ChangeRole
  // with no role by the client. The two Async calls need get() to bring the error out, and their
  // messages still name the operation without "Async".
  const std::vector<apitest::ErrorCase> cases = {
      {"404", [&] { gameapi::TeamRestControllerApi(As(ann)).GetTeamInfo(unknown); }, 404, "Error calling GetTeamInfo: {", true},
      {"409", [&] { gameapi::ParticipationRestControllerApi(As(ann)).CreateRequest(team); }, 409, "Error calling CreateRequest: {", true},
      {"401 without a token", [&] { gameapi::TeamRestControllerApi(As("")).GetTopTeams(0, 5); }, 401, "Error calling GetTopTeams: {", true},
      {"400 from the back end", [&] { gameapi::MemberRestControllerApi(As(ann)).ChangeRole(unknown, "BOSS"); }, 400,
       "Error calling ChangeRole: {", true},
      {"CreateTeam", [&] { gameapi::TeamRestControllerApi(As(ann)).CreateTeam(nullptr); }, 400,
       "Missing required parameter 'teamCreateRequest' when calling TeamRestControllerApi->CreateTeam", false},
      {"UpdateTeam", [&] { gameapi::TeamRestControllerApi(As(ann)).UpdateTeamAsync(team, nullptr).get(); }, 400,
       "Missing required parameter 'teamUpdateRequest' when calling TeamRestControllerApi->UpdateTeam", false},
      {"SearchTeams", [&] { gameapi::TeamRestControllerApi(As(ann)).SearchTeams(std::nullopt); }, 400,
       "Missing required parameter 'query' when calling TeamRestControllerApi->SearchTeams", false},
      {"ChangeRole", [&] { gameapi::MemberRestControllerApi(As(ann)).ChangeRole(unknown, std::nullopt); }, 400,
       "Missing required parameter 'role' when calling MemberRestControllerApi->ChangeRole", false},
      {"HandleRequest", [&] { gameapi::ParticipationRestControllerApi(As(ann)).HandleRequest(unknown, std::nullopt); }, 400,
       "Missing required parameter 'status' when calling ParticipationRestControllerApi->HandleRequest", false},
      {"KickMember", [&] { gameapi::ParticipationRestControllerApi(As(ann)).KickMember(unknown, std::nullopt); }, 400,
       "Missing required parameter 'reason' when calling ParticipationRestControllerApi->KickMember", false},
      {"CreateHelpRequest", [&] { gameapi::HelpRestControllerApi(As(ann)).CreateHelpRequest(1, std::nullopt); }, 400,
       "Missing required parameter 'type' when calling HelpRestControllerApi->CreateHelpRequest", false},
      {"SendMessage", [&] { gameapi::MessageRestControllerApi(As(ann)).SendMessageAsync(unknown, nullptr).get(); }, 400,
       "Missing required parameter 'sendMessageRequest' when calling MessageRestControllerApi->SendMessage", false},
  };
  apitest::ExpectErrors(server, cases);
}

// A count is a plain number and has no null to stand for "nothing read", so a failure returned as
// 0 would look like a real answer. The test pins the difference.
TEST_F(SocialApiTest, AHelpCountThatWasNotReadIsNoCount) {
  const auto team = gameapi::TeamRestControllerApi(As(ann)).CreateTeam(NewTeam("Ants"))->Id;
  // One object serves the whole test, because the exception factory is switched off on this
  // object.
  gameapi::HelpRestControllerApi help(As(ann));
  help.SetExceptionFactory(nullptr);  // every answer comes through
  // The 2 at the end lets the script answer twice. The WithHttpInfo call takes the first 503 and
  // the async call the second, so the third call reaches the back end itself.
  server.Script("GET", "/v1/team/help/" + team.ToString() + "/count", {503, "down", "text/plain", {}}, 2);
  // With no factory the failed answer is returned, not thrown, and the caller can read its status.
  EXPECT_EQ(help.GetWeeklyHelpResponseCountWithHttpInfo(team).StatusCode(), 503);
  try {
    // Same answer, but here the caller wants the number itself, so the operation has to throw even
    // without a factory.
    help.GetWeeklyHelpResponseCountAsync(team).get();
    FAIL() << "a failed answer read as a count";
  } catch (const ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 503);
    // The plain-text body "down" is appended to the usual prefix as it came.
    EXPECT_STREQ(e.what(), "Error calling GetWeeklyHelpResponseCount: down");
  }
  // The script is used up, so this is a genuine count: nobody in the new team has answered a
  // request.
  EXPECT_EQ(help.GetWeeklyHelpResponseCount(team), 0) << "the back end's own zero";
}

}  // namespace
