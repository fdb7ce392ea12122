#pragma once
// What the analytics stand-in was asked to send, in order, for tests to read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// An event parameter: a name and one text, 64-bit whole number or double.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    const AnalyticsValue* Find(std::string_view parameter) const;
    // The parameter as that kind; nullopt when it is missing or of another kind.
    std::optional<std::string> Text(std::string_view parameter) const;
    std::optional<int64_t> Long(std::string_view parameter) const;
    std::optional<double> Double(std::string_view parameter) const;
    std::vector<std::string> ParameterNames() const;
};

class AnalyticsRecorder {
public:
    static void Record(AnalyticsEvent event);
    static const std::vector<AnalyticsEvent>& Events();
    static std::vector<AnalyticsEvent> Named(std::string_view name);
    static int Count(std::string_view name);
    // The latest event of that name, or null.
    static const AnalyticsEvent* Last(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace platform
