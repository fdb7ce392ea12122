/*
 * Builds CLI11 validators: each lambda answers an empty string to accept a value or a message to
 * refuse it, and the text beside it describes the accepted values in the help.
 */
#include "app/OptionChecks.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

namespace app {

CLI::Validator Within(double lo, double hi) {
    return CLI::Validator(
        [lo, hi](std::string& text) -> std::string {
            const char* begin = text.c_str();
            char* end = nullptr;
            double v = std::strtod(begin, &end);
            // strtod stops at the first character it cannot use, so "5s" ends before the s and is
            // refused.
            if (text.empty() || end != begin + text.size()) return fmt::format("\"{}\" is not a number", text);
            // strtod also reads "nan" and "inf"; NaN would pass both comparisons, so isfinite has
            // to catch it.
            if (!std::isfinite(v) || v < lo || v > hi)
                return fmt::format("{} is out of range: give a number from {} to {}", text, lo, hi);
            return {};
        },
        fmt::format("from {} to {}", lo, hi));
}

CLI::Validator ReadableFile() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            std::error_code ec;
            // The error_code form reports a failed lookup here instead of throwing.
            auto status = std::filesystem::status(path, ec);
            if (ec || !std::filesystem::exists(status)) return fmt::format("{}: no such file", path);
            if (std::filesystem::is_directory(status)) return fmt::format("{} is a folder, not a file", path);
            return {};
        },
        "FILE");
}

CLI::Validator BackendOption() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value == "loopback") return {};
            // A scheme alone or an address with white space is refused.
            for (std::string scheme : {"http://", "https://"})
                if (value.rfind(scheme, 0) == 0 && value.size() > scheme.size() &&
                    value.find_first_of(" \t\r\n") == std::string::npos)
                    return {};
            return fmt::format("\"{}\" is no back end: give loopback or an http:// or https:// address", value);
        },
        "loopback|URL");
}

}  // namespace app
