#pragma once
// The kit's settings as text for the debug panel's dump: one "  name: value" line per property.
// Values of properties named as keys, tokens or secrets show only their last four characters
// (SecretMask::Id), and the whole text passes the QA secret mask, so that no SDK key or token
// reaches the log. The ad settings write their own section, masked the same way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct DebugProperty {
    std::string name;
    std::function<std::string()> value;  // may throw: shown as "<error: message>"
};

class DebugSettingsDump {
public:
    // "title:\n" and the properties, or "  null" when the object is missing.
    static std::string Section(std::string_view title, const std::vector<DebugProperty>* properties);
    // The kit configuration and the ad settings the mediation holds.
    static std::string KitSettings();

    static bool IsSecretName(std::string_view name);
    static std::string List(const std::vector<std::string>& items);  // "[a, b]"
    static std::string Bool(bool value);                           // "True" / "False"
};

}  // namespace kit
