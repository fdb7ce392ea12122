#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "platform/Latency.h"

namespace platform {
namespace {

struct State {
    std::map<std::string, std::string, std::less<>> defaults;
    std::map<std::string, std::string, std::less<>> active;
    std::map<std::string, std::string, std::less<>> published;
    bool fetchSucceeds = true;
    double fetchLatency = 0.5;
    bool firstFetchCompleted = false;
    bool lastFetchSucceeded = false;
    int fetchRequests = 0;
    int generation = 0;  // fetches begun before a reset are dropped
};

State& S() {
    static State s;
    return s;
}

std::string ToText(const RemoteConfig::Value& v) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, v);
}

const std::string* Lookup(std::string_view key) {
    auto& s = S();
    if (auto it = s.active.find(key); it != s.active.end()) return &it->second;
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return &it->second;
    return nullptr;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void CompleteFetch(int generation, std::function<void(bool)> onCompleted) {
    auto& s = S();
    if (generation != s.generation) return;
    bool ok = s.fetchSucceeds;
    if (ok)
        for (auto& [k, v] : s.published) s.active[k] = v;
    s.firstFetchCompleted = true;
    s.lastFetchSucceeded = ok;
    if (onCompleted) onCompleted(ok);
    RemoteConfig::OnFetchCompleted.Invoke(ok);
}

}  // namespace

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults) {
    auto& d = S().defaults;
    d.clear();
    for (const auto& [key, value] : defaults) d[key] = ToText(value);
}

std::vector<std::string> RemoteConfig::DefaultKeys() {
    std::vector<std::string> keys;
    for (const auto& [k, v] : S().defaults) keys.push_back(k);
    return keys;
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
    if (ec == std::errc{} && end == v->data() + v->size()) return out;
    // A decimal text ("4.0") still reads as its whole part, as the real service does.
    double d = GetDouble(key);
    if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
    return 0;
}

double RemoteConfig::GetDouble(std::string_view key) {
    const std::string* v = Lookup(key);
    if (!v || v->empty()) return 0;
    try {
        size_t used = 0;
        double d = std::stod(*v, &used);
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
    auto& s = S();
    if (s.active.find(key) != s.active.end()) return ValueSource::Remote;
    if (s.defaults.find(key) != s.defaults.end()) return ValueSource::Default;
    return ValueSource::Static;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> onCompleted) {
    auto& s = S();
    ++s.fetchRequests;
    int generation = s.generation;
    Latency::After(s.fetchLatency, [generation, done = std::move(onCompleted)]() mutable {
        CompleteFetch(generation, std::move(done));
    });
}

bool RemoteConfig::IsFirstFetchCompleted() { return S().firstFetchCompleted; }
bool RemoteConfig::LastFetchSucceeded() { return S().lastFetchSucceeded; }
int RemoteConfig::FetchRequestCount() { return S().fetchRequests; }

void RemoteConfig::PublishValue(std::string key, Value value) { S().published[std::move(key)] = ToText(value); }

void RemoteConfig::SetRemoteValue(std::string key, Value value) { S().active[std::move(key)] = ToText(value); }

void RemoteConfig::ClearRemoteValue(std::string_view key) {
    auto& s = S();
    if (auto it = s.active.find(key); it != s.active.end()) s.active.erase(it);
    if (auto it = s.published.find(key); it != s.published.end()) s.published.erase(it);
}

void RemoteConfig::SetFetchOutcome(bool succeeds, double latencySeconds) {
    S().fetchSucceeds = succeeds;
    S().fetchLatency = latencySeconds;
}

void RemoteConfig::ResetForTests() {
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
    OnFetchCompleted.RemoveAllListeners();
}

}  // namespace platform
