#pragma once
// A load or show error of the Google Mobile Ads SDK.
#include <string>

namespace platform::gma {

struct AdError {
    int Code = 0;
    std::string Message;
    std::string GetMessage() const { return Message; }
    std::string ToString() const { return "Code: " + std::to_string(Code) + ", Message: " + Message; }
};

}  // namespace platform::gma
