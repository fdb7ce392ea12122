/*
 * Answers a dependency check with a scripted status. The check logs its own name, then hands the
 * callback to SdkAnswer::Deliver along with the answer script. Script, status and call log share
 * one function-local state, so a reset is a single assignment.
 */
#include "platform/FirebaseApp.h"

#include <mutex>

namespace platform {
namespace {

struct FirebaseAppState {
    FirebaseApp::DependencyStatus status = FirebaseApp::DependencyStatus::Available;
    AnswerScript answer{AnswerMode::MainThreadLater, 0.2};
    std::vector<std::string> calls;
};

FirebaseAppState& firebaseAppState() {
    static FirebaseAppState s;
    return s;
}

}  // namespace

std::string_view FirebaseApp::ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as a cast integer; the switch has no default
    // case.
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    firebaseAppState().calls.push_back("CheckAndFixDependenciesAsync");
    // Read at the time of the call and captured by value: a SetDependencyStatus made while the
    // answer is still waiting affects the next check, not this one.
    DependencyStatus status = firebaseAppState().status;
    SdkAnswer::Deliver(firebaseAppState().answer, [done = std::move(done), status] { done(status); });
}

void FirebaseApp::SetDependencyStatus(DependencyStatus status) { firebaseAppState().status = status; }
void FirebaseApp::SetAnswer(AnswerScript script) { firebaseAppState().answer = script; }
std::vector<std::string> FirebaseApp::Calls() { return firebaseAppState().calls; }
void FirebaseApp::ResetForTests() { firebaseAppState() = FirebaseAppState{}; }

}  // namespace platform
