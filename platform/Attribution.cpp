/*
 * Logs SDK calls and answers them from a script held in one static state. Attribution requests
 * take their record from a queue, id queries take the stored id, and both pass through Answer,
 * which hands the callback to SdkAnswer::Deliver with the scripted mode and delay. Tracked events,
 * revenue and sharing settings are appended to lists that can be read back. Separate failure texts
 * make the start, the requests, the forgetting and the tracking throw independently of one
 * another.
 */
#include "platform/Attribution.h"

#include <deque>
#include <set>
#include <stdexcept>

#include "platform/CallLog.h"

namespace platform {
namespace {

struct AttributionState {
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

AttributionState& attributionState() {
    static AttributionState s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

void Answer(AnswerScript script, std::function<void()> answer) { SdkAnswer::Deliver(script, std::move(answer)); }

// Uses up one queued answer per call. An exhausted queue and a queued empty entry look the same to
// the caller: both mean no attribution.
std::optional<AttributionRecord> NextAttribution() {
    if (attributionState().attributionAnswers.empty()) return std::nullopt;
    auto next = std::move(attributionState().attributionAnswers.front());
    attributionState().attributionAnswers.pop_front();
    return next;
}

// The id is fixed when the query is made, so changing the scripted id later does not alter an
// answer already under way.
void AnswerId(std::string id, Attribution::IdCallback done) {
    Answer(attributionState().answer, [done = std::move(done), id = std::move(id)] { done(id); });
}

}  // namespace

void Attribution::InitSdk(const AttributionConfig& config) {
    Record("InitSdk");
    // The call is already logged when this throws, but the config is not stored, so StartedWith
    // keeps its earlier value.
    if (!attributionState().initFailure.empty()) throw std::runtime_error(attributionState().initFailure);
    attributionState().config = config;
}

void Attribution::EndFirstSessionDelay() { Record("EndFirstSessionDelay"); }

void Attribution::GdprForgetMe() {
    Record("GdprForgetMe");
    if (!attributionState().forgetFailure.empty()) throw std::runtime_error(attributionState().forgetFailure);
    // Set only when no failure is scripted; nothing but ResetForTests clears it, so IsEnabled
    // stays false until then.
    attributionState().forgotten = true;
}

bool Attribution::IsEnabled() { return !attributionState().forgotten; }

void Attribution::TrackThirdPartySharing(const DataSharingSetting& setting) {
    Record("TrackThirdPartySharing");
    attributionState().sharing.push_back(setting);
}

void Attribution::GetAttributionWithTimeout(long timeoutMs, AttributionCallback done) {
    Record("GetAttributionWithTimeout " + std::to_string(timeoutMs));
    // Thrown before a record is taken, so a failed request leaves the queue as it was for the next
    // one.
    if (!attributionState().requestFailure.empty()) throw std::runtime_error(attributionState().requestFailure);
    std::optional<AttributionRecord> record = NextAttribution();
    AnswerScript script = attributionState().answer;
    if (!record) {
        // Works on a copy, so the stored script keeps its own delay. With a time-out of 30000 ms
        // and a scripted delay of 2 s, an empty answer is given a delay of 32 s.
        script.delaySeconds += timeoutMs / 1000.0;
        // An empty answer stands for a time-out that ran its course, so it must not come at once;
        // the other modes stay as scripted.
        if (script.mode == AnswerMode::AtOnce) script.mode = AnswerMode::MainThreadLater;
    }
    Answer(script, [done = std::move(done), record = std::move(record)] { done(record); });
}

void Attribution::GetAttribution(AttributionCallback done) {
    Record("GetAttribution");
    if (!attributionState().requestFailure.empty()) throw std::runtime_error(attributionState().requestFailure);
    // The record is taken while the callback is being built, not when it runs, so queued answers
    // go to requests in the order these were made, whatever the delay.
    Answer(attributionState().answer, [done = std::move(done), record = NextAttribution()] { done(record); });
}

void Attribution::GetAdid(IdCallback done) {
    Record("GetAdid");
    std::string id;
    // After SetAdid("x", 2) the first two queries answer an empty id and the third answers "x".
    // The count drops per query made, not per answer delivered.
    if (attributionState().emptyAdids > 0)
        --attributionState().emptyAdids;
    else
        id = attributionState().adid;
    AnswerId(std::move(id), std::move(done));
}

void Attribution::GetGoogleAdId(IdCallback done) {
    Record("GetGoogleAdId");
    AnswerId(attributionState().googleAdId, std::move(done));
}

void Attribution::GetIdfa(IdCallback done) {
    Record("GetIdfa");
    // There is no scripted value for this id, so the answer is empty.
    AnswerId("", std::move(done));
}

void Attribution::GetIdfv(IdCallback done) {
    Record("GetIdfv");
    AnswerId(attributionState().idfv, std::move(done));
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    // Thrown before the event is stored, so a failed one shows up neither in Tracked nor in
    // Counted. Tracking does not write to the call log either.
    if (!attributionState().failure.empty()) throw std::runtime_error(attributionState().failure);
    attributionState().tracked.push_back(event);
}

const std::vector<AttributionEvent>& Attribution::Tracked() { return attributionState().tracked; }

void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (!attributionState().failure.empty()) throw std::runtime_error(attributionState().failure);
    attributionState().adRevenue.push_back(revenue);
}

const std::vector<AttributionAdRevenue>& Attribution::TrackedAdRevenue() { return attributionState().adRevenue; }

std::vector<AttributionEvent> Attribution::Counted() {
    std::vector<AttributionEvent> out;
    std::set<std::string> seen;
    // Events without a transaction id each count, while for the others insert reports false on a
    // repeat. The ids "a", "", "a", "" give three events, in tracking order.
    for (const auto& e : attributionState().tracked)
        if (e.transactionId.empty() || seen.insert(e.transactionId).second) out.push_back(e);
    return out;
}

void Attribution::SetFailure(std::string message) { attributionState().failure = std::move(message); }
void Attribution::SetInitFailure(std::string message) { attributionState().initFailure = std::move(message); }
void Attribution::SetRequestFailure(std::string message) { attributionState().requestFailure = std::move(message); }
void Attribution::SetForgetFailure(std::string message) { attributionState().forgetFailure = std::move(message); }
void Attribution::SetAnswer(AnswerScript script) { attributionState().answer = script; }

void Attribution::QueueAttributionAnswers(std::vector<std::optional<AttributionRecord>> answers) {
    // Added behind answers not used yet; earlier ones are not replaced.
    for (auto& a : answers) attributionState().attributionAnswers.push_back(std::move(a));
}

void Attribution::SetAdid(std::string id, int emptyAnswersFirst) {
    attributionState().adid = std::move(id);
    attributionState().emptyAdids = emptyAnswersFirst;
}

void Attribution::SetGoogleAdId(std::string id) { attributionState().googleAdId = std::move(id); }
void Attribution::SetIdfv(std::string id) { attributionState().idfv = std::move(id); }

void Attribution::RaiseAttributionChanged(std::optional<AttributionRecord> record) {
    // Needs a successful InitSdk whose config carried a callback; otherwise the record is dropped.
    // The callback runs directly on the calling thread, without the scripted delay.
    if (attributionState().config && attributionState().config->attributionChanged)
        attributionState().config->attributionChanged(std::move(record));
}

const std::optional<AttributionConfig>& Attribution::StartedWith() { return attributionState().config; }
const std::vector<DataSharingSetting>& Attribution::Sharing() { return attributionState().sharing; }

std::vector<std::string> Attribution::Calls() { return calls.Calls(); }

void Attribution::ResetForTests() {
    // The log lives outside the state, so replacing the state alone would leave old calls in it.
    calls.Clear();
    attributionState() = AttributionState{};
}

}  // namespace platform
