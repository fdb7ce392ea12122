#pragma once
// Parameter texts, header choices and small helpers that the API classes and the pipeline share.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/ClientTraits.h"
#include "api/DateTime.h"
#include "api/Decimal.h"
#include "api/Guid.h"
#include "api/Multimap.h"

namespace api {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

class ClientUtils {
 public:
  // RFC 3986 escaping of every byte outside letters, digits and "-._~", upper-case hexadecimal.
  static std::string EscapeDataString(const std::string& text);
  // The reverse: each %XX becomes its byte; a "%" without two hexadecimal digits stays as it is.
  static std::string UnescapeDataString(const std::string& text);
  // application/x-www-form-urlencoded: blanks become "+", other reserved bytes %XX.
  static std::string FormUrlEncode(const std::string& text);

  // The text form of a parameter value; dates use dateTimeFormat ("o" by default).
  template <class T>
  static std::string ParameterToString(const T& value, const std::string& dateTimeFormat = "o") {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_convertible_v<T, const char*>) {
      return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      return WireString(value);  // found by argument-dependent lookup beside the enumeration
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, Guid>) {
      return value.ToString();
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return value.Format(dateTimeFormat);
    } else if constexpr (IsVector<T>::value) {
      std::string out;
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        out += ParameterToString(item, dateTimeFormat);
      }
      return out;
    } else {
      // std::optional and pointers: none gives the empty text.
      return value ? ParameterToString(*value, dateTimeFormat) : std::string();
    }
  }

  template <class T>
  static TextMultimap ParameterToMultiMap(const std::string& collectionFormat, const std::string& name, const T& value) {
    TextMultimap result;
    if constexpr (IsVector<T>::value) {
      if (collectionFormat == "multi") {
        for (const auto& item : value) result.Add(name, ParameterToString(item));
        return result;
      }
    }
    result.Add(name, ParameterToString(value));
    return result;
  }

  static std::string Base64Encode(const std::string& text);
  static std::vector<std::uint8_t> ReadAsBytes(std::istream& input);
  static std::string SanitizeFilename(const std::string& filename);
  static std::optional<std::string> SelectHeaderContentType(const std::vector<std::string>& contentTypes);
  static std::optional<std::string> SelectHeaderAccept(Variant variant, const std::vector<std::string>& accepts);
  static bool IsJsonMime(const std::optional<std::string>& mime);
  static std::string FormatDouble(double value);
  // The address with the values of credential query parameters ("password", "refresh_token",
  // "refreshToken", "token", "key") masked, for messages and logs.
  static std::string MaskSecretQuery(const std::string& url);
};

}  // namespace api
