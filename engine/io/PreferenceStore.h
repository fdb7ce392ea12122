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
    // Writes everything changed so far, so that a process killed after it keeps it, and has it
    // synced to the disk soon after without waiting for that.
    virtual void Save() = 0;
    // Once a frame, at its end: writes the frame's changes at once (a store that could not
    // write for now tries again).
    virtual void Poll() {}
    // Writes what is still pending (it may wait a little for another process) and lets go of
    // storage; changes after it stay in memory. Call it before the process exits.
    virtual void Close() {}
    // Why changes of this session are not all in storage (read-only, a failed write); nullopt
    // while they are. A store kept in memory by design answers nullopt.
    virtual std::optional<std::string> Unkept() const { return std::nullopt; }
};

}  // namespace engine
