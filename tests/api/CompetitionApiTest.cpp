// The tournament and leaderboard clients over the loopback back end: each operation's exact
// request and its answer, their errors, and what a rank answer tells of other players.
#include <gtest/gtest.h>

#include <functional>

#include "api/leaderboardapi/LeaderboardRestControllerApi.h"
#include "api/leaderboardapi/RankingRestControllerApi.h"
#include "api/leaderboardapi/ScoreRestControllerApi.h"
#include "api/tournamentapi/RegionRestControllerApi.h"
#include "api/tournamentapi/TournamentRestControllerApi.h"
#include "api/tournamentapi/model/DateRange.h"
#include "api/tournamentapi/model/Event.h"
#include "api/tournamentapi/model/Match.h"
#include "api/tournamentapi/model/Profile.h"
#include "api/tournamentapi/model/User.h"
#include "api/leaderboardapi/model/Profile.h"
#include "loopback/LoopbackBackend.h"
#include "api/LoopbackCases.h"

namespace tournament = api::tournamentapi;
namespace leaderboard = api::leaderboardapi;
using api::Guid;
using loopback::LoopbackBackend;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own loopback server
// and two accounts. What one test joins or submits can't reach another, while the steps inside one
// test share state on purpose.
class CompetitionApiTest : public ::testing::Test {
 public:
  LoopbackBackend server;
  // Declared after server because members are initialised in declaration order and NewAccount
  // needs a constructed server. The returned texts serve as access tokens in As.
  std::string ann = server.NewAccount("device-ann"), bob = server.NewAccount("device-bob");

  // Each client package has its own Configuration type, so this is a template over any type with
  // these members. Only a prefix is set for X-GAME-ID and no key, which is enough for the setting
  // to yield a value.
  template <class Config>
  std::shared_ptr<Config> As(const std::string& token) const {
    auto config = std::make_shared<Config>();
    config->BasePath = server.BaseUrl();
    config->AccessToken = token;
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return config;
  }
  // Builds a new client per call, so the token passed in decides which player is asking.
  tournament::TournamentRestControllerApi Tournaments(const std::string& token) const {
    return tournament::TournamentRestControllerApi(As<tournament::Configuration>(token));
  }
};

// The cases form one story and only work in list order: Tournaments stores cup, joining stores
// player and match, and the scores must be in before RanksOfMatch reads them.
TEST_F(CompetitionApiTest, TournamentOperationsSendTheirExactRequests) {
  // These start empty and are filled by the running cases, which is why the lambdas capture them
  // by reference.
  Guid cup, match, player, bobPlayer;
  // Returns a function rather than a text, with the id held by reference. The path is thus put
  // together when the case asks for it; a text built here, while the table is filled, would hold
  // the still empty id.
  auto path = [](const char* prefix, Guid& id) { return [prefix, &id] { return std::string(prefix) + id.ToString(); }; };
  // The first case gives one more value, an empty one, where the others rely on the default.
  // NextEvent and PreviousEvent compare the day by its number, 4 and 0, so renumbering that
  // enumeration breaks them.
  const std::vector<apitest::RequestCase> cases = {
      {"Regions without credentials",
       [&] {
         // The configuration holds ann's token and the game prefix like the other calls, so a
         // header left off here is left off by the operation and not for lack of a setting.
         auto regions = tournament::RegionRestControllerApi(As<tournament::Configuration>(ann)).Regions();
         EXPECT_EQ(regions->size(), 49u);
         // These are the plain wire texts, not enumeration values, and the position is checked
         // too: reordering the list fails here even if its 49 entries stay the same.
         EXPECT_EQ((*regions)[45], "WORLD_WIDE");
       },
       "GET", [] { return std::string("/regions"); }, "", {}},
      {"Tournaments",
       [&] {
         auto all = Tournaments(ann).Tournaments();
         // A failed ASSERT returns from this lambda alone. It guards the two index accesses below,
         // and cup would then stay empty for the cases that follow.
         ASSERT_EQ(all->size(), 2u);
         cup = (*all)[0]->Id;
         EXPECT_EQ((*all)[0]->Region, tournament::model::Tournament::RegionEnum::WORLDWIDE);
         EXPECT_EQ((*all)[1]->ScoreSubmissionType, tournament::model::Tournament::ScoreSubmissionTypeEnum::REPLACE);
       },
       "GET", [] { return std::string("/v1/tournaments"); }, ""},
      {"ActiveEvent", [&] { EXPECT_EQ(Tournaments(ann).ActiveEvent(cup)->DayOfWeek, tournament::model::Event::DayOfWeekEnum::WEDNESDAY); },
       "GET", path("/v1/tournaments/active-event/", cup), ""},
      {"NextEvent", [&] { EXPECT_EQ(static_cast<int>(Tournaments(ann).NextEvent(cup)->DayOfWeek), 4); }, "GET",
       path("/v1/tournaments/next-event/", cup), ""},
      {"PreviousEvent", [&] { EXPECT_EQ(static_cast<int>(Tournaments(ann).PreviousEvent(cup)->DayOfWeek), 0); }, "GET",
       path("/v1/tournaments/previous-event/", cup), ""},
      {"EventInfo", [&] { EXPECT_TRUE(Tournaments(ann).EventInfo(cup)->Active); }, "GET",
       path("/v1/tournaments/event-info/", cup), ""},
      {"JoinTournament",
       [&] {
         auto joined = Tournaments(ann).JoinTournament(cup);
         // ActivePlayer and SubmitScore depend on this id, and Match, LastMatch and RanksOfMatch
         // on the one stored next.
         player = joined->Id;
         match = joined->Match->Id;
         // The counterpart of the blank ids in RanksOfMatch: ann asks about herself here, so her
         // device id is given.
         EXPECT_EQ(joined->User->DeviceId, "device-ann") << "the caller sees its own ids";
       },
       "GET", path("/v1/tournaments/join/", cup), ""},
      {"a second player", [&] { bobPlayer = Tournaments(bob).JoinTournament(cup)->Id; }, "GET",
       path("/v1/tournaments/join/", cup), ""},
      {"ActivePlayer", [&] { EXPECT_EQ(Tournaments(ann).ActivePlayer(cup)->Id, player); }, "GET",
       path("/v1/tournaments/active-player/", cup), ""},
      {"TournamentsOfMine", [&] { EXPECT_EQ(Tournaments(ann).TournamentsOfMine()->size(), 1u); }, "GET",
       [] { return std::string("/v1/tournaments/mine"); }, ""},
      {"SubmitScore",
       [&] { EXPECT_EQ(Tournaments(ann).SubmitScore(player, 30)->Score, 30); }, "POST",
       [&] { return "/v1/tournaments/submit-score?player=" + player.ToString() + "&score=30"; }, ""},
      {"SubmitScore of a negative score", [&] { EXPECT_EQ(Tournaments(bob).SubmitScore(bobPlayer, -5)->Score, -5); }, "POST",
       [&] { return "/v1/tournaments/submit-score?player=" + bobPlayer.ToString() + "&score=-5"; }, ""},
      {"Match", [&] { EXPECT_EQ(Tournaments(ann).Match(match)->Status, tournament::model::Match::StatusEnum::STARTED); }, "GET",
       path("/v1/tournaments/match/", match), ""},
      {"Matches", [&] { EXPECT_EQ(Tournaments(ann).Matches(cup)->size(), 1u); }, "GET", path("/v1/tournaments/matches/", cup), ""},
      {"LastMatch", [&] { EXPECT_EQ(Tournaments(ann).LastMatch(cup)->Id, match); }, "GET",
       path("/v1/tournaments/last-match/", cup), ""},
      {"RanksOfMatch",
       [&] {
         // Bob asks, although ann leads. With 30 for ann and -5 for bob from the SubmitScore
         // cases, row 0 is ann's with rank 1 and row 1 is bob's.
         auto ranks = Tournaments(bob).RanksOfMatch(match);
         ASSERT_EQ(ranks->size(), 2u);
         EXPECT_EQ((*ranks)[0]->VarRank, 1);
         EXPECT_EQ((*ranks)[0]->Score, 30);
         // Another player's ids come as empty text, while bob's own row below keeps its device id.
         // The blanking therefore depends on who asks, not on the operation.
         EXPECT_EQ((*ranks)[0]->User->DeviceId, "") << "no other player's device id";
         EXPECT_EQ((*ranks)[0]->User->VendorAdId, "") << "nor advertising id";
         EXPECT_EQ((*ranks)[1]->User->DeviceId, "device-bob");
       },
       "GET", path("/v1/tournaments/ranks/", match), ""},
      {"LeaveTournament", [&] { Tournaments(ann).LeaveTournament(cup); }, "GET", path("/v1/tournaments/leave/", cup), ""},
  };
  apitest::ExpectRequests(server, cases);
  // TournamentsOfMine had one entry in the middle of the list, so an empty answer here shows that
  // leaving undid the join.
  EXPECT_TRUE(Tournaments(ann).TournamentsOfMine()->empty());
}

// Order matters here as well: the two SubmitScore cases supply the rows that the three ranking
// cases count.
TEST_F(CompetitionApiTest, LeaderboardOperationsSendTheirExactRequests) {
  using leaderboard::model::RankingRequest;
  leaderboard::LeaderboardRestControllerApi boards(As<leaderboard::Configuration>(ann));
  // The second argument is left without a value and must not show up in the request, as the
  // expected body with its four members confirms.
  auto request = [](int reference, int threshold, int size) {
    return std::make_shared<RankingRequest>(RankingRequest::RegionEnum::DE, std::nullopt, reference, threshold, size);
  };
  // All three ranking operations post this same text. It is compared as text, so member order and
  // the lack of blanks count.
  const std::string body = R"({"region":"DE","referenceRank":1,"threshold":0,"size":5})";
  // The counts fit together: four boards in all, two for the period 2026-06, two for DE, and one
  // when period and region are both given. The call with both takes the period first although the
  // path puts the region first, so swapped arguments would show in the target.
  const std::vector<apitest::RequestCase> cases = {
      {"AllLeaderboards", [&] { EXPECT_EQ(boards.AllLeaderboards()->size(), 4u); }, "GET",
       [] { return std::string("/v1/leaderboards"); }, ""},
      {"LeaderboardsByPeriod", [&] { EXPECT_EQ(boards.LeaderboardsByPeriod("2026-06")->size(), 2u); }, "GET",
       [] { return std::string("/v1/leaderboards/period/2026-06"); }, ""},
      {"LeaderboardsByRegion",
       [&] {
         auto de = boards.LeaderboardsByRegion("DE");
         ASSERT_EQ(de->size(), 2u);
         EXPECT_EQ((*de)[0]->Type, leaderboard::model::Leaderboard::TypeEnum::ALLTIME);
         // An all-time board belongs to no period, so the member has no value instead of an empty
         // text. The first of the two DE boards is expected to be that one.
         EXPECT_FALSE((*de)[0]->Period.has_value());
       },
       "GET", [] { return std::string("/v1/leaderboards/region/DE"); }, ""},
      {"LeaderboardByPeriodAndRegion: region first in the path",
       [&] { EXPECT_EQ(boards.LeaderboardByPeriodAndRegion("2026-06", "WORLD_WIDE")->size(), 1u); }, "GET",
       [] { return std::string("/v1/leaderboards/region/WORLD_WIDE/period/2026-06"); }, ""},
      {"Regions", [&] { EXPECT_EQ(boards.Regions()->size(), 49u); }, "GET",
       [] { return std::string("/v1/leaderboards/regions"); }, ""},
      {"SubmitScore", [&] { leaderboard::ScoreRestControllerApi(As<leaderboard::Configuration>(ann)).SubmitScore("DE", 70); },
       "POST", [] { return std::string("/v1/scores?region=DE&value=70"); }, ""},
      {"SubmitScore of another player",
       [&] { leaderboard::ScoreRestControllerApi(As<leaderboard::Configuration>(bob)).SubmitScore("DE", -5); }, "POST",
       [] { return std::string("/v1/scores?region=DE&value=-5"); }, ""},
      {"TopRankings",
       [&] {
         // Bob asks for DE and gets both submitted values, 70 from ann and -5 from himself,
         // highest first. The negative one is ranked too, not dropped.
         auto top = leaderboard::RankingRestControllerApi(As<leaderboard::Configuration>(bob)).TopRankings(request(1, 0, 5));
         ASSERT_EQ(top->size(), 2u);
         EXPECT_EQ((*top)[0]->Value, 70);
         // AccountOf turns ann's token into her account id, which ties the first row to the player
         // who submitted 70 and not merely to the value.
         EXPECT_EQ((*top)[0]->Profile->UserId.ToString(), *server.AccountOf(ann));
       },
       "POST", [] { return std::string("/v1/rankings/top"); }, body},
      {"NeighborRankings",
       [&] { EXPECT_EQ(leaderboard::RankingRestControllerApi(As<leaderboard::Configuration>(bob)).NeighborRankings(request(1, 0, 5))->size(), 2u); },
       "POST", [] { return std::string("/v1/rankings/neighbors"); }, body},
      {"UserNeighborRankings",
       [&] {
         // The request is the same as in the two cases before, yet one row comes back instead of
         // two: bob's own, with rank 2. The row follows the caller here, not the reference rank 1
         // of the request.
         auto near = leaderboard::RankingRestControllerApi(As<leaderboard::Configuration>(bob)).UserNeighborRankings(request(1, 0, 5));
         ASSERT_EQ(near->size(), 1u);
         EXPECT_EQ((*near)[0]->Rank, 2);
       },
       "POST", [] { return std::string("/v1/rankings/user-neighbors"); }, body},
  };
  apitest::ExpectRequests(server, cases);
}

TEST_F(CompetitionApiTest, ErrorsAreTheClientsOwnApiExceptions) {
  // A well-formed id that belongs to no tournament, so the 404 comes from the lookup and not from
  // an unreadable id.
  const Guid unknown = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const Guid cup = Tournaments(ann).Tournaments()->front()->Id;
  leaderboard::LeaderboardRestControllerApi boards(As<leaderboard::Configuration>(ann));

  // This batch must run before ann joins, since ActivePlayer answers 404 only while she has no
  // player in cup. The messages end in an opening brace because the JSON body of the answer
  // follows it.
  apitest::ExpectErrors(server, {
      {"404", [&] { Tournaments(ann).ActiveEvent(unknown); }, 404, "Error calling ActiveEvent: {", true},
      {"404 of no player", [&] { Tournaments(ann).ActivePlayer(cup); }, 404, "Error calling ActivePlayer: {", true}});
  // This join succeeds; it is what turns the next one into a 409.
  Tournaments(ann).JoinTournament(cup);
  // The last value is true on the rows whose error comes from an answer and false where the client
  // refuses the argument itself, so a 400 occurs in both kinds. With period and region both
  // missing, the period is reported. The asynchronous call is named in its message without the
  // Async ending.
  apitest::ExpectErrors(server, {
      {"409", [&] { Tournaments(ann).JoinTournament(cup); }, 409, "Error calling JoinTournament: {", true},
      {"401", [&] { Tournaments("").Tournaments(); }, 401, "Error calling Tournaments: {", true},
      {"400 from the back end", [&] { boards.LeaderboardsByRegion("Mars"); }, 400, "Error calling LeaderboardsByRegion: {", true},
      {"period", [&] { boards.LeaderboardByPeriodAndRegion(std::nullopt, std::nullopt); }, 400,
       "Missing required parameter 'period' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion", false},
      {"region", [&] { boards.LeaderboardByPeriodAndRegionAsync("2026-06", std::nullopt).get(); }, 400,
       "Missing required parameter 'region' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion", false},
      {"rankingRequest", [&] { leaderboard::RankingRestControllerApi(As<leaderboard::Configuration>(ann)).TopRankings(nullptr); },
       400, "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->TopRankings", false},
      {"score region", [&] { leaderboard::ScoreRestControllerApi(As<leaderboard::Configuration>(ann)).SubmitScore(std::nullopt, 1); },
       400, "Missing required parameter 'region' when calling ScoreRestControllerApi->SubmitScore", false}});

  // The call has to fail, as no region has this name, but the exception must be taken here so that
  // the request can be looked at afterwards.
  EXPECT_THROW(boards.LeaderboardsByRegion("a b/c"), leaderboard::ApiException) << "no such region";
  // The blank becomes %20 and the slash %2F. Sent as it is, the slash would split the value into
  // two segments and address another path.
  EXPECT_EQ(server.LastRequest().Target, "/v1/leaderboards/region/a%20b%2Fc") << "a region never adds a path segment";
}

}  // namespace
