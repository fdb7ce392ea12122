#pragma once
// The offline notice that rewarded buttons and other online features consult. This is the
// least the game needs: the connection check and which notice would show; the popup's
// visuals come with the UI work.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class NetworkPopup : public engine::Behaviour {
public:
    static constexpr std::string_view BodyKey = "network_popup_body";
    static constexpr std::string_view RewardedBodyKey = "network_popup_body_rew";

    // The notice object, shown when offline (scene; may be unset).
    engine::Ref<engine::GameObject> panel;

    // The single instance; a hidden persistent one is made when no scene has one.
    static NetworkPopup& Instance();

    // True when the device reports a network connection; otherwise shows the offline notice
    // with the rewarded or the plain text and answers false.
    bool CheckConnection(bool rewardedButton);
    void Hide();

    bool isShown() const { return shown_; }
    const std::string& shownBodyKey() const { return shownKey_; }
    const std::string& shownBodyText() const { return shownText_; }

    void Awake() override;
    static void Describe(engine::TypeBuilder<NetworkPopup>& t);
    static void ResetForTests();

private:
    bool shown_ = false;
    std::string shownKey_;
    std::string shownText_;
};

}  // namespace game
