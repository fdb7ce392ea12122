/*
 * Picks at compile time how a record's value is written, by one if constexpr chain over its type.
 * Missing optionals, null pointers and JSON null give an empty text.
 */
#pragma once
// The value texts of a record's ToString (debugging text that nothing parses).
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/ClientUtils.h"
#include "api/FileParameter.h"
#include "api/Json.h"

namespace api::recordtext {

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::string Text(const T& v) {
  // Stands before the integral case because bool is an integral type too and would print as 1 or
  // 0.
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return Identifier(v);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ClientUtils::FormatDouble(v);
  } else if constexpr (std::is_same_v<T, Decimal> || std::is_same_v<T, Guid> || std::is_same_v<T, DateTime>) {
    return v.ToString();
  } else if constexpr (std::is_same_v<T, Json>) {
    return v.IsNull() ? std::string() : v.Dump();
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return v.value_or("");
  } else if constexpr (IsShared<T>::value) {
    using E = typename T::element_type;
    // Containers give their size and not their content: a vector of three reads List (3 items).
    // The last branch takes whatever is left and needs a size method.
    if (!v) return {};
    if constexpr (IsVector<E>::value)
      return "List (" + std::to_string(v->size()) + " items)";
    else if constexpr (std::is_same_v<E, FileParameter>)
      return "FileParameter";
    else if constexpr (requires { v->ToString(); })
      return v->ToString();
    else
      return "Dictionary (" + std::to_string(v->size()) + " entries)";
  } else {
    return v ? Text(*v) : std::string();  // optional enumerations
  }
}

}  // namespace api::recordtext
