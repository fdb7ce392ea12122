#pragma once
#include <string_view>

namespace kit {

// A start-up step's state.
enum class SdkInitializationState { Pending = 0, Initializing = 1, Completed = 2, Failed = 3, Skipped = 4 };

constexpr std::string_view ToString(SdkInitializationState state) {
    switch (state) {
        case SdkInitializationState::Pending: return "Pending";
        case SdkInitializationState::Initializing: return "Initializing";
        case SdkInitializationState::Completed: return "Completed";
        case SdkInitializationState::Failed: return "Failed";
        case SdkInitializationState::Skipped: return "Skipped";
    }
    return "Pending";
}

}  // namespace kit
