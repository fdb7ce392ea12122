#pragma once
// Level 96: a glowing TV holds the man's gaze. A tap on its cable unplugs it: the TV goes dark
// and quiet and the man turns the other way. Only then does a swipe on Vura's head count: Vura
// and the heroine take their second looks and the level is won. Cannot be lost; the help
// unplugs the TV (unless the player already has) and swaps the looks.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level96 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip tvOff, unplugTV, blip;
    engine::Ref<ButtonExtended> cable;
    engine::Ref<engine::GameObject> cableUnplugged;
    // While the glow shows, the swipe does nothing.
    engine::Ref<engine::GameObject> tvLight;
    engine::Ref<engine::Transform> man, head1, head2;
    engine::Ref<SwipeableItem> vuraHead;
    engine::Ref<engine::GameObject> vura, vura1, liora, liora1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level96>& t);

    bool unplugged() const { return unplugged_; }
    bool done() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level96> self);
    // Acts once: the cable button is gone after the first tap, and the help skips it then.
    void Unplug();
    void SwapLooks();

    bool done_ = false;
    bool unplugged_ = false;
};

}  // namespace game
