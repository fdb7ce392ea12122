#pragma once
// Level 213: a big green slime laughs at Liora, Vesna and Kenzo. A swipe on Vesna's arm or body
// raises her gun arm; a tap on the raised arm fires, the ceiling opens and its rocks fall. A
// rock crushes the slime flat, and the flat slime is stretched by its handle to the reference
// width; then the three hop-walk across and the level is won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level213 : public LevelBase, public IHelpableLevel {
public:
    // The arm's pivot is the shoulder; the button is the gun on it, its picture off until raised.
    engine::Ref<SwipeableItem> vesnaArmSwiper, bodySwiper;
    engine::Ref<engine::GameObject> gunExplosion;
    engine::Ref<ButtonExtended> vesnaArmButton;
    // Each rock is named "rock" and held kinematic until the shot.
    std::vector<engine::Ref<engine::Rigidbody2D>> rocks;
    engine::Ref<engine::GameObject> doorgesnedenPlafond;
    // The flat slime's pivot is its right edge: its width reaches from its anchor to the handle.
    engine::Ref<engine::RectTransform> draggerSlijm, verpletterdSlijmRect, rekkenReferentie;
    engine::Ref<TriggerEmitter> groeneSlijmTrekker;
    engine::Ref<engine::GameObject> vesna, kenzo, liora, winWalkTarget;
    engine::AudioClip hulkLaugh, yay, rocksFalling, ezilme, appearUzun, lioraWuhuhuVeryHappy;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level213>& t);

    bool armRaised() const { return opgehevenArm_; }
    bool shot() const { return shot_; }
    bool crushed() const { return slijmVerpletterd_; }

private:
    void RaiseArm();
    void Shoot();
    void Crush(engine::Collider2D* other);
    static engine::Task<> WalkThroughAndWin(engine::Ref<Level213> self);
    static engine::Task<bool> Help(engine::Ref<Level213> self);

    bool opgehevenArm_ = false;
    bool slijmVerpletterd_ = false;
    bool shot_ = false;
    bool hintAnimating_ = false;
    float direction_ = 1;
};

}  // namespace game
