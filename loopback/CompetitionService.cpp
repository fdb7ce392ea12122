/*
 * Answers the tournament, leaderboard and ranking requests of the loopback server from memory,
 * with a RecordBook keeping the same data as rows. Construction loads the rows, or creates a
 * starting set when there are no tournaments. Serve claims a path, identifies the caller, takes
 * the lock, opens a change and passes the request to Tournament or Leaderboard. These alter the
 * maps first and then keep the rows, so an exception makes Serve rebuild memory from the store. A
 * player belongs to a match and a match to a tournament, and that chain is how a player's
 * tournament is found.
 */
#include "loopback/CompetitionService.h"

#include <algorithm>
#include <tuple>

#include "api/Guid.h"
#include "loopback/NumberRanges.h"

namespace loopback {
namespace {


// The dates and the remaining time are constants; the current time is read when the object is
// built. In a kept tournament or match it therefore stays at the moment of creation.
ordered_json Range() {
  return {{"startDate", "2026-06-01T00:00:00Z"}, {"endDate", "2026-06-08T00:00:00Z"}, {"remainingTime", 3600},
          {"currentUtcTime", Now()}};
}

// The row form of an account, with the device and advertising ids in full; answers go through
// UserJson instead. AccountFrom reads the same four keys back by position, so the two must change
// together and each key must be present.
ordered_json AccountJson(const LoopbackAccount& a) {
  return {{"id", a.Id}, {"username", a.Username}, {"deviceId", a.DeviceId}, {"vendorAdId", a.VendorAdId}};
}

LoopbackAccount AccountFrom(const ordered_json& a) { return {a["id"], a["username"], a["deviceId"], a["vendorAdId"]}; }

}  // namespace

CompetitionService::CompetitionService(LoopbackStore& store, CallerCheck caller)
    : caller_(std::move(caller)), book_(store) {
  Load();
  // Rows from an earlier run are used as they are. Seeding again would add new tournaments with
  // new ids beside those that players and matches already refer to.
  if (!tournaments_.empty()) return;
  ordered_json days = {"MONDAY", "WEDNESDAY", "FRIDAY"};
  // The two seeded tournaments differ in how scores are submitted: this one adds each submission
  // to the total, the next replaces it.
  tournaments_.push_back({{"region", "WORLD_WIDE"}, {"matchType", "SCORE_THRESHOLD"}, {"scoreSubmissionType", "INCREMENT"},
                          {"id", api::Guid::NewGuid().ToString()}, {"name", "Weekly cup"}, {"eventDays", days},
                          {"eventDuration", 24}, {"matchDuration", 60}, {"dateRange", Range()}});
  // The explicit array keeps the single day a list, however braces around one string would
  // otherwise be read.
  tournaments_.push_back({{"region", "EMEA"}, {"matchType", "TIME_BASED"}, {"scoreSubmissionType", "REPLACE"},
                          {"id", api::Guid::NewGuid().ToString()}, {"name", "Evening sprint"},
                          {"eventDays", ordered_json::array({"SUNDAY"})}, {"eventDuration", 2}, {"matchDuration", 15}, {"dateRange", Range()}});
  // Two regions by two types make four boards. The monthly ones alone get a period, which is what
  // the period filter in Leaderboard looks at.
  for (const char* region : {"WORLD_WIDE", "DE"})
    for (const char* type : {"ALL_TIME", "MONTHLY"}) {
      ordered_json board{{"type", type}, {"region", region}, {"id", api::Guid::NewGuid().ToString()},
                         {"name", std::string(region) + " " + type}};
      if (std::string(type) == "MONTHLY") board["period"] = "2026-06";
      leaderboards_.push_back(board);
    }
  // The random ids are kept at once, so that a later Load finds the same tournaments and boards.
  for (const auto& t : tournaments_) book_.Keep("tournament", t["id"], t);
  for (const auto& b : leaderboards_) book_.Keep("leaderboard", b["id"], b);
}

// Appends to the two lists and fills the maps, so the containers must be empty beforehand. Bodies
// are moved out of the rows where the whole JSON is kept.
void CompetitionService::Load() {
  book_.Each("tournament", [&](RecordBook::Row& row) { tournaments_.push_back(std::move(row.Body)); });
  book_.Each("leaderboard", [&](RecordBook::Row& row) { leaderboards_.push_back(std::move(row.Body)); });
  // A match row's parent is its tournament; a player row's parent, below, is its match. Neither
  // link is in the body, so the parent column is its sole record.
  book_.Each("match", [&](RecordBook::Row& row) {
    matches_[row.Id] = std::move(row.Body);
    matchOf_[row.Id] = row.Parent;
  });
  book_.Each("tournament-player", [&](RecordBook::Row& row) {
    const ordered_json& p = row.Body;
    players_[row.Id] = {row.Id, row.Parent, p["status"], AccountFrom(p["account"]), p["score"], p["createdAt"],
                        p["updatedAt"]};
  });
  // Keyed by account id: an account has one score over all regions, not one for each.
  book_.Each("leaderboard-score", [&](RecordBook::Row& row) {
    scores_[row.Id] = {AccountFrom(row.Body["account"]), row.Body["region"], row.Body["value"]};
  });
}

// Clearing comes first because Load appends; without it the tournaments and boards would be listed
// twice. Serve calls this with the lock still held. Pointers into the maps do not survive it.
void CompetitionService::Reload() {
  tournaments_.clear();
  leaderboards_.clear();
  matches_.clear();
  matchOf_.clear();
  players_.clear();
  scores_.clear();
  Load();
}

// Removes an account's players and score from memory and store alike. The rows are found by the
// owner that KeepPlayer and KeepScore file them under; matches are kept without an owner and so
// remain for the other players.
void CompetitionService::Forget(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  for (auto it = players_.begin(); it != players_.end();)
    it = it->second.Account.Id == accountId ? players_.erase(it) : std::next(it);
  scores_.erase(accountId);
  book_.DropOf("tournament-player", accountId);
  book_.DropOf("leaderboard-score", accountId);
}

// The owner lets Forget drop the row and the parent lets Load restore the match link. Call it
// after each change to a player, or a reload brings back the old state.
void CompetitionService::KeepPlayer(const Player& p) {
  book_.Keep("tournament-player", p.Id,
             {{"status", p.Status}, {"account", AccountJson(p.Account)}, {"score", p.Score}, {"createdAt", p.CreatedAt},
              {"updatedAt", p.UpdatedAt}},
             p.Account.Id, p.MatchId);
}

// The entry must already be set: the lookup would otherwise create an empty score and keep that.
void CompetitionService::KeepScore(const std::string& accountId) {
  const Score& score = scores_[accountId];
  book_.Keep("leaderboard-score", accountId,
             {{"account", AccountJson(score.Account)}, {"region", score.Region}, {"value", score.Value}}, accountId);
}

// True means the request was dealt with here, refusals included; false leaves the path to another
// service.
bool CompetitionService::Serve(const httplib::Request& req, httplib::Response& res, const std::string& path,
                               const std::string& body) {
  if (path == "/regions") {  // the tournament service's region list needs no caller
    if (req.method != "GET") return Refuse(res, 405, "Not supported", path), true;
    return Json(res, 200, ordered_json(Regions()).dump()), true;
  }
  // The slash is part of the prefix, so "/v1/tournamentsX" is not claimed. The leaderboard test
  // below is looser: "/v1/leaderboardsX" is claimed and then refused with 404 in Leaderboard.
  const bool tournament = path == "/v1/tournaments" || path.rfind("/v1/tournaments/", 0) == 0;
  const bool board = path.rfind("/v1/leaderboards", 0) == 0 || path.rfind("/v1/rankings/", 0) == 0 || path == "/v1/scores";
  if (!tournament && !board) return false;
  // The caller is checked before the lock is taken, so that check does not hold up other requests.
  // Without an account the request ends here; the check was given the response to fill.
  std::optional<LoopbackAccount> me = caller_(req, res, path);
  if (!me) return true;
  std::lock_guard lock(mutex_);
  try {
    // A change's rows (a join may open a match) are kept together or not at all.
    auto change = book_.Change();
    if (board) Leaderboard(req, res, path, *me, body);
    else Tournament(req, res, *Segments(path + "/", "/v1/tournaments/"), *me, path);
    // Inside the try block, so a failing commit also rolls memory back. By the time the handler
    // runs, the change object has been destroyed and Reload reads the store without it.
    change.Commit();
  } catch (...) {
    Reload();  // what was changed in memory goes back to what the store kept
    throw;
  }
  return true;
}

ordered_json CompetitionService::UserJson(const LoopbackAccount& user, const LoopbackAccount& me) const {
  // Only the caller sees its own device and advertising ids.
  const bool self = user.Id == me.Id;
  return {{"platform", "ANDROID"}, {"region", "WORLD_WIDE"}, {"id", user.Id}, {"username", user.Username},
          {"deviceId", self ? user.DeviceId : ""}, {"vendorAdId", self ? user.VendorAdId : ""},
          {"game", "00000000-0000-0000-0000-000000000042"},
          {"profile", {{"displayName", user.Username}, {"avatarIconUrl", ""}}}, {"gameData", ordered_json::object()}};
}

// Expects the player's match to exist: at() throws otherwise, and Serve then reloads and passes
// the error on.
ordered_json CompetitionService::PlayerJson(const Player& player, const LoopbackAccount& me) const {
  return {{"status", player.Status}, {"id", player.Id}, {"score", player.Score}, {"user", UserJson(player.Account, me)},
          {"match", matches_.at(player.MatchId)}};
}

// Follows player to match to tournament. Join refuses a second active player, so the first hit is
// enough. The pointer refers into players_ and holds until that entry is erased or the maps are
// reloaded.
CompetitionService::Player* CompetitionService::ActivePlayer(const std::string& tournament, const std::string& account) {
  for (auto& [id, p] : players_)
    if (p.Account.Id == account && p.Status == "ACTIVE" && matchOf_[p.MatchId] == tournament) return &p;
  return nullptr;
}

// Gives the first unfinished match of the tournament, so a second player joins the one the first
// opened. A new match is created, linked and kept when there is none.
ordered_json CompetitionService::MatchFor(const std::string& tournament) {
  for (const auto& [id, match] : matches_)
    if (matchOf_[id] == tournament && match["status"] != "FINISHED") return match;
  const std::string id = api::Guid::NewGuid().ToString();
  // The number counts matches over all tournaments. With two present the new one is "Match 3",
  // because the right side is evaluated before matches_[id] adds its entry.
  matches_[id] = {{"status", "STARTED"}, {"id", id}, {"name", "Match " + std::to_string(matches_.size() + 1)},
                  {"dateRange", Range()}};
  matchOf_[id] = tournament;
  book_.Keep("match", id, matches_[id], "", tournament);
  return matches_[id];
}

void CompetitionService::Tournament(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& s0,
                                    const LoopbackAccount& me, const std::string& path) {
  std::vector<std::string> s(s0.begin(), s0.end() - 1);  // the closing "/" added by the caller
  // The bare list path leaves no segment once the closing one is gone. An empty one takes its
  // place, so that s[0] can be read and the list route below matches.
  if (s.empty()) s.push_back("");
  const bool get = req.method == "GET";
  if (s.size() == 1 && s[0].empty() && get) return Json(res, 200, ordered_json(tournaments_).dump());
  if (s.size() == 1 && s[0] == "mine" && get) {
    ordered_json list = ordered_json::array();
    for (const auto& t : tournaments_)
      if (ActivePlayer(t["id"], me.Id)) list.push_back(t);
    return Json(res, 200, list.dump());
  }
  if (s.size() == 1 && s[0] == "submit-score" && req.method == "POST") {
    auto player = GuidText(req.get_param_value("player"));
    auto score = IntegerParam(req, "score");
    if (!player || !score) return Refuse(res, 400, "player must be a GUID and score a number", path);
    // The submission is checked by itself first; the resulting total is checked again below, since
    // two allowed scores can add up to one that is not.
    if (!kScores.Holds(*score)) return Refuse(res, 400, kScores.Rule("score"), path);
    auto it = players_.find(*player);
    if (it == players_.end()) return Refuse(res, 404, "No such player", path);
    Player& p = it->second;
    if (p.Account.Id != me.Id) return Refuse(res, 403, "A player submits only its own score", path);
    if (p.Status != "ACTIVE") return Refuse(res, 409, "The player left the tournament", path);
    std::string submission;
    for (const auto& t : tournaments_)
      if (t["id"] == matchOf_[p.MatchId]) submission = t["scoreSubmissionType"].get<std::string>();
    // With 40 held and 5 submitted, REPLACE gives 5 and anything else gives 45. A sum outside the
    // range yields no value, and the refusal comes before the player is touched.
    const auto total = submission == "REPLACE" ? score : CheckedSum(p.Score, *score, kScores);
    if (!total) return Refuse(res, 400, kScores.Rule("The player's total score"), path);
    p.Score = *total;
    p.UpdatedAt = Now();
    KeepPlayer(p);
    return Json(res, 200, PlayerJson(p, me).dump());
  }
  // What remains is a verb followed by an id, all by GET, including join and leave, which change
  // data.
  if (s.size() != 2 || !get) return Refuse(res, 404, "No such operation", path);
  const std::string& verb = s[0];
  auto id = GuidText(s[1]);
  if (!id) return Refuse(res, 400, "The id must be a GUID", path);
  // For these two verbs the id names a match; for those further down it names a tournament.
  if (verb == "match" || verb == "ranks") {
    auto it = matches_.find(*id);
    if (it == matches_.end()) return Refuse(res, 404, "No such match", path);
    if (verb == "match") return Json(res, 200, it->second.dump());
    // Players who left are ranked too, as their status is not looked at. Equal scores keep the
    // map's order and get ranks of their own: 9, 7, 7 are ranked 1, 2, 3.
    std::vector<const Player*> ranked;
    for (const auto& [pid, p] : players_)
      if (p.MatchId == *id) ranked.push_back(&p);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Player* a, const Player* b) { return a->Score > b->Score; });
    ordered_json list = ordered_json::array();
    for (size_t i = 0; i < ranked.size(); ++i)
      list.push_back({{"rank", i + 1}, {"score", ranked[i]->Score}, {"createdAt", ranked[i]->CreatedAt},
                      {"updatedAt", ranked[i]->UpdatedAt}, {"user", UserJson(ranked[i]->Account, me)}});
    return Json(res, 200, list.dump());
  }
  const ordered_json* t = nullptr;
  for (const auto& candidate : tournaments_)
    if (candidate["id"] == *id) t = &candidate;
  if (!t) return Refuse(res, 404, "No such tournament", path);
  auto event = [&](int offset) {
    // Adding 7 before the remainder keeps the index from going negative: offsets 0, 2 and -2 give
    // 2, 4 and 0.
    return ordered_json{{"dayOfWeek", Weekdays()[(2 + offset + 7) % 7]}, {"dateRange", Range()}};
  };
  if (verb == "active-event") return Json(res, 200, event(0).dump());
  if (verb == "next-event") return Json(res, 200, event(2).dump());
  if (verb == "previous-event") return Json(res, 200, event(-2).dump());
  if (verb == "event-info") return Json(res, 200, ordered_json{{"active", true}, {"eventData", event(0)}}.dump());
  // Looked up once for the verbs below. Players who left do not count, so leaving and joining
  // again creates a new player and the old record stays.
  Player* active = ActivePlayer(*id, me.Id);
  if (verb == "join") {
    if (active) return Refuse(res, 409, "Already playing this tournament", path);
    Player p;
    p.Id = api::Guid::NewGuid().ToString();
    // This may open and keep a match. Serve's change covers both rows, so a failure while keeping
    // the player does not leave an empty match behind.
    p.MatchId = MatchFor(*id)["id"].get<std::string>();
    p.Account = me;
    p.CreatedAt = p.UpdatedAt = Now();
    // Copied first, because p is moved into the map on the next line and its id cannot be relied
    // on after that.
    const std::string pid = p.Id;
    players_[pid] = std::move(p);
    KeepPlayer(players_[pid]);
    return Json(res, 200, PlayerJson(players_[pid], me).dump());
  }
  if (verb == "active-player") {
    if (!active) return Refuse(res, 404, "Not playing this tournament", path);
    return Json(res, 200, PlayerJson(*active, me).dump());
  }
  if (verb == "leave") {
    if (!active) return Refuse(res, 404, "Not playing this tournament", path);
    // The record is marked, not erased, so ranks and last-match still find it.
    active->Status = "LEFT";
    KeepPlayer(*active);
    return Json(res, 200, "{}");
  }
  if (verb == "matches") {
    ordered_json list = ordered_json::array();
    for (const auto& [mid, match] : matches_)
      if (matchOf_[mid] == *id) list.push_back(match);
    return Json(res, 200, list.dump());
  }
  if (verb == "last-match") {
    const Player* last = nullptr;
    // Left players are included. On equal creation times the later one in map order wins, and the
    // comparison relies on those times sorting chronologically.
    for (const auto& [pid, p] : players_)
      if (p.Account.Id == me.Id && matchOf_[p.MatchId] == *id && (!last || p.CreatedAt >= last->CreatedAt)) last = &p;
    if (!last) return Refuse(res, 404, "No match played", path);
    return Json(res, 200, matches_[last->MatchId].dump());
  }
  Refuse(res, 404, "No such operation", path);
}

void CompetitionService::Leaderboard(const httplib::Request& req, httplib::Response& res, const std::string& path,
                                     const LoopbackAccount& me, const std::string& body) {
  if (path == "/v1/scores") {
    if (req.method != "POST") return Refuse(res, 405, "Not supported", path);
    const std::string region = req.get_param_value("region");
    auto value = IntegerParam(req, "value");
    if (!KnownRegion(region) || !value) return Refuse(res, 400, "region must be a region and value a number", path);
    if (!kScores.Holds(*value)) return Refuse(res, 400, kScores.Rule("value"), path);
    // The lookup creates an empty entry for a first score; its empty account id is what marks it
    // as new below.
    Score& score = scores_[me.Id];
    // A lower value is ignored within a region but accepted when the region changes. With 50 held
    // in DE, 40 in DE changes nothing, while 40 in WORLD_WIDE replaces it. The answer is the same
    // in both cases.
    if (score.Account.Id.empty() || *value > score.Value || score.Region != region) {
      score = {me, region, *value};
      KeepScore(me.Id);
    }
    return Json(res, 200, "{}");
  }
  if (auto kind = Segments(path, "/v1/rankings/")) {
    if (req.method != "POST") return Refuse(res, 405, "Not supported", path);
    auto request = ParseBody(body);
    if (!request || !request->is_object() || !KnownRegion(request->value("region", "")))
      return Refuse(res, 400, "region and a size of at least 1 are required", path);
    // Each number within its range, so that no position below reaches past 64 bits.
    long long size = 0, threshold = 0, reference = 1;
    // Each number is paired with its range and its target. A missing or null threshold or rank
    // keeps its default of 0 or 1; size has no usable default and is refused, recognised by its
    // target's address.
    for (auto [name, range, value] : {std::tuple{"size", kListSizes, &size}, std::tuple{"threshold", kThresholds, &threshold},
                                      std::tuple{"referenceRank", kRanks, &reference}}) {
      if (!request->contains(name) || (*request)[name].is_null()) {
        if (value == &size) return Refuse(res, 400, "region and a size of at least 1 are required", path);
        continue;
      }
      const ordered_json& given = (*request)[name];
      // The large unsigned case is caught before the conversion, where 18446744073709551615 would
      // turn into -1. Fractions and numbers given as text are refused as well.
      if (!given.is_number_integer() || (given.is_number_unsigned() && given.get<unsigned long long>() > 1ULL << 62) ||
          !range.Holds(given.get<long long>()))
        return Refuse(res, 400, range.Rule(name), path);
      *value = given.get<long long>();
    }
    const std::string region = (*request)["region"];
    std::vector<const Score*> ranked;
    // WORLD_WIDE takes in every score whatever region it was submitted for; another region takes
    // just its own.
    for (const auto& [id, score] : scores_)
      if (region == "WORLD_WIDE" || score.Region == region) ranked.push_back(&score);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Score* a, const Score* b) { return a->Value > b->Value; });
    long long from = 0;  // a zero-based position
    if ((*kind)[0] == "neighbors") {
      // Rank 10 with threshold 2 starts at position 7, which is rank 8; rank 2 with threshold 5
      // would give -4 and is held at 0. The threshold sets just the start, and size sets how many
      // follow.
      from = std::max(0LL, reference - 1 - threshold);
    } else if ((*kind)[0] == "user-neighbors") {
      auto mine = std::find_if(ranked.begin(), ranked.end(), [&](const Score* s) { return s->Account.Id == me.Id; });
      if (mine == ranked.end()) return Refuse(res, 404, "No score of this player", path);
      // The caller's own position is already zero-based, so nothing is taken off for the rank:
      // position 4 with threshold 2 starts at position 2, rank 3.
      from = std::max(0LL, static_cast<long long>(mine - ranked.begin()) - threshold);
    } else if ((*kind)[0] != "top") {
      return Refuse(res, 404, "No such operation", path);
    }
    ordered_json list = ordered_json::array();
    // A start beyond the last score gives an empty list, not an error. Ranks count from the top of
    // the whole ranking, not from the start of this slice.
    for (long long i = from; i < static_cast<long long>(ranked.size()) && i < from + size; ++i)
      list.push_back({{"rank", i + 1}, {"value", ranked[i]->Value},
                      {"profile", {{"userId", ranked[i]->Account.Id}, {"displayName", ranked[i]->Account.Username},
                                   {"avatarIconUrl", ""}, {"avatarIconIndex", 0}, {"backgroundIndex", 0}, {"frameIndex", 0}}}});
    return Json(res, 200, list.dump());
  }
  if (req.method != "GET") return Refuse(res, 405, "Not supported", path);
  auto segments = Segments(path + "/", "/v1/leaderboards/");
  if (!segments) return Refuse(res, 404, "No such operation", path);
  auto s = *segments;
  // Drops the closing segment made by the added slash, as Tournament does.
  s.pop_back();
  if (s.size() == 1 && s[0] == "regions") return Json(res, 200, ordered_json(Regions()).dump());
  std::optional<std::string> region, period;
  // The filters can come alone or as region then period: "region/DE/period/2026-06" sets both. The
  // reverse order is refused.
  if (s.size() == 2 && s[0] == "period") period = s[1];
  else if (s.size() == 2 && s[0] == "region") region = s[1];
  else if (s.size() == 4 && s[0] == "region" && s[2] == "period") region = s[1], period = s[3];
  else if (!(s.empty() || (s.size() == 1 && s[0].empty()) || path == "/v1/leaderboards"))
    return Refuse(res, 404, "No such operation", path);
  if (region && !KnownRegion(*region)) return Refuse(res, 400, "Unknown region", path);
  // Boards without a period compare as empty text below, so an empty filter would select them
  // instead of a month.
  if (period && period->empty()) return Refuse(res, 400, "A period is required", path);
  ordered_json list = ordered_json::array();
  // Unlike in the rankings, WORLD_WIDE is no wildcard here: it matches boards with exactly that
  // region. An unset filter lets all boards through.
  for (const auto& b : leaderboards_)
    if ((!region || b["region"] == *region) && (!period || b.value("period", "") == *period)) list.push_back(b);
  Json(res, 200, list.dump());
}

}  // namespace loopback
