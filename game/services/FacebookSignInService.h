#pragma once
// Facebook sign-in through the kit's social SDK: starts the SDK first when it is not up, logs in
// with the profile and e-mail read permissions and hands the access token on. One instance per
// process, kept across scene loads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "kit/social/FacebookService.h"

namespace game {

class FacebookSignInService : public engine::Behaviour {
public:
    using TextCallback = std::function<void(const std::string&)>;
    static constexpr std::string_view ObjectName = "FacebookSignInService";
    static constexpr std::string_view NotInitialisedLog = "The social SDK could not be initialised; no login was started.";
    static constexpr std::string_view NotInitialisedFailure = "Facebook is not available.";

    static FacebookSignInService* Instance();
    static void Init();

    void SignIn(TextCallback success, TextCallback failure);
    void LoginCallback(const std::optional<kit::FacebookService::LoginResult>& result);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<FacebookSignInService>& t);

private:
    engine::Task<> InitializeThenLogIn();
    void DoFBLogin();
    std::pair<TextCallback, TextCallback> TakeCallbacks();

    TextCallback _onSuccess;
    TextCallback _onFailure;
};

}  // namespace game
