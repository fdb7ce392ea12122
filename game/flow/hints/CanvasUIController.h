#pragma once
// The controller of a level scene's canvas: the counters, the hint panel, the help button and
// the skip offer open and close the in-level shop, the skip offer and the skip-solution button
// through it, and it keeps the row of bottom buttons above the banner ad.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/util/SingletonBehaviour.h"

namespace game {

class InGameIntegratedShopPanel;
class SkipLevelPanel;
class SkipSolutionButton;

class CanvasUIController : public SingletonBehaviour<CanvasUIController> {
public:
    engine::Ref<InGameIntegratedShopPanel> inGameIntegratedShopPanel;
    engine::Ref<SkipLevelPanel> skipLevelPanel;
    engine::Ref<SkipSolutionButton> skipSolutionButton;
    // The row of bottom buttons.
    engine::Ref<engine::GameObject> bottomButtonHolder;
    // A cover that takes every touch while the solution plays.
    engine::Ref<engine::GameObject> disableInputBackground;
    // Where a scene whose play area reaches the bottom row wants the hint and help buttons,
    // in canvas units from the canvas's centre; (0, 0) leaves them where the row has them (or
    // just above the scene's inventory bar, when the bar lies along the bottom).
    engine::Vector2 hintButtonPlace{}, helpButtonPlace{};

    void EnableDisableShopPanel(bool ON);
    void EnableDisableSkipLevelPanel(bool ON);
    // The player can no longer touch the level: the bottom row goes, the cover and the
    // skip-solution button come.
    void EnableSkipSolutionButton();
    // Hides the bottom row and puts the scene's inventory bar away.
    void HideBottomButtons();

    void Start() override;

    // What the floors above add to each level canvas as it starts (the mouse mode's menu), in
    // the order installed where they are linked in.
    static std::vector<std::function<void(CanvasUIController&)>>& startHooks();

    static void Describe(engine::TypeBuilder<CanvasUIController>& t);

private:
    void PlaceButton(const char* name, engine::Vector2 place);
    void KeepButtonsAboveInventory();
};

}  // namespace game
