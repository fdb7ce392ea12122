#pragma once
// The Google Mobile Ads stand-in's controls: a script per ad unit, the SDK start's answer, and the
// log of what was asked ("Initialize", "LoadInterstitial <unit>", "ShowRewarded <unit>", ...).
// Main thread for the controls; the log may be read from any thread.
#include <string>
#include <vector>

#include "platform/gma/AdUnitScript.h"

namespace platform::gma {

class GoogleMobileAds {
public:
    static AdUnitScript Script(const std::string& adUnitId);
    static void SetScript(const std::string& adUnitId, AdUnitScript script);
    // The script for units that have none of their own.
    static void SetDefaultScript(AdUnitScript script);

    static void SetInitializationAnswer(AnswerScript answer);
    static AnswerScript InitializationAnswer();
    // The SDK start throws (as a broken install would).
    static void SetInitializationThrows(bool throws);
    static bool InitializationThrows();

    static void Record(std::string call);
    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);

    static void ResetForTests();
};

}  // namespace platform::gma
