/*
 * Reads the player's profile at start and sends it back on request, with the network calls on a
 * worker. Both paths end in Hold, which replaces the shared Profile and tells the listeners.
 */
#include "kit/backend/ProfileService.h"

#include "api/profileapi/ProfileRestControllerApi.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"
#include "kit/backend/Unanswered.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {
namespace {

// A client per request, with the token of that request, so that a refresh reaches the profile too.
std::shared_ptr<api::profileapi::ProfileRestControllerApi> ProfileApi(const std::string& token) {
    auto api = ApiUtil::ProfileApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

}  // namespace

void ProfileService::Init() { engine::Forget(InitializeProfile(), "profile read"); }

engine::Task<> ProfileService::InitializeProfile() {
    ZelvoLogger::Log("ProfileService → Setting profile...");
    StartRequest request("profile");
    try {
        auto auth = ApiUtil::Authentication();
        auto read = [auth] { return AuthorizedCall(*auth, [](const std::string& token) { return ProfileApi(token)->Get(); }); };
        auto pending = OffMainThread(read);
        auto profile = co_await pending;
        // Marked before the null check: an empty answer is still an answer, and it leaves Profile
        // untouched without raising the event.
        request.Answered();
        if (!profile) co_return;
        ZelvoLogger::Log("ProfileService → Set profile... " + profile->ToString());
        Hold(profile);
    } catch (const std::exception& e) {
        // Every failure closes the start request; those that Unanswered recognizes are also noted
        // in UnansweredRequests. Nothing is rethrown, as Init does not wait for the outcome.
        request.Failed(e.what());
        if (Unanswered(e)) UnansweredRequests::Note(e.what());
        ZelvoLogger::LogError(e.what());
    }
}

engine::Task<> ProfileService::UpdateProfile() {
    auto auth = ApiUtil::Authentication();
    // Keeps the object being sent alive if Profile is replaced meanwhile. Only the pointer is
    // copied, so changes to the object itself remain visible to the worker.
    auto sent = Profile;
    auto update = [auth, sent] {
        return AuthorizedCall(*auth, [&](const std::string& token) { return ProfileApi(token)->Update(sent); });
    };
    auto pending = OffMainThread(update);
    auto stored = co_await pending;
    Hold(stored);
}

void ProfileService::Hold(std::shared_ptr<api::profileapi::model::Profile> profile) {
    // Assigned before the event, so a listener that reads Profile sees the new value.
    Profile = profile;
    ProfileUpdated.InvokeEach("ProfileUpdated", profile);
}

}  // namespace kit
