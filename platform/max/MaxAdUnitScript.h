#pragma once
// How the MAX stand-in serves one ad unit: whether loads fill, how loads and shows answer (at
// once, later on the main thread, or from a worker thread), whether a show fails to display or
// grants its reward, how long an ad stays open, and what it earns and reports.
#include <string>

#include "platform/SdkAnswer.h"

namespace platform::max {

struct MaxAdUnitScript {
    bool fill = true;
    int errorCode = 204;  // MAX's "no fill"
    AnswerScript load{AnswerMode::AtOnce, 0};
    AnswerScript show{AnswerMode::AtOnce, 0};
    bool displayFails = false;
    bool rewardEarned = true;
    double showSeconds = 1;
    double revenue = 0;  // a revenue notice at the display when above 0 (US dollars)
    std::string networkName = "AppLovin";
    std::string placement;
};

}  // namespace platform::max
