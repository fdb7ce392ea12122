#pragma once
// A loosely typed remote-configuration value: null, a boolean, a 64-bit whole number, a 64-bit
// float or a text (records travel as their JSON text).
#include <cstdint>
#include <string>
#include <variant>

namespace kit {

using RemoteValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

inline bool IsNull(const RemoteValue& v) { return std::holds_alternative<std::monostate>(v); }

// The value's text ("null", "True"/"False", decimal numbers with a point).
std::string ToText(const RemoteValue& v);

}  // namespace kit
