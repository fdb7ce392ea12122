#pragma once
// Level 65: two screens side by side, with arrows between them. On the right screen the secret
// key lifts a lid off a shirt, which goes into the inventory bar; dragged onto the dog on the
// left screen it makes the dog sniff and run off: the level is won. Cannot be lost. The key and
// the shirt are scene buttons bound to ButtonSecretKey and ButtonShirt. The help fetches the
// shirt at its first call and gives it to the dog at its second.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level65 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float LidRise = 300;
    static constexpr float DogRunDistance = 2000;
    static constexpr float DogRunSpeed = 400;

    engine::AudioClip slidingDoor, dogBarking, axeMove, move;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens; bgPos2's anchored position is bg's for the right screen.
    engine::Ref<engine::RectTransform> bg, bgPos2;
    engine::Ref<engine::GameObject> secretKey, lid;
    engine::Ref<engine::GameObject> shirt;
    // The shirt in the inventory bar.
    engine::Ref<TriggerEmitter> shirtDraggable;
    engine::Ref<engine::GameObject> dog, dogSniffing;
    // bg's anchored position for the left screen, taken at the start.
    engine::Vector2 bgPos{0, 0};
    bool isOnRight = false;

    // Bound in the scene to the key and to the shirt under the lid.
    void ButtonSecretKey();
    void ButtonShirt();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level65>& t);

private:
    static engine::Task<> GoRight(engine::Ref<Level65> self, bool buttonSound);
    static engine::Task<> GoLeft(engine::Ref<Level65> self, bool buttonSound);
    static engine::Task<bool> Help(engine::Ref<Level65> self);
    void OnShirtContact(const engine::Collider2D* other);
    void DogSniffs();
    void DogRunsOff();
};

}  // namespace game
