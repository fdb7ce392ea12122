#pragma once
// A read-only view of one value of a scene or prefab file. It keeps the JSON library out of
// the headers that every component includes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneValue {
public:
    explicit SceneValue(const void* node) : node_(node) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    // "number", "string", ... for error messages.
    std::string KindName() const;

    bool AsBool() const;
    double AsNumber() const;
    std::string AsString() const;

    size_t Size() const;
    SceneValue At(size_t index) const;
    std::optional<SceneValue> Get(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // Compact JSON text of this value.
    std::string Dump() const;

    const void* raw() const { return node_; }

private:
    const void* node_;
};

}  // namespace engine
