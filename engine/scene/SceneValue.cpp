/*
 * Answers questions about one JSON node held as an untyped pointer, which J turns back into a
 * reference for each access. At and Get copy nothing: they return views into the same document, so
 * it must outlive them and stay unchanged. Callers test the kind before converting, since a
 * conversion of the wrong kind throws.
 */
#include "engine/scene/SceneValue.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
using ordered = nlohmann::ordered_json;
const ordered& J(const void* p) { return *static_cast<const ordered*>(p); }
}  // namespace

bool SceneValue::IsNull() const { return J(node_).is_null(); }
bool SceneValue::IsBool() const { return J(node_).is_boolean(); }
bool SceneValue::IsNumber() const { return J(node_).is_number(); }
// Accepts a float without a fraction as well: 3.0 passes, while 3.5 fails because the cast gives
// 3.
bool SceneValue::IsInteger() const {
    const auto& j = J(node_);
    if (j.is_number_integer()) return true;
    if (j.is_number_float()) {
        double d = j.get<double>();
        return d == static_cast<double>(static_cast<long long>(d));
    }
    return false;
}
bool SceneValue::IsString() const { return J(node_).is_string(); }
bool SceneValue::IsArray() const { return J(node_).is_array(); }
bool SceneValue::IsObject() const { return J(node_).is_object(); }

std::string SceneValue::KindName() const {
    const auto& j = J(node_);
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "boolean";
    if (j.is_number()) return "number";
    if (j.is_string()) return "string";
    if (j.is_array()) return "array";
    return "object";
}

bool SceneValue::AsBool() const { return J(node_).get<bool>(); }
double SceneValue::AsNumber() const { return J(node_).get<double>(); }
std::string SceneValue::AsString() const { return J(node_).get<std::string>(); }
size_t SceneValue::Size() const { return J(node_).size(); }
SceneValue SceneValue::At(size_t i) const { return SceneValue(&J(node_).at(i)); }

// A missing key and a node that is not an object both give nullopt; a key set to null gives a view
// whose IsNull is true.
std::optional<SceneValue> SceneValue::Get(std::string_view key) const {
    const auto& j = J(node_);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    return SceneValue(&*it);
}

std::vector<std::string> SceneValue::Keys() const {
    std::vector<std::string> out;
    const auto& j = J(node_);
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

std::string SceneValue::Dump() const { return J(node_).dump(); }

}  // namespace engine
