#pragma once
// Level 153: Dovir's pistol fells the first two minions, but the third shakes off every
// bullet. With two down, the wheel and the barrel go onto the cannon body, which rolls into
// place; the cannonball dragged into it fires at the third minion: won. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level153 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, tabanca, crash, topPatlama;
    engine::Ref<ButtonExtended> dovir;
    // Hidden; copied for each shot.
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::Transform> minion1, minion2, minion3;
    // Carries a drag component; its hidden children "wheel" and "pipe" are the mounted parts.
    engine::Ref<TriggerEmitter> body;
    engine::Ref<engine::Transform> cannonPos;
    engine::Ref<DraggableItem> wheel, pipe, cannonBall;
    bool m1Done = false, m2Done = false;
    bool wheelDone = false, pipeDone = false;
    bool cannonReady = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level153>& t);

private:
    static engine::Task<> Shoot(engine::Ref<Level153> self, engine::Ref<engine::Transform> minion);
    static engine::Task<> Fire(engine::Ref<Level153> self);
    static engine::Task<> Build(engine::Ref<Level153> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> FireCannon(engine::Ref<Level153> self, engine::Ref<engine::GameObject> ball);
    static engine::Task<bool> Help(engine::Ref<Level153> self);
    void Mount(const engine::Ref<DraggableItem>& part, const char* child, bool& done);
};

}  // namespace game
