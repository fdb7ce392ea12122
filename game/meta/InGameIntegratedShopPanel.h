#pragma once
// The in-level coin shop overlay: opening pauses the game and pops the panel in on real time,
// closing resumes the game and applies the leave rule once per opening; a level left while
// it is open does not stay paused.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/util/PauseRequests.h"
#include "game/meta/ShopPanel.h"

namespace game {

class InGameIntegratedShopPanel : public ShopPanel {
public:
    static constexpr float PopSeconds = 0.25f;
    static constexpr float PopOvershoot = 5;

    // --- scene ---
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> rewardedButton;

    void EnableShopPanel();
    void DisableShopPanel();

    // Opens the shop of the level on the screen, if one is; the level canvas above the meta
    // game installs it where it is linked in.
    static std::function<void()>& openInLevel();
    static void OpenInLevel();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<InGameIntegratedShopPanel>& t);

private:
    PauseRequests::Token pause_ = PauseRequests::None;

protected:
    bool OpensOnCreation() const override { return false; }
};

}  // namespace game
