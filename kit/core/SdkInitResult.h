#pragma once
// The outcome of one start-up step. The scheduler creates it when the step is registered and
// changes it in place, so a holder of the shared result sees the later states.
#include <exception>
#include <string>

#include "kit/core/KitErrors.h"
#include "kit/core/SdkInitializationState.h"

namespace kit {

struct SdkInitResult {
    std::string SdkId;
    SdkInitializationState State = SdkInitializationState::Pending;
    double InitializationDuration = 0;  // seconds of real time, delays included; 0 when it never ran
    std::exception_ptr Exception;

    void SetState(SdkInitializationState state) { State = state; }
    void SetInitializationDuration(double seconds) { InitializationDuration = seconds; }
    void SetException(std::exception_ptr exception) { Exception = std::move(exception); }
    std::string ExceptionMessage() const { return kit::ExceptionMessage(Exception); }

    bool operator==(const SdkInitResult&) const = default;
    std::string ToString() const;
};

}  // namespace kit
