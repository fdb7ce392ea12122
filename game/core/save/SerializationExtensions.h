#pragma once
// Short forms that always use the compression and cipher stages.
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/save/SerializationHelper.h"

namespace game {

class SerializationExtensions {
public:
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static std::string Serialize(const T& value) {
        return SerializationHelper<T>::Serialize(value, true);
    }
    // Text (a key name included) is serialised as a JSON string.
    static std::string Serialize(std::string_view text) {
        return SerializationHelper<std::string>::Serialize(std::string(text), true);
    }

    template <class T>
    static T Deserialize(std::string_view data) {
        return SerializationHelper<T>::Deserialize(data, true);
    }
};

}  // namespace game
