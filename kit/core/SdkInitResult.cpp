#include "kit/core/SdkInitResult.h"

#include <fmt/format.h>

namespace kit {

std::string SdkInitResult::ToString() const {
    return fmt::format("SdkInitResult {{ SdkId = {}, State = {}, InitializationDuration = {:.3f}s, Exception = {} }}",
                       SdkId, kit::ToString(State), InitializationDuration, ExceptionMessage());
}

}  // namespace kit
