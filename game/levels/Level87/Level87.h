#pragma once
// Level 87: Drac is a button that fires a spell. With both guns set on their marked places the
// shot bounces off the second gun, then the first, and hits Thor, who tips over and flies out,
// and the level is won; otherwise the shot flies up and misses while Thor steps aside and
// back. Cannot be lost; the help sets the guns and fires.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level87 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip move, spell, ekranDisinaUcma, thorSound;
    // Each shot starts where Drac stands.
    engine::Ref<ButtonExtended> drac;
    engine::Ref<engine::Transform> bullet, thor;
    // Each gun also carries a DraggableItem.
    engine::Ref<TriggerEmitter> gun1, gun2;
    // The places' objects are named "gun1Pos" and "gun2Pos".
    engine::Ref<engine::Transform> gun1Pos, gun2Pos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level87>& t);

    bool gun1Done() const { return gun1Done_; }
    bool gun2Done() const { return gun2Done_; }

private:
    // Every tap fires a shot of its own; they share the bullet.
    static engine::Task<> Fire(engine::Ref<Level87> self);
    static engine::Task<> WinningShot(engine::Ref<Level87> self);
    static engine::Task<> MissedShot(engine::Ref<Level87> self);
    static engine::Task<bool> Help(engine::Ref<Level87> self);
    // `first`: gun1 on its place; else gun2.
    void PlaceGun(bool first, engine::Collider2D* other);
    void ShowBulletAtDrac();

    bool gun1Done_ = false;
    bool gun2Done_ = false;
};

}  // namespace game
