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
    // Once a frame: a store that could not write for now tries again.
    virtual void Poll() {}
    // Writes what is still pending (it may wait a little for another process) and lets go of
    // storage; changes after it stay in memory. Call it before the process exits.
    virtual void Close() {}
    // Why changes of this session are not all in storage (read-only, a failed write); nullopt
    // while they are. A store kept in memory by design answers nullopt.
    virtual std::optional<std::string> Unkept() const { return std::nullopt; }
};

}  // namespace engine
