#pragma once
// Copies of request records with their advertising ids cleared; the request passed in is kept.
#include <memory>

#include "api/authserver/model/UserRegistrationRequest.h"
#include "api/gameapi/model/SessionCreateRequest.h"
#include "api/levelapi/model/ProgressLogRequest.h"

namespace kit {

class AdIdExtensions {
public:
    // A missing request fails with an argument error naming "request".
    static std::shared_ptr<api::authserver::model::UserRegistrationRequest> WithoutAdIds(
        const std::shared_ptr<const api::authserver::model::UserRegistrationRequest>& request);
    static std::shared_ptr<api::gameapi::model::SessionCreateRequest> WithoutAdIds(
        const std::shared_ptr<const api::gameapi::model::SessionCreateRequest>& request);
    static std::shared_ptr<api::levelapi::model::ProgressLogRequest> WithoutAdIds(
        const std::shared_ptr<const api::levelapi::model::ProgressLogRequest>& request);
};

}  // namespace kit
