#pragma once
// A load or display error of the MAX SDK.
#include <string>

namespace platform::max {

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace platform::max
