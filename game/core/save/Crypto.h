#pragma once
// The cipher stage of the save record: TripleDES with a two-part key (K1 K2 K1), ECB, PKCS7,
// under the MD5 digest of the configured pass phrase, with Base64 around the cipher text.
#include <array>
#include <string>
#include <string_view>

namespace game {

class Crypto {
public:
    using Key = std::array<unsigned char, 16>;

    // UTF-8 text to the Base64 of its cipher text.
    static std::string Encrypt(std::string_view value);
    // Base64 cipher text back to its text. Throws SaveStoreError for text that is not Base64,
    // cipher text that is not whole 8-byte blocks, and wrong padding (as a wrong key gives).
    static std::string Decrypt(std::string_view value);

    // K for the configured pass phrase (SaveStoreSettings); throws when the setting is bad.
    static Key ComputeKeyArray();
    // K, computed on first use and then kept.
    static Key KeyArray();
    static Key KeyFor(std::string_view passPhrase);

    // Replaces K by the key of passPhrase (validated): for tools and tests that read records
    // of another configuration. ResetKey makes the next use read the setting again.
    static void UsePassPhrase(std::string_view passPhrase);
    static void ResetKey();
};

}  // namespace game
