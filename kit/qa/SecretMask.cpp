#include "kit/qa/SecretMask.h"

#include <regex>

namespace kit {

std::string SecretMask::Mask(const std::string& text) {
    static const std::regex bearer(R"((Bearer\s+)[^\s"',;)]+)", std::regex::icase);
    static const std::regex query(R"(([?&](password|refresh_token|refreshToken|access_token|token|key)=)[^&\s"',;)]+)");
    return std::regex_replace(std::regex_replace(text, bearer, "$1***"), query, "$1***");
}

}  // namespace kit
