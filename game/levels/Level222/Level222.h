#pragma once
// Level 222: bats flutter about Kenzo. Pop the cork, pour the potion out at the canteen, fill
// the bottle in the sea and hand it to Kenzo: the bats flock after his bottle as he walks off,
// and the level is won. A step out of order does nothing; cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level222/Level222Bat.h"

namespace game {

class Level222 : public LevelBase, public IHelpableLevel {
public:
    std::vector<engine::Ref<Level222Bat>> bats;
    engine::Ref<TriggerEmitter> canteen, kenzo, sea;
    engine::Ref<DraggableItem> bottle;
    engine::Sprite fullBottle, emptyBottle;
    engine::Ref<engine::GameObject> emptyWP, kenzoNormalArm, kenzoHoldingArm, waterPouring, fillerMask, kenzosBottle;
    engine::Ref<ButtonExtended> bottleCap;
    engine::AudioClip topDonme, bottleOpen, pickUp, belirme, pourPotion, bulutAppear, releaseYerlestirme, blip;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<Level222>& t);

    bool bottleOpened() const { return bottleOpened_; }
    bool bottleEmpty() const { return bottleEmpty_; }
    bool bottleFilled() const { return bottleFilledWithSeaWater_; }

private:
    void LiftBottle();
    void SetPicture(const engine::Sprite& sprite);
    void PopCork();
    static engine::Task<> DragEnded(engine::Ref<Level222> self);
    static engine::Task<> CanteenReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> SeaReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> KenzoReached(engine::Ref<Level222> self, engine::Ref<engine::Collider2D> other);
    static engine::Routine BatSound(engine::Ref<Level222> self, int counter, bool loop);
    static engine::Task<bool> Help(engine::Ref<Level222> self);
    bool IsBottle(const engine::Collider2D* other) const;
    float BottleHeight() const;

    engine::Ref<engine::Transform> tempparent_;
    int tempIndex_ = 0;
    bool bottleEmpty_ = false;
    bool bottleFilledWithSeaWater_ = false;
    bool bottleOpened_ = false;
    CanvasPlace firstBottlePos_;
    engine::Coroutine batSoundCor_;
    float timer_ = 0;
    float direction_ = 1;
};

}  // namespace game
