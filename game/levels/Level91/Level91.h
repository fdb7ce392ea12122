#pragma once
// Level 91: a wand shows one gem at a time and a button on it moves to the next gem. Dragged
// onto a spell, the wand takes it only while it shows that spell's gem (gem 4 for the blue,
// gem 5 for the purple one); both taken, in either order, win. Cannot be lost; the help picks
// each gem and takes each spell.
#include <vector>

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

class Level91 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yildiz, blip;
    engine::Ref<ButtonExtended> wandBtn;
    // Dragged by its own drag component.
    engine::Ref<TriggerEmitter> wand;
    std::vector<engine::Ref<engine::GameObject>> gems;
    // Their objects are named "blueSpell" and "purpleSpell".
    engine::Ref<engine::Transform> blueSpell, purpleSpell;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level91>& t);

    bool done1() const { return done1_; }
    bool done2() const { return done2_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level91> self);
    void NextGem();
    void Touch(engine::Collider2D* other);
    void ShowOnlyGem(size_t index);

    bool done1_ = false;
    bool done2_ = false;
};

}  // namespace game
