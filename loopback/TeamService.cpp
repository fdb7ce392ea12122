#include "loopback/TeamService.h"

#include <algorithm>

#include "api/Guid.h"
#include "loopback/NumberRanges.h"

namespace loopback {
namespace {

std::string NewId() { return api::Guid::NewGuid().ToString(); }


}  // namespace

TeamService::TeamService(LoopbackStore& store, CallerCheck caller) : caller_(std::move(caller)), book_(store) {
  Load();
  if (!tournaments_.empty()) return;
  // Two standing tournaments of the game: a battle and a treasure hunt, running every day.
  auto tournament = [](const char* type, const char* name, const char* level) {
    ordered_json days = Weekdays();
    return ordered_json{{"type", type}, {"region", "WORLD_WIDE"}, {"status", "ACTIVE"}, {"level", level},
                        {"initStrategy", "IMMEDIATELY"}, {"matchType", "TEAM_BASED"},
                        {"scoreSubmissionType", "INCREMENT"}, {"id", NewId()}, {"createdAt", "2026-01-01T00:00:00Z"},
                        {"updatedAt", "2026-01-01T00:00:00Z"}, {"gameId", "00000000-0000-0000-0000-000000000042"},
                        {"name", name}, {"groupThreshold", 5}, {"description", std::string(name) + " of the week"},
                        {"dateRange", {{"startDate", "2026-01-01T00:00:00Z"}, {"endDate", "2027-01-01T00:00:00Z"},
                                       {"remainingTime", 86400}, {"currentUtcTime", "2026-06-01T00:00:00Z"}}},
                        {"minMemberLevel", 1}, {"minMemberCount", 1}, {"treasureMilestones", {10, 50, 100}},
                        {"eventDays", days}, {"eventDuration", 24}, {"topTeamCount", 10}, {"topContributorCount", 3}};
  };
  tournaments_.push_back(tournament("BATTLE", "Team battle", "NORMAL"));
  tournaments_.push_back(tournament("TREASURE", "Treasure hunt", "HARD"));
  for (const auto& t : tournaments_) book_.Keep("team-tournament", t["id"], t);
}

void TeamService::Load() {
  book_.Each("team-tournament", [&](RecordBook::Row& row) { tournaments_.push_back(std::move(row.Body)); });
  book_.Each("team", [&](RecordBook::Row& row) {
    Team team;
    team.Record = row.Body["record"];
    team.RoomId = row.Body["roomId"];
    team.Claimed = row.Body["claimed"];
    for (const auto& m : row.Body["members"])
      team.Members.push_back({m["memberId"], m["userId"], m["userName"], m["role"], m["level"]});
    teams_[row.Id] = std::move(team);
  });
  book_.Each("team-room", [&](RecordBook::Row& row) {
    Room& room = rooms_[row.Id];
    room.Record = row.Body["record"];
    for (auto& m : row.Body["members"]) room.Members.push_back(std::move(m));
    room.Messages = book_.Under("team-message", row.Id);
  });
  book_.Each("team-entry", [&](RecordBook::Row& row) { entries_.insert({row.Body["tournament"], row.Parent}); });
  book_.Each("team-participation", [&](RecordBook::Row& row) {
    participations_[row.Id] = std::move(row.Body);
    participationTeam_[row.Id] = row.Parent;
  });
  book_.Each("team-help-request", [&](RecordBook::Row& row) {
    helpRequests_[row.Id] = std::move(row.Body);
    helpTeam_[row.Id] = row.Parent;
  });
  book_.Each("team-help-response",
             [&](RecordBook::Row& row) { helpResponses_.emplace_back(row.Parent, row.Account); });
  book_.Each("team-help-item", [&](RecordBook::Row& row) { inventory_[row.Id] = std::move(row.Body); });
  book_.Each("team-reward", [&](RecordBook::Row& row) {
    rewards_[row.Id] = row.Body["reward"];
    rewardOwner_[row.Id] = row.Account;
    if (row.Body["claimed"].get<bool>()) claimedRewards_.insert(row.Id);
  });
}

void TeamService::KeepTeam(const Team& team) {
  ordered_json members = ordered_json::array();
  for (const auto& m : team.Members)
    members.push_back({{"memberId", m.MemberId}, {"userId", m.UserId}, {"userName", m.UserName}, {"role", m.Role},
                       {"level", m.Level}});
  book_.Keep("team", team.Record["id"],
             {{"record", team.Record}, {"members", members}, {"roomId", team.RoomId}, {"claimed", team.Claimed}});
}

void TeamService::KeepRoom(const std::string& roomId) {
  const Room& room = rooms_[roomId];
  book_.Keep("team-room", roomId, {{"record", room.Record}, {"members", room.Members}}, "", room.Record["tenantId"]);
}

void TeamService::KeepParticipation(const std::string& id) {
  const ordered_json& p = participations_[id];
  book_.Keep("team-participation", id, p, p["userId"], participationTeam_[id]);
}

void TeamService::KeepHelpRequest(const std::string& id) {
  const ordered_json& request = helpRequests_[id];
  book_.Keep("team-help-request", id, request, request["userId"], helpTeam_[id]);
}

void TeamService::KeepItem(const std::string& id) {
  const ordered_json& item = inventory_[id];
  book_.Keep("team-help-item", id, item, item["userId"], item["teamId"]);
}

void TeamService::KeepReward(const std::string& id) {
  book_.Keep("team-reward", id, {{"reward", rewards_[id]}, {"claimed", claimedRewards_.count(id) > 0}}, rewardOwner_[id],
             rewards_[id]["tournamentId"]);
}

void TeamService::Leave(Team& team, const std::string& userId) {
  auto& members = team.Members;
  const bool wasLeader = MemberOf(team, userId)->Role == "LEADER";
  members.erase(std::remove_if(members.begin(), members.end(), [&](const Member& m) { return m.UserId == userId; }),
                members.end());
  auto& roomMembers = rooms_[team.RoomId].Members;
  roomMembers.erase(std::remove_if(roomMembers.begin(), roomMembers.end(),
                                   [&](const ordered_json& m) { return m["userId"] == userId; }),
                    roomMembers.end());
  if (members.empty()) return DropTeam(team.Record["id"].get<std::string>());
  if (wasLeader) members.front().Role = "LEADER";
  KeepTeam(team);
  KeepRoom(team.RoomId);
}

void TeamService::Forget(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  try {
    auto change = book_.Change();
    if (Team* team = TeamOf(accountId)) Leave(*team, accountId);
    auto eraseOf = [&](std::map<std::string, ordered_json>& records, const char* kind, auto&& belongs) {
      for (auto it = records.begin(); it != records.end();)
        it = belongs(it->first, it->second) ? records.erase(it) : std::next(it);
      book_.DropOf(kind, accountId);
    };
    auto byUser = [&](const std::string&, const ordered_json& r) { return r["userId"] == accountId; };
    eraseOf(participations_, "team-participation", byUser);
    eraseOf(helpRequests_, "team-help-request", byUser);
    eraseOf(inventory_, "team-help-item", byUser);
    eraseOf(rewards_, "team-reward", [&](const std::string& id, const ordered_json&) { return rewardOwner_[id] == accountId; });
    helpResponses_.erase(std::remove_if(helpResponses_.begin(), helpResponses_.end(),
                                        [&](const auto& response) { return response.second == accountId; }),
                         helpResponses_.end());
    book_.DropOf("team-help-response", accountId);
    for (auto& [id, room] : rooms_)
      room.Messages.erase(std::remove_if(room.Messages.begin(), room.Messages.end(),
                                         [&](const ordered_json& m) { return m["senderId"] == accountId; }),
                          room.Messages.end());
    book_.DropOf("team-message", accountId);
    change.Commit();
  } catch (...) {
    Reload();
    throw;
  }
}

void TeamService::DropTeam(const std::string& teamId) {
  const std::string roomId = teams_[teamId].RoomId;
  rooms_.erase(roomId);
  teams_.erase(teamId);
  book_.Drop("team", teamId);
  book_.Drop("team-room", roomId);
  book_.DropUnder("team-message", roomId);
}

bool TeamService::Serve(const httplib::Request& req, httplib::Response& res, const std::string& path,
                        const std::string& body) {
  std::optional<std::vector<std::string>> s;
  enum { kTeam, kRoom, kMessage } area;
  if ((s = Segments(path, "/v1/team/"))) area = kTeam;
  else if ((s = Segments(path, "/v1/rooms/"))) area = kRoom;
  else if ((s = Segments(path, "/v1/messages/"))) area = kMessage;
  else return false;
  std::optional<LoopbackAccount> me = caller_(req, res, path);
  if (!me) return true;
  std::lock_guard lock(mutex_);
  const std::string& first = (*s)[0];
  try {
    // A change's rows (a join writes the team and its room) are kept together or not at all.
    auto change = book_.Change();
    if (area == kRoom) Rooms(req, res, *s, *me, path);
    else if (area == kMessage) Messages(req, res, *s, *me, path, body);
    else if (first == "rank") Rank(req, res, *s, *me, path);
    else if (first == "tournaments") Tournaments(req, res, *s, *me, path);
    else if (first == "members") Members(req, res, *s, *me, path);
    else if (first == "participation") Participation(req, res, *s, *me, path);
    else if (first == "help") Help(req, res, *s, *me, path);
    else Teams(req, res, *s, *me, path, body);
    change.Commit();
  } catch (...) {
    Reload();  // what was changed in memory goes back to what the store kept
    throw;
  }
  return true;
}

void TeamService::Reload() {
  teams_.clear();
  rooms_.clear();
  tournaments_.clear();
  entries_.clear();
  participations_.clear();
  participationTeam_.clear();
  helpRequests_.clear();
  helpTeam_.clear();
  helpResponses_.clear();
  inventory_.clear();
  rewards_.clear();
  rewardOwner_.clear();
  claimedRewards_.clear();
  Load();
}

TeamService::Team* TeamService::TeamOf(const std::string& userId) {
  for (auto& [id, team] : teams_)
    if (MemberOf(team, userId)) return &team;
  return nullptr;
}

TeamService::Member* TeamService::MemberOf(Team& team, const std::string& userId) {
  for (auto& m : team.Members)
    if (m.UserId == userId) return &m;
  return nullptr;
}

bool TeamService::Leads(const Member* member) {
  return member && (member->Role == "LEADER" || member->Role == "CO_LEADER");
}

ordered_json TeamService::TeamJson(const Team& team) const {
  ordered_json json = team.Record;
  json["memberCount"] = team.Members.size();
  return json;
}

TeamService::Team& TeamService::NewTeam(const ordered_json& request, const LoopbackAccount& owner) {
  Team team;
  const std::string id = NewId();
  team.RoomId = NewId();
  team.Record = {{"type", request["type"]}, {"region", request.value("region", "WORLD_WIDE")}, {"id", id},
                 {"name", request["name"]}, {"code", "T" + id.substr(0, 6)}, {"description", request["description"]},
                 {"avatarUrl", request["avatarUrl"]}, {"totalScore", 0}, {"requiredLevel", request["requiredLevel"]},
                 {"ownerUserId", owner.Id}, {"roomId", team.RoomId}};
  Room room;
  room.Record = {{"type", "GROUP"}, {"id", team.RoomId}, {"createdAt", Now()}, {"tenantId", id},
                 {"name", request["name"]}, {"photoUrl", request["avatarUrl"]}};
  rooms_[team.RoomId] = std::move(room);
  Team& stored = teams_[id] = std::move(team);
  Join(stored, owner, "LEADER");
  return stored;
}

void TeamService::Join(Team& team, const LoopbackAccount& user, const std::string& role) {
  team.Members.push_back({NewId(), user.Id, user.Username, role, 1});
  rooms_[team.RoomId].Members.push_back(
      {{"role", role == "LEADER" ? "ADMIN" : "MEMBER"}, {"userId", user.Id}, {"joinedAt", Now()}});
  KeepTeam(team);
  KeepRoom(team.RoomId);
}

void TeamService::Teams(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                        const LoopbackAccount& me, const std::string& path, const std::string& body) {
  auto listOf = [&](auto&& keep, size_t skip, size_t limit) {
    std::vector<const Team*> found;
    for (const auto& [id, team] : teams_)
      if (keep(team)) found.push_back(&team);
    std::stable_sort(found.begin(), found.end(), [](const Team* a, const Team* b) {
      return a->Record["totalScore"].get<long long>() > b->Record["totalScore"].get<long long>();
    });
    ordered_json list = ordered_json::array();
    for (size_t i = skip; i < found.size() && i < skip + limit; ++i) list.push_back(TeamJson(*found[i]));
    return list.dump();
  };
  auto inRegion = [&](const Team& team) {
    return !req.has_param("region") || team.Record["region"] == req.get_param_value("region");
  };
  if (s.size() == 1 && s[0] == "create" && req.method == "POST") {
    auto request = ParseBody(body);
    if (!request || !request->is_object() || !HasText(*request, "name") || !HasText(*request, "description") ||
        !HasText(*request, "avatarUrl") || !request->contains("requiredLevel") || !(*request)["requiredLevel"].is_number_integer())
      return Refuse(res, 400, "name, description, avatarUrl, type and requiredLevel are required", path);
    const std::string type = request->value("type", "");
    if (type != "PUBLIC" && type != "PRIVATE") return Refuse(res, 400, "Unknown team type", path);
    if (request->contains("region") && !KnownRegion(request->value("region", "")))
      return Refuse(res, 400, "Unknown region", path);
    if ((*request)["name"].get<std::string>().empty()) return Refuse(res, 400, "A team needs a name", path);
    if (TeamOf(me.Id)) return Refuse(res, 409, "Already a member of a team", path);
    for (const auto& [id, team] : teams_)
      if (team.Record["name"] == (*request)["name"]) return Refuse(res, 409, "A team of that name exists", path);
    return Json(res, 200, TeamJson(NewTeam(*request, me)).dump());
  }
  if (req.method != "GET" && !(s.size() == 2 && s[1] == "update" && req.method == "PUT"))
    return Refuse(res, 405, "Not supported", path);
  if (s.size() == 1 && s[0] == "random") {
    auto count = IntegerParam(req, "count");
    if (!count || !kListCounts.Holds(*count)) return Refuse(res, 400, kListCounts.Rule("count"), path);
    return Json(res, 200, listOf(inRegion, 0, static_cast<size_t>(*count)));
  }
  if (s.size() == 1 && s[0] == "top") {
    auto page = IntegerParam(req, "page"), size = IntegerParam(req, "size");
    if (!page || !kPages.Holds(*page)) return Refuse(res, 400, kPages.Rule("page"), path);
    if (!size || !kListSizes.Holds(*size)) return Refuse(res, 400, kListSizes.Rule("size"), path);
    return Json(res, 200, listOf(inRegion, static_cast<size_t>(*page * *size), static_cast<size_t>(*size)));
  }
  if (s.size() == 1 && s[0] == "search") {
    if (!req.has_param("query")) return Refuse(res, 400, "query is required", path);
    const std::string query = Lower(req.get_param_value("query"));
    return Json(res, 200, listOf([&](const Team& team) {
                  return Lower(team.Record["name"].get<std::string>()).find(query) != std::string::npos ||
                         Lower(team.Record["code"].get<std::string>()) == query;
                }, 0, teams_.size()));
  }
  auto id = s.size() == 2 ? GuidText(s[0]) : std::nullopt;
  if (!id || (s[1] != "info" && s[1] != "update")) return Refuse(res, 404, "No such operation", path);
  auto it = teams_.find(*id);
  if (it == teams_.end()) return Refuse(res, 404, "No such team", path);
  if (s[1] == "info") return Json(res, 200, TeamJson(it->second).dump());
  auto update = ParseBody(body);
  if (!update || !update->is_object() || !HasText(*update, "description"))
    return Refuse(res, 400, "description is required", path);
  if (update->contains("type") && update->value("type", "") != "PUBLIC" && update->value("type", "") != "PRIVATE")
    return Refuse(res, 400, "Unknown team type", path);
  if (update->contains("requiredLevel") && !(*update)["requiredLevel"].is_number_integer())
    return Refuse(res, 400, "requiredLevel must be a number", path);
  if (!Leads(MemberOf(it->second, me.Id))) return Refuse(res, 403, "Only the team's leaders may change it", path);
  auto& record = it->second.Record;
  record["description"] = (*update)["description"];
  if (update->contains("type")) record["type"] = (*update)["type"];
  if (update->contains("requiredLevel")) record["requiredLevel"] = (*update)["requiredLevel"];
  KeepTeam(it->second);
  Json(res, 200, TeamJson(it->second).dump());
}

void TeamService::Rank(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                       const LoopbackAccount& me, const std::string& path) {
  auto id = s.size() >= 2 ? GuidText(s[1]) : std::nullopt;
  const bool claim = s.size() == 3 && s[2] == "claim" && req.method == "POST";
  if (!id || (!claim && (s.size() != 2 || req.method != "GET"))) return Refuse(res, 404, "No such operation", path);
  auto it = teams_.find(*id);
  if (it == teams_.end()) return Refuse(res, 404, "No such team", path);
  Team& team = it->second;
  const int members = static_cast<int>(team.Members.size());
  auto goal = [](const char* type, int target, int current, int coins, int order) {
    return ordered_json{{"type", type}, {"targetValue", target}, {"currentValue", current},
                        {"isCompleted", current >= target}, {"rewardCoins", coins}, {"order", order}};
  };
  const ordered_json lastWeek{{"weekKey", "2026-W22"}, {"totalStars", members * 10},
                              {"goals", ordered_json::array({goal("WEEKLY_MEMBER_COUNT", 1, members, 100, 1), goal("WEEKLY_HELPS", 5, 0, 50, 2)})}};
  if (claim) {
    if (!MemberOf(team, me.Id)) return Refuse(res, 403, "Not a member of the team", path);
    if (team.Claimed) return Refuse(res, 409, "Last week's reward is claimed", path);
    team.Claimed = true;
    KeepTeam(team);
    int coins = 0;
    for (const auto& g : lastWeek["goals"])
      if (g["isCompleted"].get<bool>()) coins += g["rewardCoins"].get<int>();
    return Json(res, 200, ordered_json{{"totalCoins", coins}, {"success", true}}.dump());
  }
  ordered_json info{{"currentWeek", {{"weekKey", "2026-W23"}, {"totalStars", team.Record["totalScore"]},
                                     {"goals", ordered_json::array({goal("WEEKLY_LEVELS", 20, 0, 80, 1)})}}},
                    {"lastWeek", lastWeek},
                    {"canClaimLastWeek", !team.Claimed}};
  Json(res, 200, info.dump());
}

ordered_json TeamService::EventDates(const ordered_json& tournament, int dayOffset) const {
  const int day = (2 + dayOffset + 7) % 7;  // the back end's clock stands on a Wednesday
  ordered_json range = tournament["dateRange"];
  range["remainingTime"] = dayOffset == 0 ? 43200 : dayOffset > 0 ? 129600 : 0;
  return ordered_json{{"dayOfWeek", Weekdays()[day]}, {"dateRange", range}};
}

void TeamService::Tournaments(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                              const LoopbackAccount& me, const std::string& path) {
  auto tournament = [&](const std::string& text) -> const ordered_json* {
    auto id = GuidText(text);
    for (const auto& t : tournaments_)
      if (id && t["id"] == *id) return &t;
    return nullptr;
  };
  if (s.size() >= 2 && s[1] == "rewards") {  // tournaments/rewards[/claim/{id}]
    if (s.size() == 2 && req.method == "GET") {
      ordered_json list = ordered_json::array();
      for (const auto& [id, reward] : rewards_)
        if (rewardOwner_[id] == me.Id && !claimedRewards_.count(id)) list.push_back(reward);
      return Json(res, 200, list.dump());
    }
    auto id = s.size() == 4 && s[2] == "claim" && req.method == "POST" ? GuidText(s[3]) : std::nullopt;
    if (!id) return Refuse(res, 404, "No such operation", path);
    if (!rewards_.count(*id) || rewardOwner_[*id] != me.Id) return Refuse(res, 404, "No such reward", path);
    if (!claimedRewards_.insert(*id).second) return Refuse(res, 409, "The reward is claimed", path);
    KeepReward(*id);
    return Json(res, 200, "{}");
  }
  if (s.size() == 1 && req.method == "GET") {
    ordered_json list = ordered_json::array();
    for (const auto& t : tournaments_) list.push_back(t);
    return Json(res, 200, list.dump());
  }
  if (s.size() < 3) return Refuse(res, 404, "No such operation", path);
  const std::string& verb = s[1];
  if (verb == "team-active-tournaments" && s.size() == 3 && req.method == "GET") {
    auto team = GuidText(s[2]);
    if (!team || !teams_.count(*team)) return Refuse(res, 404, "No such team", path);
    ordered_json list = ordered_json::array();
    for (const auto& t : tournaments_)
      if (entries_.count({t["id"].get<std::string>(), *team})) list.push_back(t);
    return Json(res, 200, list.dump());
  }
  const ordered_json* t = tournament(s[2]);
  if (!t) return Refuse(res, 404, "No such tournament", path);
  const std::string tid = (*t)["id"];
  if (s.size() == 3 && req.method == "GET") {
    if (verb == "active-event") return Json(res, 200, EventDates(*t, 0).dump());
    if (verb == "next-event") return Json(res, 200, EventDates(*t, 1).dump());
    if (verb == "previous-event") return Json(res, 200, EventDates(*t, -1).dump());
  }
  if (s.size() != 4) return Refuse(res, 404, "No such operation", path);
  if ((verb == "join" || verb == "leave") && req.method == "GET") {
    auto team = GuidText(s[3]);
    if (!team || !teams_.count(*team)) return Refuse(res, 404, "No such team", path);
    if (!Leads(MemberOf(teams_[*team], me.Id))) return Refuse(res, 403, "Only the team's leaders may do this", path);
    if (verb == "join" && !entries_.insert({tid, *team}).second) return Refuse(res, 409, "The team takes part already", path);
    if (verb == "leave" && !entries_.erase({tid, *team})) return Refuse(res, 404, "The team does not take part", path);
    if (verb == "join") book_.Keep("team-entry", tid + "/" + *team, {{"tournament", tid}}, "", *team);
    else book_.Drop("team-entry", tid + "/" + *team);
    return Json(res, 200, "{}");
  }
  if (verb == "submit-score" && req.method == "POST") {
    auto member = GuidText(s[3]);
    auto score = IntegerParam(req, "score");
    if (!member || !score) return Refuse(res, 400, "score must be a number", path);
    if (!kScores.Holds(*score)) return Refuse(res, 400, kScores.Rule("score"), path);
    for (auto& [id, team] : teams_)
      for (const auto& m : team.Members) {
        if (m.MemberId != *member) continue;
        if (m.UserId != me.Id) return Refuse(res, 403, "A member submits only its own score", path);
        if (!entries_.count({tid, id})) return Refuse(res, 409, "The team does not take part", path);
        const auto total = CheckedSum(team.Record["totalScore"].get<long long>(), *score, kScores);
        if (!total) return Refuse(res, 400, kScores.Rule("The team's total score"), path);
        team.Record["totalScore"] = *total;
        bool rewarded = false;
        for (const auto& [rid, reward] : rewards_)
          rewarded = rewarded || (reward["tournamentId"] == tid && rewardOwner_[rid] == me.Id);
        if (!rewarded && *score > 0) {
          const std::string rid = NewId();
          rewards_[rid] = {{"rewardType", (*t)["type"] == "BATTLE" ? "BATTLE_NORMAL_TEAM_REWARD" : "TREASURE_MILESTONE_1"},
                           {"rewardId", rid}, {"tournamentId", tid}, {"teamId", id}, {"matchId", NewId()}};
          rewardOwner_[rid] = me.Id;
          KeepReward(rid);
        }
        KeepTeam(team);
        return Json(res, 200, "{}");
      }
    return Refuse(res, 404, "No such member", path);
  }
  Refuse(res, 404, "No such operation", path);
}

void TeamService::Members(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                          const LoopbackAccount& me, const std::string& path) {
  auto id = s.size() == 3 ? GuidText(s[1]) : std::nullopt;
  if (id && s[2] == "list" && req.method == "GET") {
    auto it = teams_.find(*id);
    if (it == teams_.end()) return Refuse(res, 404, "No such team", path);
    ordered_json list = ordered_json::array();
    for (const auto& m : it->second.Members)
      list.push_back({{"role", m.Role}, {"memberId", m.MemberId}, {"userId", m.UserId}, {"userName", m.UserName},
                      {"userLevel", m.Level}});
    return Json(res, 200, list.dump());
  }
  if (!id || s[2] != "role" || req.method != "POST") return Refuse(res, 404, "No such operation", path);
  const std::string role = req.get_param_value("role");
  if (role != "LEADER" && role != "CO_LEADER" && role != "MEMBER") return Refuse(res, 400, "Unknown role", path);
  for (auto& [tid, team] : teams_)
    for (auto& m : team.Members) {
      if (m.MemberId != *id) continue;
      Member* caller = MemberOf(team, me.Id);
      if (!caller || caller->Role != "LEADER") return Refuse(res, 403, "Only the team's leader changes roles", path);
      if (&m == caller) return Refuse(res, 409, "The leader hands the team over by naming another leader", path);
      if (role == "LEADER") caller->Role = "CO_LEADER";
      m.Role = role;
      KeepTeam(team);
      return Json(res, 200, "{}");
    }
  Refuse(res, 404, "No such member", path);
}

void TeamService::Participation(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                                const LoopbackAccount& me, const std::string& path) {
  if (req.method == "POST" && s.size() == 2 && s[1] == "leave") {
    Team* team = TeamOf(me.Id);
    if (!team) return Refuse(res, 404, "Not a member of a team", path);
    Leave(*team, me.Id);
    return Json(res, 200, "{}");
  }
  if (req.method == "POST" && s.size() == 2 && s[1] == "kick") {
    auto member = GuidText(req.get_param_value("memberId"));
    if (!member || !req.has_param("reason")) return Refuse(res, 400, "memberId and reason are required", path);
    for (auto& [tid, team] : teams_)
      for (auto it = team.Members.begin(); it != team.Members.end(); ++it) {
        if (it->MemberId != *member) continue;
        if (!Leads(MemberOf(team, me.Id))) return Refuse(res, 403, "Only the team's leaders may kick", path);
        if (it->Role == "LEADER" || it->UserId == me.Id) return Refuse(res, 409, "The leader cannot be kicked", path);
        const std::string user = it->UserId;
        team.Members.erase(it);
        auto& roomMembers = rooms_[team.RoomId].Members;
        roomMembers.erase(std::remove_if(roomMembers.begin(), roomMembers.end(),
                                         [&](const ordered_json& m) { return m["userId"] == user; }),
                          roomMembers.end());
        KeepTeam(team);
        KeepRoom(team.RoomId);
        return Json(res, 200, "{}");
      }
    return Refuse(res, 404, "No such member", path);
  }
  auto id = s.size() == 3 ? GuidText(s[1]) : std::nullopt;
  if (!id) return Refuse(res, 404, "No such operation", path);
  if (s[2] == "handle" && req.method == "POST") {
    const std::string status = req.get_param_value("status");
    static const std::set<std::string> kStatuses = {"PENDING", "APPROVED", "REJECTED", "BANNED", "LEFT", "CANCELED"};
    if (!kStatuses.count(status)) return Refuse(res, 400, "Unknown status", path);
    auto it = participations_.find(*id);
    if (it == participations_.end()) return Refuse(res, 404, "No such request", path);
    auto owner = teams_.find(participationTeam_[*id]);  // a team whose members all left is gone
    if (owner == teams_.end()) return Refuse(res, 404, "No such team", path);
    Team& team = owner->second;
    if (!Leads(MemberOf(team, me.Id))) return Refuse(res, 403, "Only the team's leaders handle requests", path);
    if (it->second["status"] != "PENDING") return Refuse(res, 409, "The request is handled", path);
    if (status == "APPROVED" && TeamOf(it->second["userId"]))
      return Refuse(res, 409, "The player joined another team", path);
    it->second["status"] = status;
    KeepParticipation(*id);
    if (status == "APPROVED") Join(team, LoopbackAccount{it->second["userId"], "player", "", ""}, "MEMBER");
    return Json(res, 200, it->second.dump());
  }
  auto team = teams_.find(*id);
  if (team == teams_.end()) return Refuse(res, 404, "No such team", path);
  if (s[2] == "requests" && req.method == "GET") {
    if (!Leads(MemberOf(team->second, me.Id))) return Refuse(res, 403, "Only the team's leaders see requests", path);
    ordered_json list = ordered_json::array();
    for (const auto& [pid, p] : participations_)
      if (participationTeam_[pid] == *id && p["status"] == "PENDING") list.push_back(p);
    return Json(res, 200, list.dump());
  }
  if (s[2] != "join" || req.method != "POST") return Refuse(res, 404, "No such operation", path);
  if (TeamOf(me.Id)) return Refuse(res, 409, "Already a member of a team", path);
  for (const auto& [pid, p] : participations_)
    if (participationTeam_[pid] == *id && p["userId"] == me.Id && p["status"] == "PENDING")
      return Refuse(res, 409, "A request is pending", path);
  const bool open = team->second.Record["type"] == "PUBLIC";
  const std::string pid = NewId();
  participations_[pid] = {{"status", open ? "APPROVED" : "PENDING"}, {"id", pid}, {"userId", me.Id}, {"createdAt", Now()}};
  participationTeam_[pid] = *id;
  KeepParticipation(pid);
  if (open) Join(team->second, me, "MEMBER");
  Json(res, 200, participations_[pid].dump());
}

void TeamService::Help(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                       const LoopbackAccount& me, const std::string& path) {
  if (s.size() >= 2 && s[1] == "inventory") {
    if (s.size() == 3 && s[2] == "list" && req.method == "GET") {
      ordered_json list = ordered_json::array();
      for (const auto& [id, item] : inventory_)
        if (item["userId"] == me.Id && item["status"] == "AVAILABLE") list.push_back(item);
      return Json(res, 200, list.dump());
    }
    auto id = s.size() == 4 && s[3] == "use" && req.method == "POST" ? GuidText(s[2]) : std::nullopt;
    if (!id) return Refuse(res, 404, "No such operation", path);
    auto it = inventory_.find(*id);
    if (it == inventory_.end() || it->second["userId"] != me.Id) return Refuse(res, 404, "No such item", path);
    if (it->second["status"] == "USED") return Refuse(res, 409, "The item is used", path);
    it->second["status"] = "USED";
    KeepItem(*id);
    return Json(res, 200, "{}");
  }
  if (s.size() == 2 && s[1] == "request" && req.method == "POST") {
    auto amount = IntegerParam(req, "amount");
    const std::string type = req.get_param_value("type");
    if (!amount || *amount < 1 || *amount > 10) return Refuse(res, 400, "amount must be from 1 to 10", path);
    if (type != "LIFE" && type != "BOOST") return Refuse(res, 400, "Unknown help type", path);
    Team* team = TeamOf(me.Id);
    if (!team) return Refuse(res, 404, "Not a member of a team", path);
    for (const auto& [id, r] : helpRequests_)
      if (r["userId"] == me.Id && r["type"] == type && r["status"] == "ACTIVE")
        return Refuse(res, 409, "A request of this type is active", path);
    const std::string id = NewId();
    helpRequests_[id] = {{"status", "ACTIVE"}, {"type", type}, {"id", id}, {"userId", me.Id}, {"createdAt", Now()},
                         {"cooldownAt", Now()}, {"amount", *amount}, {"received", 0}};
    helpTeam_[id] = team->Record["id"].get<std::string>();
    KeepHelpRequest(id);
    return Json(res, 200, "{}");
  }
  auto id = s.size() == 3 ? GuidText(s[1]) : std::nullopt;
  if (!id) return Refuse(res, 404, "No such operation", path);
  if (s[2] == "response" && req.method == "POST") {
    auto it = helpRequests_.find(*id);
    if (it == helpRequests_.end()) return Refuse(res, 404, "No such help request", path);
    ordered_json& request = it->second;
    auto owner = teams_.find(helpTeam_[*id]);
    if (owner == teams_.end()) return Refuse(res, 404, "No such team", path);
    Team& team = owner->second;
    if (!MemberOf(team, me.Id)) return Refuse(res, 403, "Only teammates help", path);
    if (request["userId"] == me.Id) return Refuse(res, 409, "A player does not help itself", path);
    if (request["status"] != "ACTIVE") return Refuse(res, 409, "The request is closed", path);
    request["received"] = request["received"].get<int>() + 1;
    if (request["received"] == request["amount"]) request["status"] = "COMPLETED";
    helpResponses_.emplace_back(helpTeam_[*id], me.Id);
    const std::string item = NewId();
    inventory_[item] = {{"type", request["type"]}, {"status", "AVAILABLE"}, {"id", item}, {"createdAt", Now()},
                        {"userId", request["userId"]}, {"teamId", helpTeam_[*id]},
                        {"gameId", "00000000-0000-0000-0000-000000000042"}};
    KeepHelpRequest(*id);
    book_.Keep("team-help-response", NewId(), ordered_json::object(), me.Id, helpTeam_[*id]);
    KeepItem(item);
    return Json(res, 200, "{}");
  }
  if (req.method != "GET" || !teams_.count(*id)) return Refuse(res, 404, req.method != "GET" ? "No such operation" : "No such team", path);
  if (s[2] == "requests") {
    ordered_json list = ordered_json::array();
    for (const auto& [rid, r] : helpRequests_)
      if (helpTeam_[rid] == *id && r["status"] == "ACTIVE") list.push_back(r);
    return Json(res, 200, list.dump());
  }
  if (s[2] != "count") return Refuse(res, 404, "No such operation", path);
  std::optional<std::string> user;
  if (req.has_param("userId") && !(user = GuidText(req.get_param_value("userId"))))
    return Refuse(res, 400, "userId must be a GUID", path);
  int count = 0;
  for (const auto& [team, responder] : helpResponses_) count += team == *id && (!user || responder == *user);
  Json(res, 200, std::to_string(count));
}

void TeamService::Rooms(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                        const LoopbackAccount& me, const std::string& path) {
  auto id = s.size() == 2 && req.method == "GET" ? GuidText(s[0]) : std::nullopt;
  if (!id || (s[1] != "room" && s[1] != "members")) return Refuse(res, 404, "No such operation", path);
  auto it = rooms_.find(*id);
  if (it == rooms_.end()) return Refuse(res, 404, "No such room", path);
  const auto& members = it->second.Members;
  if (std::none_of(members.begin(), members.end(), [&](const ordered_json& m) { return m["userId"] == me.Id; }))
    return Refuse(res, 403, "Not a member of the room", path);
  if (s[1] == "members") return Json(res, 200, ordered_json(members).dump());
  const auto& r = it->second.Record;
  Json(res, 200, ordered_json{{"type", r["type"]}, {"id", r["id"]}, {"name", r["name"]}, {"photoUrl", r["photoUrl"]},
                              {"createdAt", r["createdAt"]}}.dump());
}

void TeamService::Messages(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s,
                           const LoopbackAccount& me, const std::string& path, const std::string& body) {
  auto id = s.size() == 2 ? GuidText(s[0]) : std::nullopt;
  const bool send = id && s[1] == "send" && req.method == "POST";
  if (!send && !(id && s[1] == "get-messages" && req.method == "GET")) return Refuse(res, 404, "No such operation", path);
  auto it = rooms_.find(*id);
  if (it == rooms_.end()) return Refuse(res, 404, "No such room", path);
  Room& room = it->second;
  if (std::none_of(room.Members.begin(), room.Members.end(), [&](const ordered_json& m) { return m["userId"] == me.Id; }))
    return Refuse(res, 403, "Not a member of the room", path);
  if (!send) {
    ordered_json list = ordered_json::array();
    for (const auto& m : room.Messages) {
      ordered_json dto{{"type", m["type"]}, {"id", m["id"]}, {"senderId", m["senderId"]}, {"content", m["content"]},
                       {"createdAt", m["createdAt"]}};
      list.push_back(dto);
    }
    return Json(res, 200, list.dump());
  }
  auto request = ParseBody(body);
  if (!request || !request->is_object() || !HasText(*request, "content")) return Refuse(res, 400, "content is required", path);
  const std::string content = (*request)["content"];
  if (content.empty() || content.size() > 1000) return Refuse(res, 400, "content must hold 1 to 1000 characters", path);
  ordered_json message{{"type", "TEXT"}, {"id", NewId()}, {"createdAt", Now()}, {"senderId", me.Id}, {"content", content}};
  room.Messages.push_back(message);
  book_.Keep("team-message", message["id"], message, me.Id, *id);
  ordered_json answer{{"type", "TEXT"}, {"id", message["id"]}, {"createdAt", message["createdAt"]}, {"room", room.Record},
                      {"senderId", me.Id}, {"content", content}};
  Json(res, 200, answer.dump());
}

}  // namespace loopback
