#include "game/services/GoogleSignInService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/services/SingleInstance.h"
#include "platform/GoogleSignInLauncher.h"
#include "platform/PluginMessages.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoogleSignInService);

void GoogleSignInService::Describe(engine::TypeBuilder<GoogleSignInService>& t) {
    t.Field("webClientId", &GoogleSignInService::webClientId);
}

GoogleSignInService* GoogleSignInService::Instance() { return SingleInstance<GoogleSignInService>::Get(); }

void GoogleSignInService::Init() {
    if (Instance()) return;
    engine::GameObject::Create(std::string(ObjectName))->AddComponent<GoogleSignInService>();
}

void GoogleSignInService::Awake() {
    if (!SingleInstance<GoogleSignInService>::Claim(this)) return;
    engine::DontDestroyOnLoad(gameObject());
    engine::Ref<GoogleSignInService> self(this);
    listening_ = platform::PluginMessages::Listen(gameObject()->name(), [self](const std::string& method,
                                                                              const std::string& argument) {
        if (!self) return;
        if (method == "OnGoogleSignInSuccess") self->OnGoogleSignInSuccess(argument);
        else if (method == "OnGoogleSignInFailed") self->OnGoogleSignInFailed(argument);
    });
}

void GoogleSignInService::OnDestroy() {
    if (!SingleInstance<GoogleSignInService>::Is(this)) return;
    platform::PluginMessages::Stop(listening_);
    SingleInstance<GoogleSignInService>::Clear();
}

void GoogleSignInService::SignIn(TextCallback successCallback, TextCallback failureCallback) {
    _successCallback = std::move(successCallback);
    _failureCallback = std::move(failureCallback);
    platform::GoogleSignInLauncher::launch("currentActivity", webClientId, gameObject()->name());
}

std::pair<GoogleSignInService::TextCallback, GoogleSignInService::TextCallback> GoogleSignInService::TakeCallbacks() {
    auto taken = std::make_pair(std::move(_successCallback), std::move(_failureCallback));
    _successCallback = nullptr;
    _failureCallback = nullptr;
    return taken;
}

void GoogleSignInService::OnGoogleSignInSuccess(const std::string& idToken) {
    auto [success, failure] = TakeCallbacks();
    if (success) success(idToken);
}

void GoogleSignInService::OnGoogleSignInFailed(const std::string& errorMessage) {
    auto [success, failure] = TakeCallbacks();
    engine::Log::Error("[GoogleSignIn] Sign-in failed: " + errorMessage);
    if (failure) failure(errorMessage);
}

}  // namespace game
