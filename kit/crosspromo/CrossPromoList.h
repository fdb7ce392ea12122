#pragma once
// The content server's list of promoted games: a count line, then three lines per game (display
// name, Android package id, video file name); CR and LF both end lines and empty lines are
// dropped. The file names and package ids come from outside and choose local paths and store
// links, so a game whose file name is not a plain name or whose package id is not a valid one is
// refused (logged) and left out. A list that announces more games than it holds gives those it
// holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct CrossPromoGame {
    std::string name;
    std::string packageId;
    std::string videoFileName;
};

class CrossPromoList {
public:
    // The lines of a list file, empty ones dropped.
    static std::vector<std::string> SplitLines(std::string_view text);
    // The games of the lines; none when the first line is not a decimal integer.
    static std::optional<std::vector<CrossPromoGame>> Parse(const std::vector<std::string>& lines);

    // Letters, digits, ".", "_" and "-" only; not "." or "..".
    static bool IsPlainFileName(std::string_view name);
    // Two or more dot-separated segments, each a letter or "_" then letters, digits or "_".
    static bool IsPackageId(std::string_view id);
};

}  // namespace kit
