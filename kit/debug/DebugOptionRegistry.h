#pragma once
// The options a debug panel shows: categories holding text fields and buttons under display
// names. It exists only in development builds: a build made without the development option has
// no destructive buttons at all, and while the kit's development setting is off nothing is
// registered and nothing can be pressed. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct DebugField {
    std::string displayName;
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

struct DebugButton {
    std::string displayName;
    std::function<void()> press;
    // Erases or restarts: left out of builds without the development option.
    bool destructive = false;
};

struct DebugCategory {
    std::string name;
    std::vector<DebugField> fields;
    std::vector<DebugButton> buttons;
};

class DebugOptionRegistry {
public:
    // Whether this build was made with the development option.
    static bool CompiledIn();
    // CompiledIn and the kit's development setting on.
    static bool Available();

    // Refused (false) while not Available. A display name already in the category is replaced.
    static bool AddField(const std::string& category, DebugField field);
    static bool AddButton(const std::string& category, DebugButton button);

    // In the order of first registration.
    static const std::vector<DebugCategory>& Categories();
    static const DebugCategory* Find(const std::string& category);
    static bool HasButton(const std::string& category, const std::string& displayName);
    // False when there is no such button or the registry is not available.
    static bool Press(const std::string& category, const std::string& displayName);
    static std::optional<std::string> Read(const std::string& category, const std::string& displayName);
    static bool Write(const std::string& category, const std::string& displayName, const std::string& value);

    static void ResetForTests();
};

}  // namespace kit
