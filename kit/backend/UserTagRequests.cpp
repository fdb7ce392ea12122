#include "kit/backend/UserTagRequests.h"

#include <stdexcept>

#include "api/gameapi/UserTagRestControllerApi.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"

namespace kit {
namespace {

std::shared_ptr<Authentication> Account() {
    auto authentication = ApiUtil::Authentication();
    if (!authentication) throw std::runtime_error("the back end is not started");
    return authentication;
}

std::shared_ptr<api::gameapi::UserTagRestControllerApi> TagApi(const std::string& token) {
    auto api = ApiUtil::UserTagApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

}  // namespace

engine::Task<std::string> UserTagRequests::ReadAsync() {
    auto account = Account();
    auto read = [account] {
        auto record = AuthorizedCall(*account, [](const std::string& token) { return TagApi(token)->Get(); });
        return record ? record->Tag.value_or("") : std::string();
    };
    auto pending = OffMainThread(read);
    co_return co_await pending;
}

engine::Task<> UserTagRequests::SaveAsync(std::string tag, std::string company) {
    auto account = Account();
    auto save = [account, tag = std::move(tag), company = std::move(company)] {
        AuthorizedCall(*account, [&](const std::string& token) { return TagApi(token)->Save(tag, company); });
    };
    auto pending = OffMainThread(save);
    co_await pending;
}

}  // namespace kit
