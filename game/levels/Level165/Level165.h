#pragma once
// Level 165: lemonade in a kitchen two views wide. Items are taken by a tap into the inventory
// bar and dragged out onto their use: the faucet onto the sink, the pitcher under it for water,
// the lemon into the squeezer in the cabinet, its juice into the pitcher, and the lemonade to
// Liora, which wins. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level165 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip openChest, musluguAcma, suAkmasi, belirme, drinkLemonade, dorvinShocked;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg;
    // Its anchored position is the background's for the second view.
    engine::Ref<engine::RectTransform> bgPos2;
    engine::Ref<ButtonExtended> cabinetClose;
    // Each item in the scene (tapped to take) and its copy for the bar, which also carries a
    // drag component.
    engine::Ref<ButtonExtended> blueFaucet;
    engine::Ref<TriggerEmitter> blueFaucetDraggable;
    engine::Ref<ButtonExtended> lemon;
    engine::Ref<TriggerEmitter> lemonDraggable;
    engine::Ref<ButtonExtended> lemonJuice;
    engine::Ref<TriggerEmitter> lemonJuiceDraggable;
    engine::Ref<ButtonExtended> pitcher;
    engine::Ref<TriggerEmitter> pitcherDraggable;
    engine::Ref<engine::GameObject> sinkFaucet;
    engine::Ref<engine::Image> sinkWater;
    // 0 full of water, 1 full of lemonade.
    std::vector<engine::Sprite> pitcherSprites;
    // 0 waiting, 1 drinking.
    std::vector<engine::Ref<engine::GameObject>> lioras;
    std::vector<engine::Ref<engine::GameObject>> dorvinFaces;
    engine::Vector2 bgPos;
    bool blueFaucetPlaced = false;
    // 0 empty, 1 water, 2 lemonade, 3 handed to Liora.
    int pitcherState = 0;

    // Takes an item: the scene's one goes, its copy goes into the bar.
    void Add2Inventory(engine::GameObject* go, engine::GameObject* draggableGo);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level165>& t);

private:
    engine::Task<> PanRight();
    engine::Task<> PanLeft();
    void OpenCabinet();
    void FitFaucet(engine::Collider2D* other);
    void Squeeze(engine::Collider2D* other);
    engine::Task<> PitcherMet(engine::Ref<engine::GameObject> other);
    engine::Task<bool> Help();
};

}  // namespace game
