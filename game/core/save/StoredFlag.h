#pragma once
// A boolean kept in the preference store under its key (as 1 or 0), read and written there
// at every use, so that it outlives the process.
#include <string_view>

#include "engine/io/PlayerPrefs.h"

namespace game {

class StoredFlag {
public:
    explicit constexpr StoredFlag(std::string_view key) : key_(key) {}

    operator bool() const { return engine::PlayerPrefs::GetInt(key_, 0) == 1; }
    StoredFlag& operator=(bool value) {
        engine::PlayerPrefs::SetInt(key_, value ? 1 : 0);
        return *this;
    }
    std::string_view key() const { return key_; }

private:
    std::string_view key_;
};

}  // namespace game
