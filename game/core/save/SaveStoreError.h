#pragma once
// Raised by every stage of the save store (settings, Base64, cipher, gzip, JSON) so that
// callers deciding what to do with a record that cannot be read need to catch one type.
#include <stdexcept>
#include <string>

namespace game {

class SaveStoreError : public std::runtime_error {
public:
    explicit SaveStoreError(const std::string& message) : std::runtime_error(message) {}
};

// A record past the size a record of the game can reach: refused unread and kept aside whole.
class SaveRecordTooLarge : public SaveStoreError {
public:
    using SaveStoreError::SaveStoreError;
};

}  // namespace game
