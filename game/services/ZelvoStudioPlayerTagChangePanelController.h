#pragma once
// The one holder of the player-tag panel for the whole run, above every screen. The debug
// option makes it from its prefab the first time; a later copy removes itself.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/ZelvoStudioPlayerTagChangePanel.h"

namespace game {

class ZelvoStudioPlayerTagChangePanelController : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabName = "PlayerTagChangePanel";

    engine::Ref<ZelvoStudioPlayerTagChangePanel> playerTagChangePanel;

    static ZelvoStudioPlayerTagChangePanelController* Instance();
    // The instance, made from the prefab when there is none, with its panel shown and started.
    static void Open();
    // Shows the panel and starts it.
    void EnablePlayerTaghangePanel();

    void Awake() override;
    static void Describe(engine::TypeBuilder<ZelvoStudioPlayerTagChangePanelController>& t);
    static void ResetForTests();
};

}  // namespace game
