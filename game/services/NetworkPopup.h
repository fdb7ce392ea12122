#pragma once
// The offline notice that rewarded buttons consult when no rewarded ad is ready: without any
// network it explains why the ad cannot be shown. One for the whole run, made from the prefab
// "NetworkPopup" above every screen when no scene holds one. While it shows, the game is paused
// through the game's pause requests.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/PauseRequests.h"

namespace game {

class NetworkPopup : public engine::Behaviour {
public:
    static constexpr std::string_view BodyKey = "network_popup_body";
    static constexpr std::string_view RewardedBodyKey = "network_popup_body_rew";
    static constexpr std::string_view PrefabName = "NetworkPopup";

    engine::Ref<engine::GameObject> popUpPanel;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<engine::Image> bg;
    engine::Color fadedColor{0, 0, 0, 0.7f};
    engine::Ref<engine::Text> bodyText;

    // The single instance; made from the prefab (or bare, should the prefab be missing).
    static NetworkPopup& Instance();

    // True when the device reports a network connection; otherwise shows the notice with the
    // rewarded or the plain text and answers false.
    bool CheckConnection(bool rewardedButton);
    // The close button: the notice fades and shrinks away.
    void OnPressCloseButton();
    void Hide();

    bool isShown() const { return shown_; }
    const std::string& shownBodyKey() const { return shownKey_; }
    const std::string& shownBodyText() const { return shownText_; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<NetworkPopup>& t);
    static void ResetForTests();

private:
    void ShowClosed();
    void PopUp();

    PauseRequests::Token pause_ = PauseRequests::None;
    bool shown_ = false;
    std::string shownKey_;
    std::string shownText_;
};

}  // namespace game
