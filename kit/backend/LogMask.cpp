/*
 * Formats identifiers and accounts for log lines, passing device ids through SecretMask and
 * writing missing values as empty text.
 */
#include "kit/backend/LogMask.h"

#include "kit/qa/SecretMask.h"

namespace kit {

std::string LogMask::Id(const std::optional<std::string>& id) {
    return id ? SecretMask::Id(*id) : std::string();
}

std::string LogMask::User(const api::authserver::model::User& user) {
    return "ID (" + user.Id.ToString() + "), Username (" + user.Username.value_or("") + "), DeviceId (" + Id(user.DeviceId) +
           ")";
}

}  // namespace kit
