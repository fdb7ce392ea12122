#pragma once
// The level-end screen's panel of the studio's other games: a button per game opens its
// tracker link and reports the tap (a button without a link does nothing); its continue
// button, which grows in 1.5 s after the panel shows, closes the panel.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class EndGameCrossPromoPanel : public engine::Behaviour {
public:
    static constexpr float ContinueDelaySeconds = 1.5f;
    static constexpr float ContinueGrowSeconds = 0.2f;
    static constexpr const char* EventPrefix = "c_crosspromo_endgame_";

    // Editor-set; the last three parallel by index.
    engine::Ref<engine::GameObject> TapToContinueObject;
    std::vector<engine::Ref<engine::Button>> gameButtons;
    std::vector<std::string> adjustLinks;
    std::vector<std::string> firebaseEvents;

    // Whether the level-end screen shows the panel: for the share of players the remote
    // configuration names, after its level and then every so many levels.
    static bool CanShowCrossPromo();

    void OpenGame(size_t index);
    // The continue button.
    void Close();

    void OnEnable() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<EndGameCrossPromoPanel>& t);
};

}  // namespace game
