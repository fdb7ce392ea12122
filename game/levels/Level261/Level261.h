#pragma once
// Level 261: a family dinner waits on five things: the turkey to the father, who carves it;
// the phone to Liora, whose call brings a knock at the door; the door, once knocked, lets a
// guest walk to a seat; Dorvin, swiped, nods off; and Vura dragged onto the other figure's
// place swaps with it (happy once the guest sits too). Any order; the fifth wins at once.
// Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level261 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oldLaugh, boing, cartoonvoice, doorKnock, doorOpen, swish, aww;
    engine::Ref<TriggerEmitter> _father, _liora, _vura;
    engine::Ref<SwipeableItem> _dorvin;
    engine::Ref<ButtonExtended> _door;
    engine::Ref<engine::GameObject> _f1, _f2, _a1, _a2, _s1, _s2, _g1, _g2, _j1, _j2, _d1, _d2, _emptyplate, _pHappy,
        _pSad, _jSad, _jHappy, _knock, _phone2, _fHappy, _fsad;
    std::vector<engine::Ref<engine::GameObject>> _meatPieces;
    engine::Ref<engine::GameObject> _head, _st, _turkey, _phone;
    bool _meatDone = false;
    bool _called = false;
    bool _slept = false;
    bool _swapped = false;
    bool _sat = false;
    bool _canOpen = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level261>& t);

private:
    void OnFather(const engine::Collider2D* other);
    void OnPhone(const engine::Collider2D* other);
    void OnVura(const engine::Collider2D* other);
    void OnSleep();
    void OnDoor();
    void CheerVuraWhenBothDone();
    void CheckWin();
    static engine::Task<bool> Help(engine::Ref<Level261> self);
};

}  // namespace game
