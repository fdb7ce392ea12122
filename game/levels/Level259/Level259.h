#pragma once
// Level 259: Liora is sad beside a coin machine and a pay phone. A swipe on the machine's lever
// drops a coin, draggable once it has landed; the boy dragged to the phone picks up the
// receiver, and then the coin dragged into the phone places the call that cheers her up and
// wins. Cannot be lost.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level259 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lioraSad, machine, pickup, cartoonVoice, lioraHappy;
    engine::Ref<TriggerEmitter> _phone;
    engine::Ref<SwipeableItem> _machine;
    engine::Ref<engine::GameObject> _boy1, _boy2, _boy3, _girl1, _girl2, _coin, _bubble, _target, _phoneOnHold, _mf1,
        _mf2, _pf1, _pf2;
    engine::Ref<DraggableItem> _coindragger;
    bool _canCoin = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level259>& t);

private:
    void OnLever();
    void OnPhone(const engine::Collider2D* other);
    void Call(const engine::Collider2D* coin);
    // Turns the lever and lets the coin jump onto its landing place; `then` runs when it lands.
    void GiveCoin(bool withSound, std::function<void()> then);
    static engine::Task<bool> Help(engine::Ref<Level259> self);

    // Where each coin comes out of the machine: the coin's place at the start.
    engine::Vector3 _coinOutlet;
};

}  // namespace game
