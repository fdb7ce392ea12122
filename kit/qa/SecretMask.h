#pragma once
// Free text bound for the QA back end with bearer tokens and secret query values (keys,
// tokens, passwords) replaced by "***".
#include <string>

namespace kit {

class SecretMask {
public:
    static std::string Mask(const std::string& text);
};

}  // namespace kit
