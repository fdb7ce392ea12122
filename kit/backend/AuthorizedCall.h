#pragma once
// One back-end request with the account's current access token: an expired token is refreshed
// before the request, and a 401 answer refreshes once (unless another request already did) and
// sends again. `call` builds its API object with the token it is given, so nothing holds a token
// past the request it was read for.
#include <string>

#include "api/ApiException.h"
#include "kit/backend/Authentication.h"

namespace kit {

template <class F>
auto AuthorizedCall(Authentication& authentication, F&& call) -> decltype(call(std::string())) {
    const std::string token = authentication.FreshAccessToken();
    try {
        return call(token);
    } catch (const api::ApiExceptionBase& e) {
        if (e.ErrorCode != 401 || token.empty()) throw;
        authentication.RefreshAfterRejection(token);
        return call(authentication.AccessToken());
    }
}

}  // namespace kit
