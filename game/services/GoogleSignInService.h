#pragma once
// Google sign-in through the studio's plug-in: one pending pair of callbacks, answered by the
// plug-in's message to this component's object, OnGoogleSignInSuccess(idToken) or
// OnGoogleSignInFailed(message). One instance per process, kept across scene loads.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/TypeRegistry.h"
#include "game/services/SocialLoginSingleton.h"

namespace game {

class GoogleSignInService : public SocialLoginSingleton<GoogleSignInService> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    static constexpr std::string_view ObjectName = "GoogleSignInService";
    static constexpr std::string_view LauncherClass = "co.zelvostudio.google.GoogleSignInLauncher";

    // The web OAuth client id of the studio's Google project; not a secret, the ID token's audience.
    std::string webClientId = "zelvo-puzzle-web.apps.googleusercontent.com";

    // After the first scene has loaded: a new object "GoogleSignInService" with this component.
    static void Init();

    // Remembers the pair (a later call replaces it) and launches the plug-in's sign-in.
    void SignIn(TextCallback successCallback, TextCallback failureCallback);
    void OnGoogleSignInSuccess(const std::string& idToken);
    void OnGoogleSignInFailed(const std::string& errorMessage);

    static void Describe(engine::TypeBuilder<GoogleSignInService>& t);

protected:
    // The instance keeps its object across scene loads and takes the plug-in's messages.
    bool CreationStep() override;
    void DestructionStep() override;

private:
    std::pair<TextCallback, TextCallback> TakeCallbacks();

    TextCallback _successCallback;
    TextCallback _failureCallback;
    int listening_ = 0;
};

}  // namespace game
