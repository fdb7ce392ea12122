#pragma once
// Level 103: Vura's head works like a drawn bow: pressed, turned back and let go far enough,
// it snaps forward and knocks out Kesmo in front of her; both change their looks and the level
// is won. A release with the head turned back too little does nothing. Cannot be lost; the
// help draws and shoots.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level103 : public LevelBase, public IHelpableLevel {
public:
    // Degrees the head must be turned back (counter-clockwise) to fire.
    static constexpr float kDrawn = 30;

    engine::AudioClip vuraScream, yayiKisarken, ucmaCarpma;
    // Its transform is the head that turns.
    engine::Ref<ButtonExtended> vuraHead;
    std::vector<engine::Ref<engine::GameObject>> kesmos, vuras;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level103>& t);

    bool done() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level103> self);
    void Release();
    void Shoot();

    bool done_ = false;
};

}  // namespace game
