#pragma once
// The level canvas's hint panel: sells the level's hints one after another, each for `cost`
// coins (less while a hint sale won in a mini-game lasts); opened hints stay open for good and
// show in the panel's boxes. Opening the panel stops the level's game time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/util/PauseRequests.h"
#include "engine/ui/Button.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class HintPanel : public engine::Behaviour {
public:
    static constexpr int FullPrice = 25;

    engine::Ref<ButtonExtended> closeButton;
    // One entry per hint slot, in slot order.
    std::vector<engine::Ref<engine::GameObject>> hintBoxes;
    std::vector<engine::Ref<engine::Button>> hintBoxesLocked;
    std::vector<engine::Ref<engine::GameObject>> priceImages;
    std::vector<engine::Ref<engine::GameObject>> lockIcons;
    // The canvas's hint button, whose pulse stops when the panel opens.
    engine::Ref<engine::GameObject> hintBtn;

    // The panel that started last.
    static HintPanel* cur();

    // 12 during a 50 % sale, else 18 (25 %), 20 (20 %), 22 (10 %), else 25.
    static int cost();
    static bool AreAllHintsUnlocked();

    void OpenPanel();
    void ClosePanel();
    // Refreshes the boxes; the argument is not used.
    void UpdateVisuals(int hintIndex = 0);
    void UnlockNextHint();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<HintPanel>& t);

private:
    PauseRequests::Token pause_ = PauseRequests::None;
    void ShowSlot(size_t slot, bool shown, bool opened);
    void ShowPrice(size_t slot, bool buyable);
    bool hooked_ = false;
    engine::Event<int>::Id hintsListener_ = 0;
};

}  // namespace game
