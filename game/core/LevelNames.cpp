/*
 * Reads the number from "Level<N>" scene names. Both methods refuse names that lack the prefix or
 * contain "Tricky"; they differ only when no number can be read, where one gives nothing and the
 * other 0.
 */
#include "game/core/LevelNames.h"

#include <cctype>
#include <charconv>

namespace game {

std::optional<int> LevelNames::MainLevelNumber(std::string_view name) {
    if (!name.starts_with("Level") || name.find("Tricky") != std::string_view::npos) return std::nullopt;
    std::string_view rest = name.substr(5);
    size_t n = 0;
    while (n < rest.size() && std::isdigit(static_cast<unsigned char>(rest[n]))) ++n;
    // Text after the digits is ignored: "Level12b" gives 12.
    if (n == 0) return std::nullopt;
    int value = 0;
    auto [p, ec] = std::from_chars(rest.data(), rest.data() + n, value);
    // Reached when the digits exceed the range of int.
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<int> LevelNames::MainLevelNumberOrZero(std::string_view name) {
    if (!name.starts_with("Level") || name.find("Tricky") != std::string_view::npos) return std::nullopt;
    return MainLevelNumber(name).value_or(0);
}

}  // namespace game
