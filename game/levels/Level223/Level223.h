#pragma once
// Level 223: a cannon points at a swarm of bats. A plain ball fired at them only makes them
// dodge, and the third such shot loses; with the sword fitted on the muzzle the next ball is
// split in two, the bats dodge too late and fall, and the level is won.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level223/Level223Bat.h"

namespace game {

class Level223 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> cannon;
    engine::Ref<engine::GameObject> cannonTip, cannonBallRight, cannonBallLeft;
    std::vector<engine::Ref<Level223Bat>> bats;
    std::vector<engine::Ref<DraggableItem>> balls;
    engine::Ref<engine::Image> explosion;
    engine::Ref<DraggableItem> sword;
    engine::AudioClip pickUp, topPatlama, kilicDonme, parasut;
    engine::Ref<engine::AudioSource> kilicPat;

    engine::Task<bool> GetHelp() override;
    // The muzzle flash on `img`: it pops up, then fades and grows until it hides.
    void Explosion(engine::Image* img);
    engine::Task<bool> DisablePartitionedBalls();

    void Start() override;
    static void Describe(engine::TypeBuilder<Level223>& t);

    bool swordPlaced() const { return swordPlaced_; }
    int shotCount() const { return shotCount_; }

private:
    static engine::Task<> CannonReached(engine::Ref<Level223> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> SplitShot(engine::Ref<Level223> self, engine::Ref<engine::GameObject> ball);
    static engine::Task<> PlainShot(engine::Ref<Level223> self, engine::Ref<DraggableItem> ball);
    void FitSword();
    static engine::Task<> Recoil(engine::Ref<Level223> self);
    static engine::Task<bool> Halves(engine::Ref<Level223> self);
    static engine::Task<bool> Help(engine::Ref<Level223> self);

    engine::Vector3 firstCannonLocalPos_{};
    bool swordPlaced_ = false;
    int shotCount_ = 0;
};

}  // namespace game
