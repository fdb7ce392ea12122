/*
 * Turns bytes into padded Base64 text and back, three bytes against four characters at a time.
 * Both directions size their output beforehand and write through a raw pointer, so the size
 * formulas and the writes have to change together. Decoding uses a table built at compile time
 * from the encoding alphabet, and Sextet turns a failed lookup into an error naming the position.
 */
#include "game/core/save/Base64.h"

#include <array>
#include <cstdint>

#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

uint32_t Sextet(char c, size_t position) {
    uint8_t v = kDecode[static_cast<uint8_t>(c)];
    if (v == kInvalid) throw SaveStoreError("Base64: invalid character at position " + std::to_string(position));
    return v;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* to = out.data();
    size_t i = 0;
    auto byteAt = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
        *to++ = kAlphabet[n >> 18];
        *to++ = kAlphabet[n >> 12 & 63];
        *to++ = kAlphabet[n >> 6 & 63];
        *to++ = kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    uint32_t n = byteAt(i) << 16 | (rest == 2 ? byteAt(i + 1) << 8 : 0);
    *to++ = kAlphabet[n >> 18];
    *to++ = kAlphabet[n >> 12 & 63];
    *to++ = rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
    *to = '=';
    return out;
}

std::string Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw SaveStoreError("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    size_t padding = 0;
    // Text that is not empty has at least 4 characters here, so the last but one can be read.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t dataEnd = text.size() - padding;
    // "TWE=" has 3 data characters, and 3 * 3 / 4 = 2 bytes.
    std::string out(dataEnd * 3 / 4, '\0');
    char* to = out.data();
    size_t i = 0;
    for (; i + 4 <= dataEnd; i += 4) {
        uint32_t a = kDecode[static_cast<uint8_t>(text[i])], b = kDecode[static_cast<uint8_t>(text[i + 1])];
        uint32_t c = kDecode[static_cast<uint8_t>(text[i + 2])], d = kDecode[static_cast<uint8_t>(text[i + 3])];
        // Sextets stay below 64, so bit 7 is set only when kInvalid is among the four: one test
        // covers the group.
        if (((a | b | c | d) & 0x80) != 0)
            for (size_t k = 0; k < 4; ++k) Sextet(text[i + k], i + k);  // throws at the first bad one
        uint32_t n = a << 18 | b << 12 | c << 6 | d;
        *to++ = static_cast<char>(n >> 16);
        *to++ = static_cast<char>(n >> 8 & 0xFF);
        *to++ = static_cast<char>(n & 0xFF);
    }
    if (i < dataEnd) {  // the padded last group
        uint32_t n = 0;
        // Places past the data count as zero to keep the shifts aligned. In "A===" position 1
        // still lies before dataEnd, so its "=" reaches Sextet and throws.
        for (size_t k = 0; k < 4; ++k) n = n << 6 | (i + k < dataEnd ? Sextet(text[i + k], i + k) : 0);
        *to++ = static_cast<char>(n >> 16);
        if (i + 2 < dataEnd) *to++ = static_cast<char>(n >> 8 & 0xFF);
    }
    return out;
}

}  // namespace game
