#pragma once
// Level 84: a laptop that only flashes its no-charge sign, and two cables ending in plugs. The
// first plug goes into the laptop, the second into Drac; with both in, the hidden scene shows,
// Drac's face changes and he laughs, and the level is won. Cannot be lost; the help drags both
// plugs home.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level84 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dugmeyeBasma, dracLaugh;
    engine::Ref<ButtonExtended> laptopBtn;
    engine::Ref<engine::GameObject> noCharge, asgarScene;
    // Each plug carries a DraggableItem and a TriggerEmitter.
    engine::Ref<engine::RectTransform> handle1, handle2;
    // A cable's anchored position is its fixed end; its pivot sits there.
    engine::Ref<engine::RectTransform> cable1, cable2;
    std::vector<engine::Ref<engine::GameObject>> dracFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level84>& t);

    bool done1() const { return done1_; }
    bool done2() const { return done2_; }

private:
    static engine::Task<> FlashNoCharge(engine::Ref<Level84> self);
    static engine::Task<bool> Help(engine::Ref<Level84> self);
    // `first`: the laptop's plug; else Drac's.
    void PlugIn(bool first, engine::Collider2D* other);

    bool done1_ = false;
    bool done2_ = false;
};

}  // namespace game
