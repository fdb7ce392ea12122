#pragma once
// The "[AdAnalytics]" lines, written straight to the engine log, and the one warning for a
// failure that analytics swallows.
#include <exception>
#include <string>
#include <string_view>

namespace kit {

class AdAnalyticsLog {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    // "[AdAnalytics] <method> failed: <type>: <message>"; never throws.
    static void SafeFail(std::string_view method, std::exception_ptr error) noexcept;
    // "<type>: <message>" of an exception.
    static std::string Describe(std::exception_ptr error);
};

}  // namespace kit
