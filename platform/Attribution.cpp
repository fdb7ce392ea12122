#include "platform/Attribution.h"

#include <set>
#include <stdexcept>

namespace platform {
namespace {

struct State {
    std::vector<AttributionEvent> tracked;
    std::string failure;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    S().tracked.push_back(event);
}

const std::vector<AttributionEvent>& Attribution::Tracked() { return S().tracked; }

std::vector<AttributionEvent> Attribution::Counted() {
    std::vector<AttributionEvent> out;
    std::set<std::string> seen;
    for (const auto& e : S().tracked)
        if (e.transactionId.empty() || seen.insert(e.transactionId).second) out.push_back(e);
    return out;
}

void Attribution::SetFailure(std::string message) { S().failure = std::move(message); }
void Attribution::ResetForTests() { S() = State{}; }

}  // namespace platform
