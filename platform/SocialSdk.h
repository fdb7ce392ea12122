#pragma once
// Stand-in for the social SDK (sign-in and app events): start, activation, the data-collection
// switches and the data-processing options. Calls are logged; the start's answer is scripted
// (initialised or not, or no answer at all; at once, later, or from a worker thread).
#include <functional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

class SocialSdk {
public:
    enum class InitOutcome { Initialized, Failed, Never };

    static void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame);
    static bool IsInitialized();
    static void ActivateApp();
    // Each throws while a switch failure is scripted.
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserIdCollectionEnabled(bool enabled);
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

    // --- test controls ---
    static void SetInitOutcome(InitOutcome outcome);
    static void SetAnswer(AnswerScript script);
    static void SetSwitchFailure(std::string message);
    static void ShowGame(bool shown);
    // Calls by name with their arguments, e.g. "Init", "SetDataProcessingOptions LDU 0 0".
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
