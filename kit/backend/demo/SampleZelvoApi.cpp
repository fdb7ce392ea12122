/*
 * Listens to the back end only between OnEnable and OnDisable, keeping the ids it gets on
 * subscribing so that the same handlers can be removed again.
 */
#include "kit/backend/demo/SampleZelvoApi.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/backend/ZelvoApi.h"

namespace kit {

ENGINE_REGISTER_COMPONENT(SampleZelvoApi);

void SampleZelvoApi::Describe(engine::TypeBuilder<SampleZelvoApi>&) {}

void SampleZelvoApi::OnEnable() {
    authenticated_ = ZelvoApi::AuthenticationService().AddAuthenticated([] { engine::Log::Info("Player authenticated!"); });
    // The profile may arrive as a null pointer, which is logged as "null".
    profileUpdated_ = ZelvoApi::ProfileService().ProfileUpdated.Add([](std::shared_ptr<api::profileapi::model::Profile> profile) {
        engine::Log::Info("Profile updated: " + (profile ? profile->ToString() : std::string("null")));
    });
}

void SampleZelvoApi::OnDisable() {
    if (authenticated_) ZelvoApi::AuthenticationService().RemoveAuthenticated(*authenticated_);
    if (profileUpdated_) ZelvoApi::ProfileService().ProfileUpdated.Remove(*profileUpdated_);
    // Emptied so that a second OnDisable without an OnEnable between them removes nothing.
    authenticated_.reset();
    profileUpdated_.reset();
}

engine::Task<> SampleZelvoApi::SampleMethods() {
    // The level event is not awaited, so the tag lookup starts without waiting for its outcome.
    ZelvoApi::ProgressService().SendLevelCompleteEventAsync(SampleLevel);
    auto tag = co_await ZelvoApi::LoggerService().GetUserTag();
    engine::Log::Info("User Tag is : " + (tag ? tag->ToString() : std::string("null")));
    ZelvoApi::LoggerService().SetUserTag(SampleTag, "");
}

}  // namespace kit
