#pragma once
// Secrets kept out of logs and QA records: free text with bearer tokens and secret query values
// (keys, tokens, passwords) replaced by "***", and single identifiers (ad unit ids, app keys,
// device and advertising ids) cut to their last four characters.
#include <string>

namespace kit {

class SecretMask {
public:
    static std::string Mask(const std::string& text);
    // "****" and the last four characters; ids of eight characters or fewer show nothing.
    static std::string Id(const std::string& id);
};

}  // namespace kit
