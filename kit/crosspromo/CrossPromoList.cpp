#include "kit/crosspromo/CrossPromoList.h"

#include <charconv>

#include "engine/core/Log.h"

namespace kit {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::optional<int> ParseCount(std::string_view line) {
    std::string_view digits = Trimmed(line);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool IsAcceptable(const CrossPromoGame& game) {
    if (!CrossPromoList::IsPlainFileName(game.videoFileName)) {
        engine::Log::WarningF("Cross promo: refused the video file name \"{}\" of \"{}\"", game.videoFileName, game.name);
        return false;
    }
    if (!CrossPromoList::IsPackageId(game.packageId)) {
        engine::Log::WarningF("Cross promo: refused the package id \"{}\" of \"{}\"", game.packageId, game.name);
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> CrossPromoList::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) lines.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::optional<std::vector<CrossPromoGame>> CrossPromoList::Parse(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    const auto count = ParseCount(lines[0]);
    if (!count) return std::nullopt;
    const size_t held = (lines.size() - 1) / 3;
    const size_t announced = *count > 0 ? static_cast<size_t>(*count) : 0;
    if (announced > held)
        engine::Log::WarningF("Cross promo: the list announces {} games but holds {}", announced, held);
    std::vector<CrossPromoGame> games;
    for (size_t i = 0; i < announced && i < held; ++i) {
        CrossPromoGame game{lines[1 + 3 * i], lines[2 + 3 * i], lines[3 + 3 * i]};
        if (IsAcceptable(game)) games.push_back(std::move(game));
    }
    return games;
}

bool CrossPromoList::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

bool CrossPromoList::IsPackageId(std::string_view id) {
    int segments = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = id.find('.', start);
        const std::string_view segment = id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (segment.empty() || !(IsAsciiLetter(segment[0]) || segment[0] == '_')) return false;
        for (char c : segment)
            if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
        ++segments;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return segments >= 2;
}

}  // namespace kit
