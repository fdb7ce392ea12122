#include "platform/InAppReview.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    InAppReview::ReviewErrorCode requestCode = InAppReview::ReviewErrorCode::NoError;
    AnswerScript requestScript;
    InAppReview::ReviewErrorCode launchCode = InAppReview::ReviewErrorCode::NoError;
    int launches = 0;
    int nextTicket = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::string_view InAppReview::NameOf(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

void InAppReview::RequestReviewFlow(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) {
    ReviewErrorCode code;
    AnswerScript script;
    std::shared_ptr<ReviewInfo> info;
    {
        std::lock_guard lock(S().mutex);
        code = S().requestCode;
        script = S().requestScript;
        if (code == ReviewErrorCode::NoError) info = std::make_shared<ReviewInfo>(ReviewInfo{S().nextTicket++});
    }
    SdkAnswer::Deliver(script, [done = std::move(done), code, info] { done(code, info); });
}

void InAppReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) {
    ReviewErrorCode code;
    {
        std::lock_guard lock(S().mutex);
        code = info ? S().launchCode : ReviewErrorCode::ErrorLaunchingFlow;
        if (info) ++S().launches;
    }
    done(code);
}

void InAppReview::SetRequestAnswer(ReviewErrorCode code, AnswerScript script) {
    std::lock_guard lock(S().mutex);
    S().requestCode = code;
    S().requestScript = script;
}

void InAppReview::SetLaunchAnswer(ReviewErrorCode code) {
    std::lock_guard lock(S().mutex);
    S().launchCode = code;
}

int InAppReview::LaunchCount() {
    std::lock_guard lock(S().mutex);
    return S().launches;
}

void InAppReview::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().requestCode = ReviewErrorCode::NoError;
    S().requestScript = {};
    S().launchCode = ReviewErrorCode::NoError;
    S().launches = 0;
}

}  // namespace platform
