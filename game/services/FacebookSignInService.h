#pragma once
// Facebook sign-in through the kit's social SDK: starts the SDK first when it is not up, logs in
// with the profile and e-mail read permissions and hands the access token on. One instance per
// process, kept across scene loads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/services/SocialLoginSingleton.h"
#include "kit/social/FacebookService.h"

namespace game {

class FacebookSignInService : public SocialLoginSingleton<FacebookSignInService> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    static constexpr std::string_view ObjectName = "FacebookSignInService";
    static constexpr std::string_view NotInitialisedLog = "The social SDK could not be initialised; no login was started.";
    static constexpr std::string_view NotInitialisedFailure = "Facebook is not available.";

    // After the first scene has loaded: a new object "FacebookSignInService" with this component.
    static void Init();

    void SignIn(TextCallback success, TextCallback failure);
    void LoginCallback(const std::optional<kit::FacebookService::LoginResult>& result);

    static void Describe(engine::TypeBuilder<FacebookSignInService>& t);

protected:
    // The instance keeps its object across scene loads.
    bool CreationStep() override;

private:
    engine::Task<> InitializeThenLogIn();
    void DoFBLogin();
    std::pair<TextCallback, TextCallback> TakeCallbacks();

    TextCallback _onSuccess;
    TextCallback _onFailure;
};

}  // namespace game
