#pragma once
// The authentication client's own errors.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/authserver/model/SocialLoginRequest.h"
#include "api/authserver/model/UserRegistrationRequest.h"
#include "api/authserver/model/UserRegistrationWithoutAdIdsRequest.h"

namespace kit {

// A registration answered without a user or tokens; carries the request that was sent.
class UserCreationException : public std::runtime_error {
public:
    UserCreationException(const std::string& message, std::shared_ptr<api::authserver::model::UserRegistrationRequest> request)
        : std::runtime_error(message), Request(std::move(request)) {}
    UserCreationException(const std::string& message,
                          std::shared_ptr<api::authserver::model::UserRegistrationWithoutAdIdsRequest> request)
        : std::runtime_error(message), RequestWithoutAdIds(std::move(request)) {}
    std::shared_ptr<api::authserver::model::UserRegistrationRequest> Request;
    std::shared_ptr<api::authserver::model::UserRegistrationWithoutAdIdsRequest> RequestWithoutAdIds;
};

// A linked account whose refresh token is gone: only a new sign-in helps, so it is not retried.
class SocialLoginStateException : public std::runtime_error {
public:
    SocialLoginStateException(api::authserver::model::SocialLoginRequest::ProviderEnum provider, const std::string& message)
        : std::runtime_error(message), Provider(provider) {}
    api::authserver::model::SocialLoginRequest::ProviderEnum Provider;
};

class ApiError : public std::runtime_error {
public:
    ApiError(const std::string& message, std::string responseContent, int statusCode)
        : std::runtime_error(message), ResponseContent(std::move(responseContent)), StatusCode(statusCode) {}
    std::string ResponseContent;
    int StatusCode;
};

// The caller's success callback failed after the account was in place: retrying would only
// authenticate (and call back) again, so the retry passes it on.
class CallbackFailedError : public std::runtime_error {
public:
    explicit CallbackFailedError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kit
