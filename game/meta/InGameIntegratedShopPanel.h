#pragma once
// The in-level coin shop overlay: opening pauses the game, closing resumes it and applies
// the leave rule once per opening. The overlay's canvas, offers and opening animation come
// with the UI work; the panel shows at full size at once.
#include "game/meta/ShopPanel.h"

namespace game {

class InGameIntegratedShopPanel : public ShopPanel {
public:
    void EnableShopPanel();
    void DisableShopPanel();

    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<InGameIntegratedShopPanel>& t);

protected:
    bool OpensOnCreation() const override { return false; }
};

}  // namespace game
