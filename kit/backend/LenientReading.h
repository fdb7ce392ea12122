#pragma once
// Reading the plain REST helper's records: member names matched without regard to case, a missing
// or null member keeps its default. Needs the heavy codec header: include from .cpp files only.
#include <algorithm>
#include <cctype>
#include <string>

#include "api/CustomJsonCodec.h"
#include "api/Errors.h"
#include "api/JsonTree.h"

namespace kit::lenient {

inline bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member's value, or null when it is missing or null.
inline api::JsonTree* Member(api::JsonTree& tree, const std::string& name) {
    for (auto& [key, value] : tree.items())
        if (SameName(key, name)) return value.is_null() ? nullptr : &value;
    return nullptr;
}

template <class T>
void ReadInto(api::JsonTree& tree, const std::string& name, T& target) {
    if (api::JsonTree* value = Member(tree, name)) target = api::JsonValue<T>::Read(*value);
}

inline void RequireObject(const api::JsonTree& tree, const char* record) {
    if (!tree.is_object())
        throw api::JsonReadError(std::string("expected an object for ") + record + ", found " + api::jsontree::KindName(tree));
}

}  // namespace kit::lenient
