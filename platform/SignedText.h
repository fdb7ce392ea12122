#pragma once
// Base64url without padding (written and read), and an HMAC-SHA256 written that way: the signed tokens that the
// sign-in stand-ins issue and the loopback back end issues and checks.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <optional>
#include <string>

namespace platform {

inline std::string Base64Url(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    int val = 0, bits = -6;
    for (unsigned char c : in) {
        val = (val << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out += abc[(val >> bits) & 0x3F];
            bits -= 6;
        }
    }
    if (bits > -6) out += abc[((val << 8) >> (bits + 8)) & 0x3F];
    return out;
}

// What Base64Url wrote; none for a character outside its alphabet.
inline std::optional<std::string> FromBase64Url(const std::string& in) {
    std::string out;
    int val = 0, bits = -8;
    for (char c : in) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '-') v = 62;
        else if (c == '_') v = 63;
        else return std::nullopt;
        val = (val << 6) + v;
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((val >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

inline std::string HmacSha256Base64Url(const std::string& key, const std::string& data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), mac, &size);
    return Base64Url(std::string(reinterpret_cast<const char*>(mac), size));
}

}  // namespace platform
