/*
 * Keeps configuration values as text and converts them on reading, with active values taking
 * precedence over defaults. Published values become active by two routes: FetchAndActivate merges
 * them in one step after a wait, while FetchAsync copies them to a waiting area that ActivateAsync
 * then merges. The routes are scripted separately, by a success flag and by a FetchScript, and
 * share the request count and the fetch flags. The typed getters fall back to zero, false or empty
 * text, whereas ConfigValue throws on text it can't convert.
 */
#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "platform/Latency.h"

namespace platform {
namespace {

struct RemoteConfigState {
    // The std::less<> comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> defaults;
    std::map<std::string, std::string, std::less<>> active;
    std::map<std::string, std::string, std::less<>> published;
    bool fetchSucceeds = true;
    double fetchLatency = 0.5;
    bool firstFetchCompleted = false;
    bool lastFetchSucceeded = false;
    int fetchRequests = 0;
    int generation = 0;  // fetches begun before a reset are dropped
    std::map<std::string, std::string, std::less<>> fetched;  // waiting for activation
    RemoteConfig::FetchScript fetchScript = RemoteConfig::FetchScript::Success;
    AnswerScript answer{AnswerMode::MainThreadLater, 0};  // defaults and activation
    RemoteConfig::FetchInfo info;
    std::vector<std::string> calls;
    // Keeping the callback here keeps whatever it captured alive until a reset, as with a request
    // still under way.
    std::vector<std::function<void(std::exception_ptr)>> unanswered;  // held, never called
};

RemoteConfigState& remoteConfigState() {
    static RemoteConfigState s;
    return s;
}

// One text form for every type, so all getters can read any value: true becomes "true", 42 becomes
// "42" and 0.5 becomes "0.5".
std::string ToText(const RemoteConfig::Value& v) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, v);
}

// Active first, then defaults, else null. Source checks in the same order, and the two must agree
// or GetValue would report the wrong origin. The pointer leads into the map and is good only until
// that entry is changed or removed.
const std::string* Lookup(std::string_view key) {
    auto& s = remoteConfigState();
    if (auto it = s.active.find(key); it != s.active.end()) return &it->second;
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return &it->second;
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Success is read now, at the end of the wait, not when the fetch was asked for. Published values
// are merged over the active ones, so an active key that isn't published stays. The flags are set
// before the caller's callback and then the event run, so both see the finished state.
void CompleteFetch(int generation, std::function<void(bool)> onCompleted) {
    auto& s = remoteConfigState();
    if (generation != s.generation) return;
    bool ok = s.fetchSucceeds;
    if (ok)
        for (auto& [k, v] : s.published) s.active[k] = v;
    s.firstFetchCompleted = true;
    s.lastFetchSucceeded = ok;
    if (onCompleted) onCompleted(ok);
    RemoteConfig::OnFetchCompleted.Invoke(ok);
}

// The whole text must be used up: "12" passes, while "12a" stops at the letter and fails, as do
// "4.0" and a number beyond 64 bits.
bool ParseWhole(const std::string& text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Declared ahead because FetchAsync needs it before its definition further down.
double Realtime();

}  // namespace

int64_t RemoteConfig::ConfigValue::LongValue() const {
    int64_t out = 0;
    if (!ParseWhole(text, out)) throw std::invalid_argument("'" + text + "' is not a 64-bit whole number");
    return out;
}

double RemoteConfig::ConfigValue::DoubleValue() const {
    // Locale-independent: from_chars always reads a point.
    double out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("'" + text + "' is not a number");
    return out;
}

// Case doesn't matter, but a text in neither list throws, unlike GetBool, which reads it as false.
bool RemoteConfig::ConfigValue::BooleanValue() const {
    std::string l = Lower(text);
    for (const char* t : {"1", "true", "t", "yes", "y", "on"})
        if (l == t) return true;
    for (const char* f : {"0", "false", "f", "no", "n", "off"})
        if (l == f) return false;
    throw std::invalid_argument("ConfigValue '" + text + "' is not a boolean");
}

// A key found nowhere gives source Static, empty text and present false, which tells it apart from
// a key whose value is an empty text.
RemoteConfig::ConfigValue RemoteConfig::GetValue(std::string_view key) {
    ConfigValue v;
    v.source = Source(key);
    if (const std::string* text = Lookup(key)) {
        v.text = *text;
        v.present = true;
    }
    return v;
}

RemoteConfig::FetchInfo RemoteConfig::Info() { return remoteConfigState().info; }

void RemoteConfig::SetDefaultsAsync(const std::vector<std::pair<std::string, Value>>& defaults, std::function<void()> done) {
    // The defaults are in place before this returns; only the callback waits for the scripted
    // answer.
    SetDefaults(defaults);
    remoteConfigState().calls.push_back("SetDefaultsAsync(" + std::to_string(defaults.size()) + ")");
    SdkAnswer::Deliver(remoteConfigState().answer, std::move(done));
}

// The first argument is ignored. A scripted failure or throttling still calls back with a null
// exception, so the caller has to read Info() to learn of it; only the Throw script passes an
// exception.
void RemoteConfig::FetchAsync(double, std::function<void(std::exception_ptr)> done) {
    auto& s = remoteConfigState();
    ++s.fetchRequests;
    s.calls.push_back("FetchAsync");
    std::exception_ptr error;
    auto fail = [&](FetchFailureReason reason) {
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = reason;
    };
    switch (s.fetchScript) {
        case FetchScript::Success:
            // Copied to the waiting area only: readers see no change until ActivateAsync. The
            // fetch time is written in this case alone, so after a later failure it still tells of
            // the last success.
            s.fetched = s.published;
            s.info.lastFetchStatus = LastFetchStatus::Success;
            s.info.fetchTime = Realtime();
            break;
        case FetchScript::Failure: fail(FetchFailureReason::Error); break;
        case FetchScript::FailureWithoutReason: fail(FetchFailureReason::Invalid); break;
        case FetchScript::Throttled:
            fail(FetchFailureReason::Throttled);
            s.info.throttledEndTime = Realtime() + 3600;
            break;
        case FetchScript::Pending: s.info.lastFetchStatus = LastFetchStatus::Pending; break;
        case FetchScript::Throw: error = std::make_exception_ptr(std::runtime_error("fetch broke inside the SDK")); break;
        // Returns before the flags below are set, so this fetch is logged and counted but never
        // marked as completed.
        case FetchScript::Never: s.unanswered.push_back(std::move(done)); return;
    }
    s.firstFetchCompleted = true;
    s.lastFetchSucceeded = s.fetchScript == FetchScript::Success;
    // The thread mode comes from the general answer script, the wait from the fetch latency: 0.5 s
    // by default, or 0 if answers come at once.
    AnswerScript fetchAnswer{s.answer.mode, s.answer.mode == AnswerMode::AtOnce ? 0 : s.fetchLatency};
    SdkAnswer::Deliver(fetchAnswer, [done = std::move(done), error] { done(error); });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    auto& s = remoteConfigState();
    s.calls.push_back("ActivateAsync");
    // True if anything was waiting, even if its values equal the active ones. The waiting area is
    // emptied below, so a second activation without a new fetch answers false.
    bool changed = !s.fetched.empty();
    for (auto& [k, v] : s.fetched) s.active[k] = v;
    s.fetched.clear();
    SdkAnswer::Deliver(s.answer, [done = std::move(done), changed] { done(changed); });
}

void RemoteConfig::SetFetchScript(FetchScript script) { remoteConfigState().fetchScript = script; }
void RemoteConfig::SetAnswer(AnswerScript script) { remoteConfigState().answer = script; }
std::vector<std::string> RemoteConfig::Calls() { return remoteConfigState().calls; }

namespace {
double Realtime() {
    engine::Engine* e = engine::Engine::Current();
    // Without a running engine the clock reads 0, so a throttled fetch then ends at 3600.
    return e ? e->time().realtime : 0;
}
}  // namespace

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
    auto& d = remoteConfigState().defaults;
    // The new list replaces the old defaults entirely; if it names a key twice, the last value
    // wins.
    d.clear();
    for (const auto& [key, value] : defaults) d[key] = ToText(value);
}

std::vector<std::string> RemoteConfig::DefaultKeys() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : remoteConfigState().defaults) keys.push_back(k);
    return keys;
}

std::vector<std::string> RemoteConfig::Keys() {
    // The map merges both sources, so a key with a default and an active value is listed once, in
    // sorted order.
    std::map<std::string, bool> keys;
    for (const auto& [k, v] : remoteConfigState().defaults) keys[k] = true;
    for (const auto& [k, v] : remoteConfigState().active) keys[k] = true;
    std::vector<std::string> out;
    for (const auto& [k, v] : keys) out.push_back(k);
    return out;
}

std::string RemoteConfig::GetString(std::string_view key) {
    const std::string* v = Lookup(key);
    return v ? *v : std::string();
}

int64_t RemoteConfig::GetLong(std::string_view key) {
    const std::string* v = Lookup(key);
    if (!v) return 0;
    int64_t out = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // "12" returns here. "4.0" stops at the point and goes on through GetDouble, giving 4; "4.9"
    // also gives 4, as the cast cuts off the fraction.
    if (ec == std::errc{} && end == v->data() + v->size()) return out;
    // A decimal text ("4.0") still reads as its whole part, as the real service does.
    double d = GetDouble(key);
    // Casting a double outside the 64-bit range is undefined, and this bound lies just inside the
    // limit of about 9.22e18. Not-a-number fails both comparisons and so gives 0 too.
    if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
    return 0;
}

double RemoteConfig::GetDouble(std::string_view key) {
    const std::string* v = Lookup(key);
    if (!v || v->empty()) return 0;
    try {
        size_t used = 0;
        double d = std::stod(*v, &used);
        // Trailing characters void the number: "4.0x" uses 3 of 4 characters and gives 0. Text
        // that isn't numeric or is out of range makes stod throw, which also ends as 0.
        return used == v->size() ? d : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool RemoteConfig::GetBool(std::string_view key) {
    const std::string* v = Lookup(key);
    if (!v) return false;
    std::string l = Lower(*v);
    return l == "true" || l == "1" || l == "yes" || l == "y" || l == "on" || l == "t";
}

RemoteConfig::ValueSource RemoteConfig::Source(std::string_view key) {
    auto& s = remoteConfigState();
    if (s.active.find(key) != s.active.end()) return ValueSource::Remote;
    if (s.defaults.find(key) != s.defaults.end()) return ValueSource::Default;
    return ValueSource::Static;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> onCompleted) {
    auto& s = remoteConfigState();
    ++s.fetchRequests;
    // Remembered so that CompleteFetch can tell whether a reset came during the wait.
    int generation = s.generation;
    Latency::After(s.fetchLatency, [generation, done = std::move(onCompleted)]() mutable {
        CompleteFetch(generation, std::move(done));
    });
}

bool RemoteConfig::IsFirstFetchCompleted() { return remoteConfigState().firstFetchCompleted; }
bool RemoteConfig::LastFetchSucceeded() { return remoteConfigState().lastFetchSucceeded; }
int RemoteConfig::FetchRequestCount() { return remoteConfigState().fetchRequests; }

// Takes effect only through a later fetch, while SetRemoteValue changes the active value at once.
void RemoteConfig::PublishValue(std::string key, Value value) {
    remoteConfigState().published[std::move(key)] = ToText(value);
}

void RemoteConfig::SetRemoteValue(std::string key, Value value) {
    remoteConfigState().active[std::move(key)] = ToText(value);
}

void RemoteConfig::ClearRemoteValue(std::string_view key) {
    auto& s = remoteConfigState();
    if (auto it = s.active.find(key); it != s.active.end()) s.active.erase(it);
    // Removed here too, or the next fetch would bring the value back.
    if (auto it = s.published.find(key); it != s.published.end()) s.published.erase(it);
}

void RemoteConfig::SetFetchOutcome(bool succeeds, double latencySeconds) {
    remoteConfigState().fetchSucceeds = succeeds;
    remoteConfigState().fetchLatency = latencySeconds;
    // Sets both routes alike: the flag serves FetchAndActivate, the script FetchAsync. The answer
    // script is overwritten as well, so a test that wants another one must call SetAnswer
    // afterwards.
    remoteConfigState().fetchScript = succeeds ? FetchScript::Success : FetchScript::Failure;
    remoteConfigState().answer = AnswerScript{AnswerMode::MainThreadLater, 0};
}

void RemoteConfig::ResetForTests() {
    // Carried over and raised, so that a FetchAndActivate still waiting finds a different number
    // and is dropped.
    int generation = remoteConfigState().generation + 1;
    remoteConfigState() = RemoteConfigState{};
    remoteConfigState().generation = generation;
    // The event is a static member outside the state struct, so the assignment above doesn't clear
    // its listeners.
    OnFetchCompleted.RemoveAllListeners();
}

}  // namespace platform
