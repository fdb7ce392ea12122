#pragma once
// The Google Mobile Ads stand-in's app-open ad: loads scripted per ad unit (fill or no fill,
// at once, later on the main thread or from a worker thread), one show that opens and closes
// after a while of real time or fails to open, click, impression and paid notices, and a log of
// what was asked ("LoadAppOpen <unit>", "ShowAppOpen <unit>", "DestroyAppOpen <unit>").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"
#include "platform/gma/AdValue.h"

namespace platform::gma {

struct AppOpenAdScript {
    bool fill = true;
    AnswerScript load{AnswerMode::AtOnce, 0};
    AnswerScript show{AnswerMode::AtOnce, 0};
    bool displayFails = false;
    double showSeconds = 1;     // from the open to the close, real time
    int64_t revenueMicros = 0;  // a paid notice at the open when above 0
    std::string currency = "USD";
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<std::string> error)>;

    AppOpenAd(std::string adUnitId, std::string responseId);

    // Loads an ad for the unit; `callback` gets the ad, or no ad and the error's message.
    static void Load(const std::string& adUnitId, LoadCallback callback);

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

    void Show();
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& ResponseId() const { return responseId_; }

    // --- test controls ---
    static void SetScript(const std::string& adUnitId, AppOpenAdScript script);
    static AppOpenAdScript Script(const std::string& adUnitId);
    // The shown ad is tapped: its click notice comes on the caller's thread.
    void Click();
    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);
    static void ResetForTests();

private:
    std::string adUnitId_, responseId_;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace platform::gma
