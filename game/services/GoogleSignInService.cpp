/*
 * Runs the Google sign-in through the platform launcher and hands its answer to the caller's
 * callbacks. Init creates the one service object, whose CreationStep starts listening for plugin
 * messages under the object's name. SignIn stores the callbacks and launches with that same name,
 * and the message that comes back reaches one of the two handlers, which uses the callbacks up.
 */
#include "game/services/GoogleSignInService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/SocialLoginLog.h"
#include "platform/GoogleSignInLauncher.h"
#include "platform/PluginMessages.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoogleSignInService);

void GoogleSignInService::Describe(engine::TypeBuilder<GoogleSignInService>& t) {
    t.Field("webClientId", &GoogleSignInService::webClientId);
}

void GoogleSignInService::Init() {
    if (Instance()) return;
    engine::GameObject::Create(std::string(ObjectName))->AddComponent<GoogleSignInService>();
}

bool GoogleSignInService::CreationStep() {
    // A duplicate stops here, before it could register a second listener.
    if (!SocialLoginSingleton::CreationStep()) return false;
    engine::DontDestroyOnLoad(gameObject());
    engine::Ref<GoogleSignInService> self(this);
    listening_ = platform::PluginMessages::Listen(gameObject()->name(), [self](const std::string& method,
                                                                              const std::string& argument) {
        if (!self) return;
        if (method == "OnGoogleSignInSuccess") self->OnGoogleSignInSuccess(argument);
        else if (method == "OnGoogleSignInFailed") self->OnGoogleSignInFailed(argument);
    });
    return true;
}

void GoogleSignInService::DestructionStep() {
    // Only the real instance has a listener to stop, and this is asked before the base class does
    // its own teardown.
    if (IsInstance()) platform::PluginMessages::Stop(listening_);
    SocialLoginSingleton::DestructionStep();
}

void GoogleSignInService::SignIn(TextCallback successCallback, TextCallback failureCallback) {
    // Stored before the launch so that an early answer finds them; a second SignIn replaces a pair
    // still waiting.
    _successCallback = std::move(successCallback);
    _failureCallback = std::move(failureCallback);
    platform::GoogleSignInLauncher::launch("currentActivity", webClientId, gameObject()->name());
}

std::pair<GoogleSignInService::TextCallback, GoogleSignInService::TextCallback> GoogleSignInService::TakeCallbacks() {
    auto taken = std::make_pair(std::move(_successCallback), std::move(_failureCallback));
    // A moved-from callback may still hold something, so both are cleared. Emptying them before
    // either is called lets a callback start a new SignIn without losing its fresh pair, and a
    // repeated answer calls nothing.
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
    SocialLoginLog::Error("[GoogleSignIn] Sign-in failed: " + errorMessage);
    if (failure) failure(errorMessage);
}

}  // namespace game
