#pragma once
// The JSON tree behind Json, for the runtime's codec and generated code only (a heavy header:
// include it from .cpp files). Numbers with a fraction or exponent are kept as their written
// text, so decimals keep their scale on a round trip; NumberAsDouble reads them.
#include <nlohmann/json.hpp>
#include <string>

#include "api/Json.h"

namespace api::jsontree {

// Binary subtype that marks a number held as its JSON text.
inline constexpr std::uint8_t kRawNumber = 0xF1;

JsonTree Parse(const std::string& text);  // throws JsonReadError
JsonTree ParseFully(const std::string& text);  // the same by the full parser alone, which Parse falls back on
std::string Dump(const JsonTree& tree, int indent = -1);
JsonTree RawNumber(const std::string& text);
bool IsRawNumber(const JsonTree& tree);
std::string RawNumberText(const JsonTree& tree);
bool IsNumber(const JsonTree& tree);
double NumberAsDouble(const JsonTree& tree);  // throws JsonReadError for non-numbers
std::string KindName(const JsonTree& tree);

}  // namespace api::jsontree
