#include "kit/backend/LogMask.h"

namespace kit {

std::string LogMask::Id(const std::optional<std::string>& id) {
    if (!id || id->empty()) return "";
    if (id->size() <= 4) return "****";
    return "****" + id->substr(id->size() - 4);
}

std::string LogMask::User(const api::authserver::model::User& user) {
    return "ID (" + user.Id.ToString() + "), Username (" + user.Username.value_or("") + "), DeviceId (" + Id(user.DeviceId) +
           ")";
}

}  // namespace kit
