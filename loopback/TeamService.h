#pragma once
// The game API's social and competition routes: teams, team ranks, team tournaments and their
// rewards, members, join requests, help requests, the help inventory, chat rooms and messages.
// Kept in the back end's store (and in memory to answer from: the store's lock lets no other back
// end change it meanwhile); each request's changes are committed together before its answer.
// Every caller is a signed-in account of the game back end.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "loopback/LoopbackHttp.h"
#include "loopback/RecordBook.h"

namespace loopback {

class TeamService {
 public:
  TeamService(LoopbackStore& store, CallerCheck caller);
  // Answers the routes under "/v1/team", "/v1/rooms" and "/v1/messages"; false for other paths.
  bool Serve(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body);
  // An account's deletion: it leaves its team, and its requests, help, items, rewards and
  // messages are gone.
  void Forget(const std::string& accountId);

 private:
  struct Member {
    std::string MemberId, UserId, UserName, Role;
    int Level = 1;
  };
  struct Team {
    ordered_json Record;  // the TeamResponse members but "memberCount"
    std::vector<Member> Members;
    std::string RoomId;
    bool Claimed = false;  // last week's rank reward
  };
  struct Room {
    ordered_json Record;  // id, createdAt, tenantId, type, name, photoUrl
    std::vector<ordered_json> Members, Messages;
  };

  CallerCheck caller_;
  RecordBook book_;
  std::mutex mutex_;
  std::map<std::string, Team> teams_;
  std::map<std::string, Room> rooms_;
  std::vector<ordered_json> tournaments_;
  std::set<std::pair<std::string, std::string>> entries_;  // (tournament, team)
  std::map<std::string, ordered_json> participations_;
  std::map<std::string, std::string> participationTeam_;  // participation -> team
  std::map<std::string, ordered_json> helpRequests_;
  std::map<std::string, std::string> helpTeam_;  // help request -> team
  std::vector<std::pair<std::string, std::string>> helpResponses_;  // (team, responding user)
  std::map<std::string, ordered_json> inventory_;
  std::map<std::string, ordered_json> rewards_;
  std::map<std::string, std::string> rewardOwner_;  // reward -> user
  std::set<std::string> claimedRewards_;

  void Teams(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
             const LoopbackAccount& me, const std::string& path, const std::string& body);
  void Rank(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
            const LoopbackAccount& me, const std::string& path);
  void Tournaments(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                   const LoopbackAccount& me, const std::string& path);
  void Members(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
               const LoopbackAccount& me, const std::string& path);
  void Participation(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                     const LoopbackAccount& me, const std::string& path);
  void Help(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
            const LoopbackAccount& me, const std::string& path);
  void Rooms(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
             const LoopbackAccount& me, const std::string& path);
  void Messages(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                const LoopbackAccount& me, const std::string& path, const std::string& body);

  void Load();
  void Reload();
  void KeepTeam(const Team& team);
  void KeepRoom(const std::string& roomId);
  void KeepParticipation(const std::string& id);
  void KeepHelpRequest(const std::string& id);
  void KeepItem(const std::string& id);
  void KeepReward(const std::string& id);
  void DropTeam(const std::string& teamId);
  void Leave(Team& team, const std::string& userId);

  Team* TeamOf(const std::string& userId);
  Member* MemberOf(Team& team, const std::string& userId);
  static bool Leads(const Member* member);
  ordered_json TeamJson(const Team& team) const;
  Team& NewTeam(const ordered_json& request, const LoopbackAccount& owner);
  void Join(Team& team, const LoopbackAccount& user, const std::string& role);
  ordered_json EventDates(const ordered_json& tournament, int weekOffset) const;
};

}  // namespace loopback
