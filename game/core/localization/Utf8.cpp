/*
 * Converts UTF-8 to code points and back, replacing malformed input instead of failing on it.
 * Decode takes a length from the lead byte, checks the second byte against the range that lead
 * permits, and assembles bits only once the whole sequence has passed. IsValid runs the same loop
 * and keeps just its flag, so the two cannot disagree. In the other direction Encode passes one
 * code point at a time to Append, which picks the byte count.
 */
#include "game/core/localization/Utf8.h"

namespace game {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only spell values below 0x80 in two bytes, so they cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The allowed range of the second byte, which is where overlongs, surrogates and values
// above U+10FFFF show.
bool SecondByteAllowed(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0 && second <= 0xBF;
        case 0xED: return second >= 0x80 && second <= 0x9F;
        case 0xF0: return second >= 0x90 && second <= 0xBF;
        case 0xF4: return second >= 0x80 && second <= 0x8F;
        default: return IsContinuation(second);
    }
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text, bool* hadInvalid) {
    std::u32string out;
    // A byte yields at most one code point, so the buffer never has to grow in the loop.
    out.reserve(text.size());
    bool invalid = false;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Take bytes while they are valid; a broken sequence is replaced as one unit.
        size_t taken = 1;
        bool ok = length > 0;
        // A refused byte is not consumed but tried as a lead in the next round: E2 82 41 gives one
        // U+FFFD for E2 82, then 'A'.
        if (ok && i + 1 < text.size() && SecondByteAllowed(lead, static_cast<unsigned char>(text[i + 1]))) {
            taken = 2;
            while (taken < static_cast<size_t>(length) && i + taken < text.size() &&
                   IsContinuation(static_cast<unsigned char>(text[i + taken])))
                ++taken;
        }
        ok = ok && taken == static_cast<size_t>(length);
        if (!ok) {
            out.push_back(kReplacement);
            invalid = true;
            i += taken;
            continue;
        }
        // Keeps the lead's payload bits. For E2 82 AC the mask is 0x0F, leaving 2; the loop below
        // makes that 0x82, then 0x20AC.
        char32_t cp = lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += taken;
    }
    if (hadInvalid) *hadInvalid = invalid;
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Substituted before the length is chosen, so that the replacement goes through the three-byte
    // branch.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    bool invalid = false;
    Decode(text, &invalid);
    return !invalid;
}

}  // namespace game
