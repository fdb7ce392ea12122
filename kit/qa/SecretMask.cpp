/*
 * Mask runs one pass for bearer tokens, then one per query name, each over the result of the last;
 * Id shortens a single identifier without searching. MaskAfter does the replacing and keeps the
 * marker and the delimiter.
 */
#include "kit/qa/SecretMask.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kit {
namespace {

// The cast is needed because isspace is undefined for negative char values.
bool EndsSecret(char c) { return std::isspace(static_cast<unsigned char>(c)) || std::string_view("&\"',;)").find(c) != std::string_view::npos; }

// Replaces the text after each `marker` (matched from `at` on) up to the next delimiter.
std::string MaskAfter(std::string text, std::string_view marker, bool ignoreCase, bool queryStart) {
    auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)) : a == b;
    };
    for (size_t at = 0;;) {
        auto found = std::search(text.begin() + at, text.end(), marker.begin(), marker.end(), same);
        if (found == text.end()) return text;
        const size_t start = size_t(found - text.begin());
        const size_t value = start + marker.size();
        at = value;
        // Requires ? or & before the name, so "token=" does not match inside "access_token=",
        // which has its own pass.
        if (queryStart && (start == 0 || (text[start - 1] != '?' && text[start - 1] != '&'))) continue;
        size_t end = value;
        while (end < text.size() && !EndsSecret(text[end])) ++end;
        if (end == value) continue;
        text.replace(value, end - value, "***");
        // Continues after the three asterisks, so the replacement is not scanned again.
        at = value + 3;
    }
}

}  // namespace

std::string SecretMask::Mask(const std::string& text) {
    std::string out = MaskAfter(text, "Bearer ", true, false);
    // "?key=abc&n=1" becomes "?key=***&n=1".
    for (std::string_view name : {"password=", "refresh_token=", "refreshToken=", "access_token=", "token=", "key="})
        out = MaskAfter(std::move(out), name, false, true);
    return out;
}

std::string SecretMask::Id(const std::string& id) {
    if (id.empty()) return "";
    if (id.size() <= 8) return "****";
    // "abcdefghi" gives "****fghi".
    return "****" + id.substr(id.size() - 4);
}

}  // namespace kit
