#pragma once
// A key-value store of integer, float and text values behind PlayerPrefs.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore();

    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything written so far durable in its final place.
    virtual void Save() = 0;
};

}  // namespace engine
