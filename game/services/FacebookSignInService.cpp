/*
 * Runs a Facebook login and reports its outcome through two callbacks held in the instance. SignIn
 * stores them and either logs in at once or first waits for the SDK to start; both ways meet in
 * DoFBLogin and end in LoginCallback. When the SDK does not start, the failure callback is called
 * without any login. There is one pair of slots, so a new SignIn replaces callbacks that are still
 * waiting.
 */
#include "game/services/FacebookSignInService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/SocialLoginLog.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FacebookSignInService);

void FacebookSignInService::Describe(engine::TypeBuilder<FacebookSignInService>&) {}

void FacebookSignInService::Init() {
    if (Instance()) return;
    engine::GameObject::Create(std::string(ObjectName))->AddComponent<FacebookSignInService>();
}

bool FacebookSignInService::CreationStep() {
    // When the base step refuses this instance, its object must not be marked to outlive the
    // scene.
    if (!SocialLoginSingleton::CreationStep()) return false;
    engine::DontDestroyOnLoad(gameObject());
    return true;
}

void FacebookSignInService::SignIn(TextCallback success, TextCallback failure) {
    _onSuccess = std::move(success);
    _onFailure = std::move(failure);
    if (kit::FacebookService::IsInitialized()) DoFBLogin();
    else (void)InitializeThenLogIn();
}

engine::Task<> FacebookSignInService::InitializeThenLogIn() {
    engine::Ref<FacebookSignInService> self(this);
    const bool initialized = co_await kit::FacebookService::InitializeAsync();
    // The component may be destroyed while the coroutine is suspended, so no member may be touched
    // before this test.
    if (!self) co_return;
    if (initialized && kit::FacebookService::IsInitialized()) {
        self->DoFBLogin();
        co_return;
    }
    SocialLoginLog::Error("[FacebookSignIn] " + std::string(NotInitialisedLog));
    auto [success, failure] = self->TakeCallbacks();
    if (failure) failure(std::string(NotInitialisedFailure));
}

void FacebookSignInService::DoFBLogin() {
    engine::Ref<FacebookSignInService> self(this);
    kit::FacebookService::LogInWithReadPermissions({"public_profile", "email"}, [self](const auto& result) {
        if (self) self->LoginCallback(result);
    });
}

std::pair<FacebookSignInService::TextCallback, FacebookSignInService::TextCallback> FacebookSignInService::TakeCallbacks() {
    auto taken = std::make_pair(std::move(_onSuccess), std::move(_onFailure));
    // A moved-from std::function has an unspecified value, so the slots are emptied explicitly.
    // Emptying them before either callback runs also lets a callback start a new SignIn without
    // losing the callbacks it has just stored.
    _onSuccess = nullptr;
    _onFailure = nullptr;
    return taken;
}

void FacebookSignInService::LoginCallback(const std::optional<kit::FacebookService::LoginResult>& result) {
    auto [success, failure] = TakeCallbacks();
    const std::string token = kit::FacebookService::CurrentAccessToken();
    if (result && kit::FacebookService::IsLoggedIn() && !result->cancelled && !token.empty()) {
        if (success) success(token);
        return;
    }
    std::string why = "Login failed";
    // A cancelled login is reported as such even if the result also carries an error text; with no
    // result at all the general text stays.
    if (result && result->cancelled) why = "Login cancelled";
    else if (result && !result->error.empty()) why = result->error;
    SocialLoginLog::Error("[FacebookSignIn] Failed: " + why);
    if (failure) failure(why);
}

}  // namespace game
