#include "kit/backend/TournamentRecords.h"

#include "kit/backend/LenientReading.h"

namespace kit {
namespace {

using lenient::ReadInto;
using lenient::RequireObject;

// A status as its number (what the platform writer sends) or, leniently, as its name.
void ReadStatus(api::JsonTree& tree, const char* name, MatchStatus& target) {
    api::JsonTree* value = lenient::Member(tree, name);
    if (!value) return;
    if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n < 0 || n > 2) throw api::JsonReadError("no match status numbered " + std::to_string(n));
        target = static_cast<MatchStatus>(n);
        return;
    }
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    if (lenient::SameName(text, "PENDING")) target = MatchStatus::PENDING;
    else if (lenient::SameName(text, "STARTED")) target = MatchStatus::STARTED;
    else if (lenient::SameName(text, "FINISHED")) target = MatchStatus::FINISHED;
    else throw api::JsonReadError("no match status \"" + text + "\"");
}

template <class T>
api::JsonTree Write(const T& value) {
    return api::JsonValue<T>::Write(value);
}

// Nulls are left out, as the process-wide JSON defaults write them.
void Put(api::JsonTree& tree, const char* name, api::JsonTree value) {
    if (!value.is_null()) tree[name] = std::move(value);
}

}  // namespace

std::shared_ptr<UserJoinedInfo> UserJoinedInfo::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "UserJoinedInfo");
    auto r = std::make_shared<UserJoinedInfo>();
    ReadInto(tree, "tournamentName", r->TournamentName);
    ReadInto(tree, "matchId", r->MatchId);
    ReadStatus(tree, "matchStatus", r->Status);
    ReadInto(tree, "userId", r->UserId);
    return r;
}

void UserJoinedInfo::WriteJson(api::JsonTree& tree) const {
    Put(tree, "tournamentName", Write(TournamentName));
    Put(tree, "matchId", Write(MatchId));
    tree["matchStatus"] = static_cast<int>(Status);
    Put(tree, "userId", Write(UserId));
}

std::shared_ptr<ScoreInfo> ScoreInfo::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "ScoreInfo");
    auto r = std::make_shared<ScoreInfo>();
    ReadInto(tree, "score", r->Score);
    ReadInto(tree, "rank", r->Rank);
    ReadInto(tree, "userId", r->UserId);
    ReadInto(tree, "createdAt", r->CreatedAt);
    ReadInto(tree, "updatedAt", r->UpdatedAt);
    return r;
}

void ScoreInfo::WriteJson(api::JsonTree& tree) const {
    tree["score"] = Score;
    tree["rank"] = Rank;
    Put(tree, "userId", Write(UserId));
    Put(tree, "createdAt", Write(CreatedAt));
    Put(tree, "updatedAt", Write(UpdatedAt));
}

std::shared_ptr<ScoreInfoList> ScoreInfoList::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "ScoreInfoList");
    auto r = std::make_shared<ScoreInfoList>();
    ReadInto(tree, "deviceId", r->DeviceId);
    ReadInto(tree, "match", r->Match);
    ReadInto(tree, "scores", r->Scores);
    return r;
}

void ScoreInfoList::WriteJson(api::JsonTree& tree) const {
    Put(tree, "deviceId", Write(DeviceId));
    Put(tree, "match", Write(Match));
    Put(tree, "scores", Write(Scores));
}

std::shared_ptr<ServerSentEvent> ServerSentEvent::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "ServerSentEvent");
    auto r = std::make_shared<ServerSentEvent>();
    ReadInto(tree, "id", r->Id);
    ReadInto(tree, "timestamp", r->Timestamp);
    ReadInto(tree, "channel", r->Channel);
    ReadInto(tree, "message", r->Message);
    return r;
}

void ServerSentEvent::WriteJson(api::JsonTree& tree) const {
    tree["id"] = Id;
    tree["timestamp"] = Timestamp;
    Put(tree, "channel", Write(Channel));
    Put(tree, "message", Write(Message));
}

std::shared_ptr<MatchFinishedInfo> MatchFinishedInfo::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "MatchFinishedInfo");
    auto r = std::make_shared<MatchFinishedInfo>();
    ReadInto(tree, "matchId", r->MatchId);
    ReadStatus(tree, "status", r->Status);
    return r;
}

void MatchFinishedInfo::WriteJson(api::JsonTree& tree) const {
    Put(tree, "matchId", Write(MatchId));
    tree["status"] = static_cast<int>(Status);
}

std::shared_ptr<WebSocketMessage> WebSocketMessage::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "WebSocketMessage");
    auto r = std::make_shared<WebSocketMessage>();
    ReadInto(tree, "type", r->Type);
    ReadInto(tree, "content", r->Content);
    return r;
}

void WebSocketMessage::WriteJson(api::JsonTree& tree) const {
    Put(tree, "type", Write(Type));
    Put(tree, "content", Write(Content));
}

}  // namespace kit
