#pragma once
// The outcome of one start-up run.
#include <string>
#include <vector>

#include "kit/core/SdkInitResult.h"

namespace kit {

struct InitializationResult {
    double TotalDuration = 0;             // seconds of real time from Init to the end of the run
    std::vector<SdkInitResult> SdkResults;  // in the order the steps were given

    std::vector<std::string> SuccessfulSdks() const { return Ids(SdkInitializationState::Completed); }
    std::vector<std::string> FailedSdks() const { return Ids(SdkInitializationState::Failed); }
    std::vector<std::string> SkippedSdks() const { return Ids(SdkInitializationState::Skipped); }

    bool operator==(const InitializationResult&) const = default;

private:
    std::vector<std::string> Ids(SdkInitializationState state) const {
        std::vector<std::string> ids;
        for (const auto& r : SdkResults)
            if (r.State == state) ids.push_back(r.SdkId);
        return ids;
    }
};

}  // namespace kit
