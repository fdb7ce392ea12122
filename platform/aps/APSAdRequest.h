#pragma once
// One Amazon bid request for a slot (banner or video, with its size): success hands over the
// bid (an opaque native object), failure the APS error. Answers as the slot's script says.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "platform/SdkAnswer.h"

namespace platform::aps {

struct APSError {
    int Code = 0;  // 0 no error, 1 network error, 2 network timeout, 3 no fill, 4 internal, 5 request
    std::string Message;
    std::any NativeError;
};

struct APSResponse {
    std::any NativeResponse;
};

struct APSSlotScript {
    bool bids = true;
    int errorCode = 3;
    std::string errorMessage = "No fill";
    AnswerScript answer{AnswerMode::AtOnce, 0};
};

class APSAdRequest {
public:
    enum class Kind { Banner, Video };

    APSAdRequest(Kind kind, int width, int height, std::string slotId);

    std::function<void(const APSResponse&)> onSuccess;
    std::function<void(const APSError&)> onFailed;

    void LoadAd();
    void DestroyFetchManager();
    const std::string& SlotId() const { return slotId_; }

    static void SetSlotScript(const std::string& slotId, APSSlotScript script);
    static void ResetForTests();

private:
    Kind kind_;
    int width_, height_;
    std::string slotId_;
};

}  // namespace platform::aps
