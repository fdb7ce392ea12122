#pragma once
// Stand-in for the store's in-app review client: a review ticket is requested, then a review
// launched with it; both end with an error code (NoError or a failure). Answers come as the
// script says (platform/SdkAnswer.h); tests choose the codes and read what was launched.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/SdkAnswer.h"

namespace platform {

class InAppReview {
public:
    enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
    static std::string_view NameOf(ReviewErrorCode code);

    // The ticket a launch needs.
    struct ReviewInfo {
        int id = 0;
    };

    static void RequestReviewFlow(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done);
    static void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done);

    // --- stand-in controls ---
    static void SetRequestAnswer(ReviewErrorCode code, AnswerScript script = {});
    static void SetLaunchAnswer(ReviewErrorCode code);
    static int LaunchCount();
    static void ResetForTests();
};

}  // namespace platform
