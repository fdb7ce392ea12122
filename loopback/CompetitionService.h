#pragma once
// The tournament service (tournaments, events, matches, players, ranks, regions) and the
// leaderboard service (leaderboards, rankings, scores), kept in the back end's store (and in
// memory to answer from). A rank or ranking answer names
// other players by their public face only: no device or advertising id of anyone but the caller.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/LoopbackHttp.h"
#include "loopback/RecordBook.h"

namespace loopback {

class CompetitionService {
 public:
  CompetitionService(LoopbackStore& store, CallerCheck caller);
  // Answers "/regions", "/v1/tournaments...", "/v1/leaderboards...", "/v1/rankings/..." and
  // "/v1/scores"; false for other paths.
  bool Serve(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  // An account's deletion: its tournament players and its leaderboard score are gone.
  void Forget(const std::string& accountId);

 private:
  struct Player {
    std::string Id, MatchId, Status = "ACTIVE";
    LoopbackAccount Account;
    long long Score = 0;
    std::string CreatedAt, UpdatedAt;
  };
  struct Score {
    LoopbackAccount Account;
    std::string Region;
    long long Value = 0;
  };

  CallerCheck caller_;
  RecordBook book_;
  std::mutex mutex_;
  std::vector<ordered_json> tournaments_;
  std::map<std::string, ordered_json> matches_;    // id -> Match
  std::map<std::string, std::string> matchOf_;     // match -> tournament
  std::map<std::string, Player> players_;          // player id -> player
  std::vector<ordered_json> leaderboards_;
  std::map<std::string, Score> scores_;            // account -> best score

  void Tournament(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                  const LoopbackAccount& me, const std::string& path);
  void Leaderboard(const httplib::Request& req, httplib::Response& res, const std::string& path,
                   const LoopbackAccount& me, const std::string& body);
  void Load();
  void Reload();
  void KeepPlayer(const Player& player);
  void KeepScore(const std::string& accountId);
  ordered_json UserJson(const LoopbackAccount& user, const LoopbackAccount& me) const;
  ordered_json PlayerJson(const Player& player, const LoopbackAccount& me) const;
  Player* ActivePlayer(const std::string& tournament, const std::string& account);
  ordered_json MatchFor(const std::string& tournament);
};

}  // namespace loopback
