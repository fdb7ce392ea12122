#pragma once
// Level 12: a scene two screens wide. On the second screen a pile of leaves covers a spot;
// other leaves lie around as decoys. Three counted leaves dragged off the spot that stay off
// for 2 s of game time win. Two arrows pan between the screens. Cannot be lost; the help plays
// the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level12 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLeavesToMove = 3;
    static constexpr float kSecondsOff = 2;

    engine::AudioClip appear;
    engine::Ref<AnimatingText> textLiora;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bgPos2;
    engine::Ref<engine::RectTransform> bg;
    // The background's place on the first screen, taken when the opening text has ended.
    engine::Vector2 bgPos;
    // Counted leaves that entered the spot minus those that left it since counting began.
    int count = 0;
    // The counted leaves; a DraggableItem sits beside each.
    std::vector<engine::Ref<TriggerEmitter>> leafs;
    std::vector<engine::Ref<DraggableItem>> uselessLeafs;
    // Seconds of game time for which the right number of leaves has been off the spot.
    float timer = 0;
    // A counted leaf has left the spot at least once.
    bool changed = false;
    bool speaking = true;
    // Where the help puts each counted leaf, by index.
    std::vector<engine::Ref<engine::RectTransform>> leafTargets;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level12>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level12> self);
    static engine::Task<> PanRight(engine::Ref<Level12> self);
    static engine::Task<> PanLeft(engine::Ref<Level12> self);
    static engine::Task<bool> Help(engine::Ref<Level12> self);
    void OnLeafEnter(engine::Collider2D* other);
    void OnLeafExit(engine::Collider2D* other);
};

}  // namespace game
