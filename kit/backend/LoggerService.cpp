#include "kit/backend/LoggerService.h"

#include "api/gameapi/UserTagRestControllerApi.h"
#include "engine/core/Log.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"

namespace kit {
namespace {

std::shared_ptr<api::gameapi::UserTagRestControllerApi> TagApi(const std::string& token) {
    auto api = ApiUtil::UserTagApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

}  // namespace

void LoggerService::SetUserTag(const std::string& tag, const std::string& company) {
    if (!ZelvoApi::AuthenticationService().IsAuthenticated()) {
        engine::Log::Warning("Cannot run SetUserTag. Authentication is not completed.");
        return;
    }
    auto auth = ApiUtil::Authentication();
    engine::Forget(OffMainThread([auth, tag, company] {
                       AuthorizedCall(*auth, [&](const std::string& token) { return TagApi(token)->Save(tag, company); });
                   }),
                   "SetUserTag");
    engine::Log::Info("User Tag Saved : " + tag);
}

engine::Task<std::shared_ptr<api::gameapi::model::UserTag>> LoggerService::GetUserTag() {
    auto auth = ApiUtil::Authentication();
    auto read = [auth] { return AuthorizedCall(*auth, [](const std::string& token) { return TagApi(token)->Get(); }); };
    auto pending = OffMainThread(read);
    auto tag = co_await pending;
    if (tag) engine::Log::Info("User Tag is : " + tag->ToString());
    co_return tag;
}

}  // namespace kit
