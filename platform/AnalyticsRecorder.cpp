/*
 * Holds recorded events in one process-wide list, in arrival order, and answers queries by
 * scanning it. Typed parameter reads go through a lookup by name and then a check of the stored
 * kind.
 */
#include "platform/AnalyticsRecorder.h"

namespace platform {
namespace {

std::vector<AnalyticsEvent>& Store() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

// Does not convert between kinds: a parameter stored as int64_t 5 gives 5 through Long but nullopt
// through Double. A null pointer, meaning no such parameter, gives nullopt too.
template <class T>
std::optional<T> As(const AnalyticsValue* v) {
    if (v)
        if (auto* t = std::get_if<T>(v)) return *t;
    return std::nullopt;
}

}  // namespace

// With duplicate names the first one wins. The pointer refers into this event's own parameters and
// lasts only as long as they stay unchanged.
const AnalyticsValue* AnalyticsEvent::Find(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p.value;
    return nullptr;
}

std::optional<std::string> AnalyticsEvent::Text(std::string_view parameter) const { return As<std::string>(Find(parameter)); }
std::optional<int64_t> AnalyticsEvent::Long(std::string_view parameter) const { return As<int64_t>(Find(parameter)); }
std::optional<double> AnalyticsEvent::Double(std::string_view parameter) const { return As<double>(Find(parameter)); }

std::vector<std::string> AnalyticsEvent::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& p : parameters) names.push_back(p.name);
    return names;
}

void AnalyticsRecorder::Record(AnalyticsEvent event) { Store().push_back(std::move(event)); }

const std::vector<AnalyticsEvent>& AnalyticsRecorder::Events() { return Store(); }

std::vector<AnalyticsEvent> AnalyticsRecorder::Named(std::string_view name) {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : Store())
        if (e.name == name) out.push_back(e);
    return out;
}

int AnalyticsRecorder::Count(std::string_view name) {
    int n = 0;
    for (const auto& e : Store())
        if (e.name == name) ++n;
    return n;
}

// Scans from the newest event back. The pointer aims into the shared list, so a later Record or
// Clear can invalidate it; copy the event to keep it.
const AnalyticsEvent* AnalyticsRecorder::Last(std::string_view name) {
    const auto& events = Store();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// One entry per event, so repeated names stay repeated and the order of logging can be checked.
std::vector<std::string> AnalyticsRecorder::Names() {
    std::vector<std::string> names;
    for (const auto& e : Store()) names.push_back(e.name);
    return names;
}

void AnalyticsRecorder::Clear() { Store().clear(); }

}  // namespace platform
