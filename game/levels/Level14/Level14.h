#pragma once
// Level 14: a man walks left through a room two screens wide towards Liora. She goes to the
// left screen, takes the stone into the bar and, once the man has passed the trigger
// "leftTrig", breaks the snake's glass container with it: the snake jumps onto him and the
// level is won. Lost when the man reaches her, or when the glass is broken before he has
// passed the trigger (the snake then goes for her). The skip offer holds the man while it is
// shown. Helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level14 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip snakeHissling, bounce, camKiril, crash, fall;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2, guy, liora, lioraPos2;
    // Canvas units per second.
    float guySpeed = 100;
    engine::Ref<ButtonExtended> stone;
    // Carries a DraggableItem beside it.
    engine::Ref<TriggerEmitter> stoneDraggable;
    engine::Ref<engine::GameObject> snake1, snake2;
    engine::Ref<engine::RectTransform> snakeJump;
    engine::Ref<engine::GameObject> snakeOnGuy, snakeOnLiora;
    engine::Ref<engine::GameObject> guyFace1, guyFace2;
    engine::Ref<engine::Transform> Mask;

    // Where the snake lands, from the man's or from Liora's anchored position.
    static constexpr engine::Vector2 GuyLanding{19, 81};
    static constexpr engine::Vector2 LioraLanding{-9, 383};
    static constexpr float WalkEnd = -5000;
    static constexpr float StepsAfterTrigger = 80;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level14>& t);

    bool isGuyOnLeft() const { return isGuyOnLeft_; }
    bool movedLeft() const { return movedLeft_; }
    bool stoneTaken() const { return stoneTaken_; }
    bool snakeBroken() const { return snakeBroken_; }
    bool heldForSkipOffer() const { return heldForSkipOffer_; }
    // The man has set off (the opening is over).
    bool isWalking() const { return walkStarted_; }

private:
    static engine::Task<> Opening(engine::Ref<Level14> self);
    static engine::Task<> MoveLeft(engine::Ref<Level14> self, bool fromHelp);
    static engine::Task<bool> Help(engine::Ref<Level14> self);
    static engine::Task<> WaitForTheMan(engine::Ref<Level14> self);
    void Subscribe();
    void TakeStone();
    void OnGuyContact(engine::Collider2D* other);
    void OnStoneContact(engine::Collider2D* other);
    void BreakContainer();
    void OnSnakeLanded(bool onGuy);

    bool isGuyOnLeft_ = false;
    bool movedLeft_ = false;
    bool stoneTaken_ = false;
    bool snakeBroken_ = false;
    bool heldForSkipOffer_ = false;
    bool walkStarted_ = false;
};

}  // namespace game
