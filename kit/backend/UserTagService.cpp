#include "kit/backend/UserTagService.h"

#include "api/gameapi/UserTagRestControllerApi.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"
#include "kit/backend/Unanswered.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {
namespace {

std::shared_ptr<api::gameapi::UserTagRestControllerApi> ServiceTagApi(const std::string& token) {
    auto api = ApiUtil::UserTagApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

}  // namespace

void UserTagService::Init() { engine::Forget(Initialize(), "user tag read"); }

engine::Task<> UserTagService::Initialize() {
    ZelvoLogger::Log("UserTagService → Setting tag and company...");
    StartRequest request("user tag");
    try {
        auto auth = ApiUtil::Authentication();
        auto read = [auth] { return AuthorizedCall(*auth, [](const std::string& token) { return ServiceTagApi(token)->Get(); }); };
        auto pending = OffMainThread(read);
        auto tag = co_await pending;
        request.Answered();
        if (!tag) co_return;
        ZelvoLogger::Log("UserTagService → Set tag... " + tag->Tag.value_or(""));
        Hold(tag);
    } catch (const std::exception& e) {
        request.Failed(e.what());
        if (Unanswered(e)) UnansweredRequests::Note(e.what());
        ZelvoLogger::LogError(e.what());
    }
}

void UserTagService::Hold(std::shared_ptr<api::gameapi::model::UserTag> tag) {
    _userTag = tag;
    UserTagUpdated.InvokeEach("UserTagUpdated", tag);
}

engine::Task<> UserTagService::UpdateUserTag(std::string tag, std::string company) {
    const std::optional<std::string> sent = company.empty() ? std::nullopt : std::optional<std::string>(company);
    auto auth = ApiUtil::Authentication();
    auto save = [auth, tag, sent] {
        return AuthorizedCall(*auth, [&](const std::string& token) { return ServiceTagApi(token)->Save(tag, sent); });
    };
    auto pending = OffMainThread(save);
    co_await pending;
    Hold(std::make_shared<api::gameapi::model::UserTag>(api::Guid(), tag, company.empty() ? Company() : company));
    ZelvoLogger::Log("UserTagService → Tag updated: " + tag);
    if (!company.empty()) ZelvoLogger::Log("UserTagService → Company updated: " + company);
}

}  // namespace kit
