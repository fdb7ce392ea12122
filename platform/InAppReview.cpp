/*
 * Hands out review tickets and accepts launches, with error codes set beforehand. A request goes
 * through SdkAnswer::Deliver with its script, while a launch answers before it returns. All state
 * sits behind one mutex, which is released before a callback is run or handed on, so a callback
 * may call back into this class.
 */
#include "platform/InAppReview.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

struct InAppReviewState {
    // A mutex can't be assigned, so the reset sets the fields one by one instead of replacing the
    // whole struct. A new field needs its own line there if it is to be reset.
    std::mutex mutex;
    InAppReview::ReviewErrorCode requestCode = InAppReview::ReviewErrorCode::NoError;
    AnswerScript requestScript;
    InAppReview::ReviewErrorCode launchCode = InAppReview::ReviewErrorCode::NoError;
    int launches = 0;
    // Ticket numbers run on across a reset.
    int nextTicket = 1;
};

InAppReviewState& inAppReviewState() {
    static InAppReviewState s;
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
        std::lock_guard lock(inAppReviewState().mutex);
        code = inAppReviewState().requestCode;
        script = inAppReviewState().requestScript;
        // Only a successful request gets a ticket and uses up a number; on failure the callback
        // receives a null pointer with the code.
        if (code == ReviewErrorCode::NoError)
            info = std::make_shared<ReviewInfo>(ReviewInfo{inAppReviewState().nextTicket++});
    }
    SdkAnswer::Deliver(script, [done = std::move(done), code, info] { done(code, info); });
}

void InAppReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) {
    ReviewErrorCode code;
    {
        std::lock_guard lock(inAppReviewState().mutex);
        // A null ticket fails whatever code is scripted and isn't counted. With a ticket the
        // launch counts even if the scripted code is an error.
        code = info ? inAppReviewState().launchCode : ReviewErrorCode::ErrorLaunchingFlow;
        if (info) ++inAppReviewState().launches;
    }
    done(code);
}

void InAppReview::SetRequestAnswer(ReviewErrorCode code, AnswerScript script) {
    std::lock_guard lock(inAppReviewState().mutex);
    inAppReviewState().requestCode = code;
    inAppReviewState().requestScript = script;
}

void InAppReview::SetLaunchAnswer(ReviewErrorCode code) {
    std::lock_guard lock(inAppReviewState().mutex);
    inAppReviewState().launchCode = code;
}

int InAppReview::LaunchCount() {
    std::lock_guard lock(inAppReviewState().mutex);
    return inAppReviewState().launches;
}

void InAppReview::ResetForTests() {
    std::lock_guard lock(inAppReviewState().mutex);
    inAppReviewState().requestCode = ReviewErrorCode::NoError;
    inAppReviewState().requestScript = {};
    inAppReviewState().launchCode = ReviewErrorCode::NoError;
    inAppReviewState().launches = 0;
}

}  // namespace platform
