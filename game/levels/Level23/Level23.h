#pragma once
// Level 23: Liora walks across the desert to a goal and must stay in the shade of the cloud
// the player drags the whole way. Leaving the shadow loses; reaching the goal wins. The help
// puts her at the goal with the cloud above her.
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level23 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip crash, fall;
    engine::Ref<AnimatingText> textMain;
    // Liora's figure with a trigger collider; also the id of her walking tween.
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<engine::RectTransform> lioraTarget;
    // The cloud carries its own drag component; the level only reads where it is.
    engine::Ref<engine::RectTransform> cloud;
    // Carries a trigger collider; its object is named "shadow".
    engine::Ref<engine::RectTransform> shadow;
    // The shadow's anchored position minus the cloud's, taken at the start.
    engine::Vector2 offset;
    // Anchored-position units per second.
    float lioraSpeed = 50;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level23>& t);

    bool isWalking() const { return walking_; }

private:
    static engine::Task<> Opening(engine::Ref<Level23> self);
    void StartWalk();
    void OnLeftShadow(engine::Collider2D* other);
    engine::RectTransform* LioraRect() const;

    bool walking_ = false;
};

}  // namespace game
