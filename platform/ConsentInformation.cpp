#include "platform/ConsentInformation.h"

#include <stdexcept>

namespace platform {
namespace {

struct State {
    ConsentInformation::ConsentStatus status = ConsentInformation::ConsentStatus::Unknown;
    std::string failure;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

ConsentInformation::ConsentStatus ConsentInformation::GetConsentStatus() {
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    return S().status;
}

void ConsentInformation::SetConsentStatus(ConsentStatus status) { S().status = status; }
void ConsentInformation::SetFailure(std::string message) { S().failure = std::move(message); }
void ConsentInformation::ResetForTests() { S() = State{}; }

}  // namespace platform
