#pragma once
// Sortable unique ids for QA messages: 10 characters of Unix milliseconds, then 16 random
// characters, in Crockford's Base32.
#include <cstdint>
#include <string>

namespace kit {

class Ulid {
public:
    static constexpr const char* Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // Any thread.
    static std::string NewId();
    static std::string FromParts(uint64_t unixMilliseconds, const uint8_t (&random)[16]);
};

}  // namespace kit
