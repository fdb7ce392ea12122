#pragma once
// Masks identifiers for log lines: advertising ids and device ids show their last four characters
// (SecretMask::Id).
#include <optional>
#include <string>

#include "api/authserver/model/User.h"

namespace kit {

class LogMask {
public:
    static std::string Id(const std::optional<std::string>& id);
    // "ID (<guid>), Username (<name>)": the account without its device and advertising ids.
    static std::string User(const api::authserver::model::User& user);
};

}  // namespace kit
