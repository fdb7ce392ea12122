#pragma once
// The record codec: writes request bodies and reads answers as the operation's answer type.
// A heavy header (the JSON library): include it from .cpp files only.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/ApiClient.h"
#include "api/ApiException.h"
#include "api/ClientUtils.h"
#include "api/Errors.h"
#include "api/FileParameter.h"
#include "api/JsonTree.h"

namespace api {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class V>
struct IsOrderedMap<OrderedMap<V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Empties an object or array whose values were read (moved out where they could be): cleared
// in place, they cost less than the walk the tree's end makes over what it still holds.
inline void DropRead(JsonTree& t) {
  if (t.is_object()) t.get_ref<JsonTree::object_t&>().clear();
  if (t.is_array()) t.get_ref<JsonTree::array_t&>().clear();
}

// Reading and writing one value as a JSON tree. Records provide static ReadJson and WriteJson.
// Reading consumes the tree it is given: JSON values move out of it rather than being copied.
template <class T>
struct JsonValue {
  static T Read(JsonTree&& t) { return Read(t); }
  static T Read(const JsonTree& t) {
    JsonTree copy(t);
    return Read(copy);
  }
  static T Read(JsonTree& t) {
    namespace jt = jsontree;
    if constexpr (std::is_same_v<T, bool>) {
      if (!t.is_boolean()) throw JsonReadError("expected a boolean, found " + jt::KindName(t));
      return t.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      if (!t.is_string()) throw JsonReadError("expected an enumeration string, found " + jt::KindName(t));
      return ParseWire(t.get<std::string>(), T{});  // beside the enumeration; throws for unknown strings
    } else if constexpr (std::is_integral_v<T>) {
      if (!t.is_number_integer()) throw JsonReadError("expected an integer, found " + jt::KindName(t));
      auto v = t.get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw JsonReadError("integer out of range: " + std::to_string(v));
      return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(jt::NumberAsDouble(t));
    } else if constexpr (std::is_same_v<T, Decimal>) {
      if (jt::IsRawNumber(t)) return Decimal::Parse(jt::RawNumberText(t));
      if (t.is_number_integer()) return Decimal(t.get<std::int64_t>());
      if (t.is_number_unsigned()) return Decimal::Parse(std::to_string(t.get<std::uint64_t>()));
      throw JsonReadError("expected a number, found " + jt::KindName(t));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!t.is_string()) throw JsonReadError("expected a string, found " + jt::KindName(t));
      return t.get<std::string>();
    } else if constexpr (std::is_same_v<T, Guid>) {
      if (!t.is_string()) throw JsonReadError("expected a GUID string, found " + jt::KindName(t));
      return Guid::Parse(t.get<std::string>());
    } else if constexpr (std::is_same_v<T, DateTime>) {
      if (!t.is_string()) throw JsonReadError("expected a date string, found " + jt::KindName(t));
      return DateTime::Parse(t.get<std::string>());
    } else if constexpr (std::is_same_v<T, Json>) {
      return Json(std::move(t));
    } else if constexpr (IsOptional<T>::value) {
      if (t.is_null()) return std::nullopt;
      return JsonValue<typename T::value_type>::Read(t);
    } else if constexpr (IsSharedPtr<T>::value) {
      using E = typename T::element_type;
      if (t.is_null()) return nullptr;
      if constexpr (IsVector<E>::value) {
        if (!t.is_array()) throw JsonReadError("expected an array, found " + jt::KindName(t));
        auto list = std::make_shared<E>();
        list->reserve(t.size());
        for (auto& item : t) list->push_back(JsonValue<typename E::value_type>::Read(item));
        DropRead(t);
        return list;
      } else if constexpr (IsOrderedMap<E>::value) {
        if (!t.is_object()) throw JsonReadError("expected an object, found " + jt::KindName(t));
        auto map = std::make_shared<E>();
        map->reserve(t.size());
        for (auto& [key, item] : t.items())
          map->Append(key, JsonValue<std::remove_cvref_t<decltype(std::declval<E>().begin()->second)>>::Read(item));
        DropRead(t);
        return map;
      } else if constexpr (std::is_same_v<E, FileParameter>) {
        throw JsonReadError("a file part has no JSON form to read");
      } else {
        auto record = E::ReadJson(t);
        DropRead(t);
        return record;
      }
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
  }

  static JsonTree Write(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      return JsonTree(v);
    } else if constexpr (std::is_enum_v<T>) {
      return JsonTree(WireString(v));
    } else if constexpr (std::is_integral_v<T>) {
      return JsonTree(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, float>) {
      // The float's own shortest digits (16.6, not 16.600000381469727).
      char text[32];
      auto end = std::to_chars(text, text + sizeof text, v).ptr;
      return JsonTree(std::strtod(std::string(text, end).c_str(), nullptr));
    } else if constexpr (std::is_floating_point_v<T>) {
      return JsonTree(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, Decimal>) {
      return jsontree::RawNumber(v.ToJsonText());
    } else if constexpr (std::is_same_v<T, Guid>) {
      return JsonTree(v.ToString());
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return JsonTree(v.ToIso());
    } else if constexpr (std::is_same_v<T, Json>) {
      return v.Tree();
    } else if constexpr (IsOptional<T>::value) {
      return v ? JsonValue<typename T::value_type>::Write(*v) : JsonTree();
    } else if constexpr (IsSharedPtr<T>::value) {
      using E = typename T::element_type;
      if (!v) return JsonTree();
      if constexpr (IsVector<E>::value) {
        JsonTree list = JsonTree::array();
        for (const auto& item : *v) list.push_back(JsonValue<typename E::value_type>::Write(item));
        return list;
      } else if constexpr (IsOrderedMap<E>::value) {
        JsonTree map = JsonTree::object();
        for (const auto& [key, item] : *v)
          map[key] = JsonValue<std::remove_cvref_t<decltype(item)>>::Write(item);
        return map;
      } else if constexpr (std::is_same_v<E, FileParameter>) {
        return JsonTree(v->Name);  // a file part travels in a multipart body; in JSON only its name
      } else {
        JsonTree tree = JsonTree::object();
        v->WriteJson(tree);
        return tree;
      }
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
  }
};

class CustomJsonCodec {
 public:
  explicit CustomJsonCodec(const BasicConfiguration* configuration) : configuration_(configuration) {}
  static constexpr const char* ContentType = "application/json";

  template <class T>
  static std::string Serialize(const T& value) {
    return jsontree::Dump(JsonValue<T>::Write(value));
  }

  // Reads an answer as T. Reading errors of the JSON path become ApiException<C> with code 500.
  template <class T, class C>
  T Deserialize(const RawResponse& raw) const {
    const HttpAnswer& answer = raw.Answer;
    if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
      return T(answer.Body.begin(), answer.Body.end());
    } else if constexpr (std::is_same_v<T, FileParameter>) {
      auto body = MemoryStream(answer.Body);
      if (auto name = ContentDispositionName(answer)) return FileParameter(*name, body);
      return FileParameter(body);
    } else if constexpr (std::is_same_v<T, Stream>) {
      return SaveStream(answer);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return answer.Body;
    } else {
      // No content is no record (or list), not an unreadable one; a plain value still needs a body.
      if constexpr (IsSharedPtr<T>::value)
        if (answer.Status == 204 && answer.Body.empty()) return nullptr;
      try {
        return JsonValue<T>::Read(jsontree::Parse(answer.Body));
      } catch (const std::exception& e) {
        throw ApiException<C>(500, e.what());
      }
    }
  }

  static std::optional<std::string> ContentDispositionName(const HttpAnswer& answer);
  static Stream MemoryStream(const std::string& bytes);

 private:
  Stream SaveStream(const HttpAnswer& answer) const;
  const BasicConfiguration* configuration_;
};

// Reads a raw answer into ApiResponse<T>: the answer type for statuses 200 to 299, T's default
// otherwise; headers (answer, then content headers) with their values joined by ",".
// With a lenient answer, a 2xx body that cannot be read leaves T's default instead of failing:
// for operations whose callers read nothing from the answer, the status alone tells success.
// The answer's headers, then its content headers, one entry per name and group with the values
// joined by ","; the texts move out of the answer.
TextMultimap JoinedHeaders(HttpAnswer& answer);

template <class T, class C>
ApiResponse<T> Decode(RawResponse raw, const BasicConfiguration& configuration, bool lenientAnswer) {
  T data{};
  if (raw.Answer.Status >= 200 && raw.Answer.Status <= 299) {
    try {
      data = CustomJsonCodec(&configuration).Deserialize<T, C>(raw);
    } catch (const ApiException<C>&) {
      if (!lenientAnswer) throw;
    }
  }
  HttpAnswer& answer = raw.Answer;
  ApiResponse<T> response(answer.Status, JoinedHeaders(answer), std::move(data), std::move(answer.Body));
  response.SetErrorText(std::move(answer.ReasonPhrase));
  response.SetCookies(raw.HasHandler ? std::move(answer.Cookies) : std::vector<Cookie>{});
  return response;
}

}  // namespace api
