#pragma once
// A JSON converter that only traces: it answers for the types it was given, never reads (a
// reader that asks anyway gets every token of the rest of the input in the log, then a
// not-implemented error), and fails to write.
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

class KeysJsonConverter {
public:
    explicit KeysJsonConverter(std::vector<std::type_index> types) : _types(std::move(types)) {}

    bool CanConvert(std::type_index type) const;
    bool CanRead() const { return false; }
    bool CanWrite() const { return true; }
    // Logs "<token type> = <value>" (or the type alone) per token of `json`, then throws
    // std::logic_error("Not implemented yet").
    [[noreturn]] void ReadJson(std::string_view json) const;
    [[noreturn]] void WriteJson() const;

private:
    std::vector<std::type_index> _types;
};

}  // namespace game
