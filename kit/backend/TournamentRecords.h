#pragma once
// The tournament notification records of the plain REST helper: what the tournament socket and
// its event stream carry (a player joined, scores, a match finished). Members travel under their
// camel-case names; a match status travels as its number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/DateTime.h"
#include "api/Json.h"
#include "api/tournamentapi/model/Match.h"

namespace kit {

enum class MatchStatus { PENDING = 0, STARTED = 1, FINISHED = 2 };

struct UserJoinedInfo {
    std::optional<std::string> TournamentName, MatchId;
    MatchStatus Status = MatchStatus::PENDING;  // "matchStatus"
    std::optional<std::string> UserId;

    static std::shared_ptr<UserJoinedInfo> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct ScoreInfo {
    std::int64_t Score = 0;
    std::int32_t Rank = 0;
    std::optional<std::string> UserId;
    api::DateTime CreatedAt, UpdatedAt;

    static std::shared_ptr<ScoreInfo> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct ScoreInfoList {
    std::optional<std::string> DeviceId;
    std::shared_ptr<api::tournamentapi::model::Match> Match;
    std::shared_ptr<std::vector<std::shared_ptr<ScoreInfo>>> Scores;

    static std::shared_ptr<ScoreInfoList> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct ServerSentEvent {
    std::int32_t Id = 0;
    std::int64_t Timestamp = 0;
    std::optional<std::string> Channel, Message;

    static std::shared_ptr<ServerSentEvent> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct MatchFinishedInfo {
    std::optional<std::string> MatchId;
    MatchStatus Status = MatchStatus::PENDING;

    static std::shared_ptr<MatchFinishedInfo> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct WebSocketMessage {
    std::optional<std::string> Type;
    std::shared_ptr<api::JsonObject> Content;

    static std::shared_ptr<WebSocketMessage> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

}  // namespace kit
