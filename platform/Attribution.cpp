#include "platform/Attribution.h"

#include <deque>
#include <set>
#include <stdexcept>

#include "platform/CallLog.h"

namespace platform {
namespace {

struct State {
    std::vector<AttributionEvent> tracked;
    std::vector<AttributionAdRevenue> adRevenue;
    std::string failure, initFailure, requestFailure, forgetFailure;
    AnswerScript answer;
    std::deque<std::optional<AttributionRecord>> attributionAnswers;
    std::string adid, googleAdId, idfv;
    int emptyAdids = 0;
    std::optional<AttributionConfig> config;
    std::vector<DataSharingSetting> sharing;
    bool forgotten = false;
};

// Apart from the state, which tests reset: a worker-thread answer may log at any time.
CallLog calls;

State& S() {
    static State s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

void Answer(AnswerScript script, std::function<void()> answer) { SdkAnswer::Deliver(script, std::move(answer)); }

std::optional<AttributionRecord> NextAttribution() {
    if (S().attributionAnswers.empty()) return std::nullopt;
    auto next = std::move(S().attributionAnswers.front());
    S().attributionAnswers.pop_front();
    return next;
}

void AnswerId(std::string id, Attribution::IdCallback done) {
    Answer(S().answer, [done = std::move(done), id = std::move(id)] { done(id); });
}

}  // namespace

void Attribution::InitSdk(const AttributionConfig& config) {
    Record("InitSdk");
    if (!S().initFailure.empty()) throw std::runtime_error(S().initFailure);
    S().config = config;
}

void Attribution::EndFirstSessionDelay() { Record("EndFirstSessionDelay"); }

void Attribution::GdprForgetMe() {
    Record("GdprForgetMe");
    if (!S().forgetFailure.empty()) throw std::runtime_error(S().forgetFailure);
    S().forgotten = true;
}

bool Attribution::IsEnabled() { return !S().forgotten; }

void Attribution::TrackThirdPartySharing(const DataSharingSetting& setting) {
    Record("TrackThirdPartySharing");
    S().sharing.push_back(setting);
}

void Attribution::GetAttributionWithTimeout(long timeoutMs, AttributionCallback done) {
    Record("GetAttributionWithTimeout " + std::to_string(timeoutMs));
    if (!S().requestFailure.empty()) throw std::runtime_error(S().requestFailure);
    std::optional<AttributionRecord> record = NextAttribution();
    AnswerScript script = S().answer;
    if (!record) {
        script.delaySeconds += timeoutMs / 1000.0;
        if (script.mode == AnswerMode::AtOnce) script.mode = AnswerMode::MainThreadLater;
    }
    Answer(script, [done = std::move(done), record = std::move(record)] { done(record); });
}

void Attribution::GetAttribution(AttributionCallback done) {
    Record("GetAttribution");
    if (!S().requestFailure.empty()) throw std::runtime_error(S().requestFailure);
    Answer(S().answer, [done = std::move(done), record = NextAttribution()] { done(record); });
}

void Attribution::GetAdid(IdCallback done) {
    Record("GetAdid");
    std::string id;
    if (S().emptyAdids > 0) --S().emptyAdids;
    else id = S().adid;
    AnswerId(std::move(id), std::move(done));
}

void Attribution::GetGoogleAdId(IdCallback done) {
    Record("GetGoogleAdId");
    AnswerId(S().googleAdId, std::move(done));
}

void Attribution::GetIdfa(IdCallback done) {
    Record("GetIdfa");
    AnswerId("", std::move(done));
}

void Attribution::GetIdfv(IdCallback done) {
    Record("GetIdfv");
    AnswerId(S().idfv, std::move(done));
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    S().tracked.push_back(event);
}

const std::vector<AttributionEvent>& Attribution::Tracked() { return S().tracked; }

void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    S().adRevenue.push_back(revenue);
}

const std::vector<AttributionAdRevenue>& Attribution::TrackedAdRevenue() { return S().adRevenue; }

std::vector<AttributionEvent> Attribution::Counted() {
    std::vector<AttributionEvent> out;
    std::set<std::string> seen;
    for (const auto& e : S().tracked)
        if (e.transactionId.empty() || seen.insert(e.transactionId).second) out.push_back(e);
    return out;
}

void Attribution::SetFailure(std::string message) { S().failure = std::move(message); }
void Attribution::SetInitFailure(std::string message) { S().initFailure = std::move(message); }
void Attribution::SetRequestFailure(std::string message) { S().requestFailure = std::move(message); }
void Attribution::SetForgetFailure(std::string message) { S().forgetFailure = std::move(message); }
void Attribution::SetAnswer(AnswerScript script) { S().answer = script; }

void Attribution::QueueAttributionAnswers(std::vector<std::optional<AttributionRecord>> answers) {
    for (auto& a : answers) S().attributionAnswers.push_back(std::move(a));
}

void Attribution::SetAdid(std::string id, int emptyAnswersFirst) {
    S().adid = std::move(id);
    S().emptyAdids = emptyAnswersFirst;
}

void Attribution::SetGoogleAdId(std::string id) { S().googleAdId = std::move(id); }
void Attribution::SetIdfv(std::string id) { S().idfv = std::move(id); }

void Attribution::RaiseAttributionChanged(std::optional<AttributionRecord> record) {
    if (S().config && S().config->attributionChanged) S().config->attributionChanged(std::move(record));
}

const std::optional<AttributionConfig>& Attribution::StartedWith() { return S().config; }
const std::vector<DataSharingSetting>& Attribution::Sharing() { return S().sharing; }

std::vector<std::string> Attribution::Calls() { return calls.Calls(); }

void Attribution::ResetForTests() {
    calls.Clear();
    S() = State{};
}

}  // namespace platform
