#pragma once
// How the save store turns a value into its JSON text and back. A record type provides
// `std::string ToJson() const` and `static T FromJson(std::string_view)`; other types
// specialise JsonCodec. Reading throws SaveStoreError for text that is not valid for T.
#include <string>
#include <string_view>

namespace game {

template <class T>
struct JsonCodec {
    static std::string Write(const T& value) { return value.ToJson(); }
    static T Read(std::string_view json) { return T::FromJson(json); }
};

// Text is written as its JSON string literal (the form preference keys are derived from).
template <>
struct JsonCodec<std::string> {
    static std::string Write(const std::string& value);
    static std::string Read(std::string_view json);
};

}  // namespace game
