#pragma once
// The gunman and three opponents who stand up in turn behind cover: a swipe lowers or raises
// his aim before each shot. An opponent left standing fires back, and a hit gunman starts the
// fight over with his aim where it was.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace engine {
class Collider2D;
}

namespace game {

class Bonus6 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip whoosh, bulletSound, crash;
    // Carries a contact emitter; swipe option 1 lowers the aim, option 3 raises it.
    engine::Ref<SwipeableItem> dovir;
    engine::Ref<engine::Transform> dovirBody;
    // The arms for the aims 0 (lowest), 1 and 2 (highest); one is shown.
    std::vector<engine::Ref<engine::GameObject>> dovirArms;
    engine::Ref<engine::GameObject> bullet;
    std::vector<float> bulletRotations;
    // Standing opponents carry a contact emitter and a child named "body".
    std::vector<engine::Ref<engine::GameObject>> thugsHiding, thugsStanding, thugsDead;
    std::vector<engine::Ref<engine::GameObject>> thugBullets;
    std::vector<engine::Ref<engine::Transform>> bulletTargets;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus6>& t);

    int aim() const { return state; }
    bool isAlive(int k) const { return thugAlive.at(static_cast<size_t>(k)); }

private:
    void ChangeArms(bool down);
    engine::Routine _Fight();
    engine::Routine Round(int k);
    void Stand(int k, bool standing);
    void ThugFires(int k);
    void DovirBullet();
    void Fly(engine::GameObject* copy, engine::Vector3 to);
    void ThugDown(int k, engine::Collider2D* other);
    void Hit(engine::Collider2D* other);
    void Res();

    int state = 1;
    float waitTime = 1.5f;
    engine::Coroutine co;
    std::array<bool, 3> thugAlive{true, true, true};
    std::array<engine::Quaternion, 3> thugStartRt{};
};

}  // namespace game
