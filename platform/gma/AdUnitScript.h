#pragma once
// How the stand-in serves one ad unit: whether loads fill, how they and the shows answer, whether a
// show fails to display or grants its reward, how long an ad stays open and what it earns.
#include <cstdint>
#include <string>

#include "platform/SdkAnswer.h"

namespace platform::gma {

struct AdUnitScript {
    bool fill = true;
    AnswerScript load{AnswerMode::AtOnce, 0};
    // Opened, reward, closed, failed and paid notices; a close comes `showSeconds` after the open.
    AnswerScript show{AnswerMode::AtOnce, 0};
    bool displayFails = false;
    bool rewardEarned = true;
    double showSeconds = 1;
    int64_t revenueMicros = 0;  // a paid notice at the open when above 0
    std::string currency = "USD";
    std::string adSourceName = "AdMob Network";
    bool loadThrows = false;  // starting a load throws (as a broken adapter would)
};

}  // namespace platform::gma
